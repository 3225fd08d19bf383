#pragma once

#include "commonutil_global.h"

#include <QByteArray>
#include <QSizeF>
#include <QString>
#include <QStringList>

#include <array>
#include <memory>
#include <utility>
#include <vector>

// A word-processor document held in memory and written as an Office Open
// XML file (".docx"): paragraphs of text, tables whose cells hold text and
// pictures, and pictures on lines of their own, in the order they were
// added, on A4 pages with the usual margins. Sizes are in points
// (1/72 inch). Alignments are Qt's horizontal flags: 1 left, 2 right,
// 4 centre, 8 justified; any other value means left.
//
// Plain QtCore/QtGui: a document may be built and saved on any thread, by
// one thread at a time. Text is written as given, except characters that
// an XML document cannot carry (control characters other than tab and line
// breaks, unpaired surrogates), which are left out.
class COMMONUTIL_EXPORT DocxDocument
{
public:
    // A picture as embedded: the encoded bytes and the size shown.
    struct Picture
    {
        QByteArray data;        // JPEG or PNG bytes
        QString extension;      // "jpeg" or "png"
        QSizeF size;            // points
        bool isNull() const { return data.isEmpty(); }
    };

    struct Cell
    {
        QString text;
        int alignment = 1;
        Picture picture;                             // shown above the text
        int pictureAlignment = 1;
        std::array<int, 4> margins{{-1, -1, -1, -1}}; // left, right, top, bottom in points; -1: the table's
        QString shading;                             // background "RRGGBB"; empty: none
    };

    // A table of rows x columns cells over the text width: columns of equal
    // width where every text fits its share, else as wide as their texts
    // and pictures need (ReportCells).
    class COMMONUTIL_EXPORT Table
    {
    public:
        Table(int rows, int columns, bool bordered);

        int rowCount() const { return m_rows; }
        int columnCount() const { return m_columns; }
        // Single lines around and between all cells; without them the
        // table only arranges its cells.
        bool isBordered() const { return m_bordered; }
        // The first row is a heading (bold, repeated on every page the
        // table runs over).
        bool hasHeaderRow() const { return m_headerRow; }
        void setHeaderRow(bool on) { m_headerRow = on; }

        // Null for a cell outside the table.
        Cell *cell(int row, int column);
        const Cell *cell(int row, int column) const;

    private:
        int m_rows;
        int m_columns;
        bool m_bordered;
        bool m_headerRow = false;
        std::vector<Cell> m_cells;
    };

    DocxDocument();
    ~DocxDocument();
    DocxDocument(const DocxDocument &) = delete;
    DocxDocument &operator=(const DocxDocument &) = delete;

    // Width of the page between its margins.
    static qreal textWidth();

    // keepWithNext: the paragraph goes on the page of the block after it
    // (a heading never stays alone at the foot of a page).
    void addParagraph(const QString &text, int alignment, qreal pointSize, bool bold, bool keepWithNext = false);
    // A heading paragraph of outline level 1 to 3 (the built-in "Heading n"
    // styles, so that a word processor lists it in its navigation); it stays
    // on the page of the block after it. fontFamily: empty for the style's.
    void addHeading(const QString &text, int level, qreal pointSize, const QString &fontFamily = QString());
    // A table at the end of the document, owned by it; null when rows or
    // columns is not positive (or unreasonably large).
    Table *addTable(int rows, int columns, bool bordered);
    // A picture on a line of its own; one wider than the text is shrunk to
    // the text width, its aspect kept. A null picture adds nothing.
    void addPicture(const Picture &picture, int alignment);

    int blockCount() const;

    // Reads a picture file (any format Qt reads; other than JPEG and PNG
    // it is embedded as PNG). size: the size to show in points; a zero
    // width or height follows the other with the aspect kept; both zero:
    // the picture's own size at its resolution (96 dpi when it has none).
    // Null when the file cannot be read as a picture.
    static Picture loadPicture(const QString &path, const QSizeF &size);

    // The package bytes (an empty array, with a reason, when the archive
    // could not be built).
    QByteArray toDocx(QString *errorString = nullptr) const;
    // Writes the package at path whole: a new file beside it, renamed over
    // path only when complete (the file it replaces kept in the trash); on
    // failure path is left as it was.
    bool save(const QString &path, QString *errorString = nullptr) const;

    // The main part (word/document.xml), for tests.
    QByteArray documentXml() const;

private:
    struct Block;
    // The main part; media receives each embedded picture's part name
    // ("media/image<n>.<ext>", relationship "rIdImage<n>") and bytes.
    QByteArray serialize(std::vector<std::pair<QString, QByteArray>> *media) const;

    std::vector<std::unique_ptr<Block>> m_blocks;
};
