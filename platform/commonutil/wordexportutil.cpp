#include "wordexportutil.h"

#include "wordapplication.h"

bool WordExportUtil::OpenNewWordObject(WordApplication *app)
{
    if (!app)
        return false;
    app->start();
    return true;
}

DocxDocument *WordExportUtil::CreateDocObject(WordApplication *app)
{
    if (!app || !app->isStarted())
        return nullptr;
    return app->newDocument();
}

void WordExportUtil::insertTitle(WordApplication *app, const QString &text, int alignment, int pointSize)
{
    if (!app || !app->activeDocument())
        return;
    app->setOpenTable(nullptr);
    // a title belongs on the page of what it titles
    app->activeDocument()->addParagraph(text, alignment, pointSize, true, true);
}

DocxDocument::Table *WordExportUtil::createTable(WordApplication *app, int rows, int columns, bool bordered,
                                                 const QStringList &headers)
{
    if (!app || !app->activeDocument())
        return nullptr;
    DocxDocument::Table *table = app->activeDocument()->addTable(rows, columns, bordered);
    if (!table)
        return nullptr;
    if (!headers.isEmpty()) {
        table->setHeaderRow(true);
        for (int c = 0; c < columns && c < headers.size(); ++c)
            table->cell(0, c)->text = headers.at(c);
    }
    app->setOpenTable(table);
    return table;
}

bool WordExportUtil::setCellPicture(DocxDocument::Table *table, int row, int column, const QString &picturePath,
                                    int width, int height, int alignment)
{
    DocxDocument::Cell *cell = table ? table->cell(row, column) : nullptr;
    if (!cell)
        return false;
    const DocxDocument::Picture picture =
        DocxDocument::loadPicture(picturePath, QSizeF(qMax(0, width), qMax(0, height)));
    if (picture.isNull())
        return false;
    cell->picture = picture;
    cell->pictureAlignment = alignment;
    return true;
}

bool WordExportUtil::setCellText(DocxDocument::Table *table, int row, int column, const QString &text,
                                 int alignment)
{
    DocxDocument::Cell *cell = table ? table->cell(row, column) : nullptr;
    if (!cell)
        return false;
    cell->text = text;
    cell->alignment = alignment;
    return true;
}

void WordExportUtil::cellMargin(DocxDocument::Table *table, int row, int column, int side, int points)
{
    DocxDocument::Cell *cell = table ? table->cell(row, column) : nullptr;
    if (!cell || side < 1 || side > 4)
        return;
    cell->margins[size_t(side - 1)] = qMax(0, points);
}

void WordExportUtil::endTable(WordApplication *app)
{
    if (app)
        app->setOpenTable(nullptr);
}

bool WordExportUtil::insertPicture(WordApplication *app, const QString &picturePath, int width, int height)
{
    if (!app || !app->activeDocument())
        return false;
    const DocxDocument::Picture picture =
        DocxDocument::loadPicture(picturePath, QSizeF(qMax(0, width), qMax(0, height)));
    if (picture.isNull())
        return false;
    app->setOpenTable(nullptr);
    app->activeDocument()->addPicture(picture, 1);
    return true;
}

bool WordExportUtil::SaveWordObject(DocxDocument *document, const QString &path, QString *errorString)
{
    if (!document || path.isEmpty())
        return false;
    return document->save(path, errorString);
}
