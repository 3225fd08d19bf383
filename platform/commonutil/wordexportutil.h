#pragma once

#include "commonutil_global.h"
#include "docxdocument.h"

#include <QString>
#include <QStringList>

class WordApplication;

// Word reports, one step per call, in the order a report is built:
//
//   WordApplication *app = new WordApplication;
//   if (!WordExportUtil::OpenNewWordObject(app)) ...;
//   DocxDocument *doc = WordExportUtil::CreateDocObject(app);
//   WordExportUtil::insertTitle(app, title, 4, 16);
//   DocxDocument::Table *table = WordExportUtil::createTable(app, rows, columns, true, {});
//   WordExportUtil::setCellText(table, 0, 1, text, 1);
//   WordExportUtil::endTable(app);
//   WordExportUtil::SaveWordObject(doc, path);
//   delete app;
//
// The document is written by this library itself as an Office Open XML
// file (".docx"); no outside word processor is needed, so opening one
// never fails for want of a program. Sizes are in points; alignments are
// Qt's horizontal flags (1 left, 2 right, 4 centre). Every call accepts
// null handles and then does nothing (false or null where it answers).
// Reentrant: each job uses its own WordApplication on its own thread.
class COMMONUTIL_EXPORT WordExportUtil
{
public:
    // Starts the word processor; true when it can take documents.
    static bool OpenNewWordObject(WordApplication *app);
    // A new empty document, owned by app, that the following calls fill;
    // null when app was not started.
    static DocxDocument *CreateDocObject(WordApplication *app);

    // A paragraph of bold text at the end of the document (after a table
    // still open, which it closes).
    static void insertTitle(WordApplication *app, const QString &text, int alignment, int pointSize);

    // A table of rows x columns at the end of the document; it takes the
    // cells of the following set* calls until endTable. bordered: lines
    // around and between the cells (without them the table only arranges
    // its cells, as the report's heading line does). headers: when not
    // empty, the texts of the first row, which becomes a heading row (bold,
    // repeated on each page); rows counts it. Null when rows or columns is
    // not positive or no document is open.
    static DocxDocument::Table *createTable(WordApplication *app, int rows, int columns, bool bordered,
                                            const QStringList &headers);
    // A picture from a file in a cell, width x height points (a zero one
    // follows the other). False, with the cell unchanged, when the file is
    // no picture or the cell is outside the table.
    static bool setCellPicture(DocxDocument::Table *table, int row, int column, const QString &picturePath,
                               int width, int height, int alignment);
    static bool setCellText(DocxDocument::Table *table, int row, int column, const QString &text,
                            int alignment);
    // One inner margin of a cell: side 1 left, 2 right, 3 top, 4 bottom;
    // points (negative: 0).
    static void cellMargin(DocxDocument::Table *table, int row, int column, int side, int points);
    // Leaves the table; what follows goes below it.
    static void endTable(WordApplication *app);

    // A picture from a file on a line of its own, width x height points;
    // both zero: its own size, shrunk to the text width when wider. False
    // when the file is no picture.
    static bool insertPicture(WordApplication *app, const QString &picturePath, int width, int height);

    // Writes the document at path (replacing a file there only once the new
    // one is whole). False, with the file left as it was, on any failure;
    // errorString (when given) receives the system's reason.
    static bool SaveWordObject(DocxDocument *document, const QString &path, QString *errorString = nullptr);
};
