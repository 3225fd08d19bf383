/*
 * Turns text, pictures and tables into the WordprocessingML of one document body, through a single
 * XML stream writer. The calls depend on order: startDocument opens the document and body
 * elements, the content methods append inside them, and finishDocument adds the page setup and
 * closes everything. Each content method closes what it opens, so the calls can follow one another
 * freely. Pictures share a state with the outside: drawing numbers them by the current size of
 * media, so the ids in the XML fit the list that the caller later packs.
 */
#include "docxbodywriter.h"

#include "reportcells.h"

#include <QFont>
#include <QGuiApplication>
#include <QFontMetricsF>
#include <QImage>

#include <cmath>
#include <numeric>

namespace {

// DrawingML lengths are in EMU, 914400 to the inch, so a point is 914400 / 72 = 12700.
constexpr qint64 EmuPerPoint = 12700;

// startDocument binds these to the prefixes w, r, wp, a and pic. NsPic serves a second time as the
// uri of a:graphicData, which tells a reader that the graphic is a picture.
const char *const NsW = "http://schemas.openxmlformats.org/wordprocessingml/2006/main";
const char *const NsR = "http://schemas.openxmlformats.org/officeDocument/2006/relationships";
const char *const NsWp = "http://schemas.openxmlformats.org/drawingml/2006/wordprocessingDrawing";
const char *const NsA = "http://schemas.openxmlformats.org/drawingml/2006/main";
const char *const NsPic = "http://schemas.openxmlformats.org/drawingml/2006/picture";

// The cases equal Qt's horizontal alignment flags (right 2, centre 4, justify 8) and are compared
// whole. A value combined with a vertical flag, such as 0x84, therefore matches no case and comes
// out as left, as do 0 and 1.
QString justification(int alignment)
{
    switch (alignment) {
    case 2:
        return QStringLiteral("right");
    case 4:
        return QStringLiteral("center");
    case 8:
        return QStringLiteral("both");
    default:
        return QStringLiteral("left");
    }
}

// XML 1.0 carries tab, line feed, carriage return, and the characters from
// U+0020 on except surrogates, U+FFFE and U+FFFF.
QString xmlSafe(const QString &text)
{
    QString out;
    out.reserve(text.size());
    for (int i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        const ushort u = c.unicode();
        // A surrogate pair is copied whole, and ++i steps past its second half so that the check
        // below does not drop it. A high surrogate without a partner is left out: "A", a lone high
        // surrogate, "B" gives "AB".
        if (c.isHighSurrogate()) {
            if (i + 1 < text.size() && text.at(i + 1).isLowSurrogate()) {
                out.append(c);
                out.append(text.at(++i));
            }
            continue;
        }
        // A low surrogate that gets here had no high one before it.
        if (c.isLowSurrogate())
            continue;
        if (u == 0x9 || u == 0xA || u == 0xD || (u >= 0x20 && u != 0xFFFE && u != 0xFFFF))
            out.append(c);
    }
    return out;
}

// A point has twenty twips, so 10.5 points give 210. Halves round away from zero.
int pointsToTwips(qreal points)
{
    return int(std::lround(points * 20.0));
}

// The cells' text in the body's font (10.5 pt, bold as a heading row is),
// measured in twentieths of a point.
QFontMetricsF cellMetrics()
{
    // One pixel of this image is one twip: 1440 dots per inch, set as about 56693 dots per metre.
    // Measured text widths can then be compared directly with the column and page widths, and the
    // 10.5 pt font is 210 pixels high. The resolution has to be set before the metrics are built,
    // as they take it from the image.
    QImage twips(1, 1, QImage::Format_RGB32);
    twips.setDotsPerMeterX(int(std::lround(1440 / 0.0254)));
    twips.setDotsPerMeterY(int(std::lround(1440 / 0.0254)));
    QFont font(QStringLiteral("Arial"));
    font.setPointSizeF(10.5);
    font.setBold(true);
    return QFontMetricsF(font, &twips);
}

// The table's cell margin either side, in twentieths of a point.
constexpr int CellMarginTwips = 108;

} // namespace

// Index 0 gives rIdImage1. Both drawing and the relationships part of the package take their ids
// from here, so a change of the pattern keeps the two in step.
QString DocxBodyWriter::mediaRelId(size_t index)
{
    return QStringLiteral("rIdImage%1").arg(index + 1);
}

void DocxBodyWriter::startDocument()
{
    // Elements are written later with literal prefixed names such as w:p, so the prefixes have to
    // be declared here on the root as plain attributes. Both the document and the body element
    // stay open for the content calls.
    xml.writeStartDocument(QStringLiteral("1.0"), true);
    xml.writeStartElement(QStringLiteral("w:document"));
    xml.writeAttribute(QStringLiteral("xmlns:w"), QLatin1String(NsW));
    xml.writeAttribute(QStringLiteral("xmlns:r"), QLatin1String(NsR));
    xml.writeAttribute(QStringLiteral("xmlns:wp"), QLatin1String(NsWp));
    xml.writeAttribute(QStringLiteral("xmlns:a"), QLatin1String(NsA));
    xml.writeAttribute(QStringLiteral("xmlns:pic"), QLatin1String(NsPic));
    xml.writeStartElement(QStringLiteral("w:body"));
}

void DocxBodyWriter::finishDocument()
{
    // the body must end with a paragraph before the section properties
    paragraph(QString(), 1, 0, false);
    // As the last child of the body, the section properties set the page for the whole document.
    section();
    xml.writeEndElement(); // body
    // Also closes w:document, which is still open here.
    xml.writeEndDocument();
}

// The stream writer appends straight to the caller's array, which must outlive this object.
DocxBodyWriter::DocxBodyWriter(QByteArray *out)
    : xml(out)
{
}

// Empty text gives a paragraph without a run, which still takes up a line; table separators and
// empty cells rely on this. A pointSize of 0 or less leaves the size to the paragraph's style.
void DocxBodyWriter::paragraph(const QString &text, int alignment, qreal pointSize, bool bold, bool keepWithNext,
                               int headingLevel, const QString &fontFamily)
{
    xml.writeStartElement(QStringLiteral("w:p"));
    paragraphProperties(alignment, keepWithNext, headingLevel);
    runs(text, pointSize, bold, fontFamily);
    xml.writeEndElement();
}

// The drawing sits inline in a run, so the paragraph's alignment moves the picture as it would
// move text.
void DocxBodyWriter::pictureParagraph(const DocxDocument::Picture &picture, int alignment)
{
    xml.writeStartElement(QStringLiteral("w:p"));
    paragraphProperties(alignment);
    xml.writeStartElement(QStringLiteral("w:r"));
    drawing(picture);
    xml.writeEndElement();
    xml.writeEndElement();
}

void DocxBodyWriter::table(const DocxDocument::Table &t)
{
    // Used as a divisor below, so it must not be 0; DocxDocument::addTable refuses such tables.
    const int columns = t.columnCount();
    // the columns as wide as their texts and pictures need, over the text width
    QVector<QStringList> texts;
    // The least width for each column, set by its widest picture plus the margin on both sides: a
    // picture 100 pt wide needs 2000 + 2 * 108 = 2216 twips. A column without pictures keeps 0.
    QVector<int> floors(columns, 0);
    for (int r = 0; r < t.rowCount(); ++r) {
        QStringList row;
        for (int c = 0; c < columns; ++c) {
            const DocxDocument::Cell &cell = *t.cell(r, c);
            row << cell.text;
            if (!cell.picture.isNull())
                floors[c] = qMax(floors.at(c), pointsToTwips(cell.picture.size.width()) + 2 * CellMarginTwips);
        }
        texts << row;
    }
    // a table whose words do not fit the text width reaches into the
    // margins, as far as half an inch from the paper's edges, centred
    const int textWidth = TextWidthTwips / columns * columns;
    // (fonts are measured only in a program with a GUI; without one the
    // columns share the width equally)
    QVector<int> widths;
    // textWidth was cut to a multiple of the column count so that equal shares add up exactly:
    // 8306 twips over 4 columns become 8304, or 2076 each. The limit passed for wide tables is
    // 11906 - 1440 = 10466.
    if (qobject_cast<QGuiApplication *>(QCoreApplication::instance()))
        widths = ReportCells::columnWidths(cellMetrics(), texts, columns, textWidth, CellMarginTwips, floors,
                                           PageWidth - 2 * 720);
    else
        widths = QVector<int>(columns, textWidth / columns);
    const int total = std::accumulate(widths.cbegin(), widths.cend(), 0);
    xml.writeStartElement(QStringLiteral("w:tbl"));
    xml.writeStartElement(QStringLiteral("w:tblPr"));
    valueElement(QStringLiteral("w:tblW"), {{"w:w", QString::number(total)}, {"w:type", "dxa"}});
    // Half of the excess goes into the left margin as a negative indent, which centres the table.
    // With two columns and a total of 10466, the indent is -(10466 - 8306) / 2 = -1080, so the
    // table starts 1800 - 1080 = 720 twips from the paper's edge.
    if (total > textWidth)
        valueElement(QStringLiteral("w:tblInd"), {{"w:w", QString::number(-(total - textWidth) / 2)}, {"w:type", "dxa"}});
    xml.writeStartElement(QStringLiteral("w:tblBorders"));
    // The sides follow the schema's order. A w:sz of 4 counts eighths of a point, so lines are
    // half a point thick.
    for (const char *side : {"w:top", "w:left", "w:bottom", "w:right", "w:insideH", "w:insideV"}) {
        if (t.isBordered())
            valueElement(QLatin1String(side),
                         {{"w:val", "single"}, {"w:sz", "4"}, {"w:space", "0"}, {"w:color", "000000"}});
        else
            valueElement(QLatin1String(side), {{"w:val", "nil"}});
    }
    xml.writeEndElement();
    // A fixed layout keeps a word processor from resizing the columns to their content and so
    // undoing the widths worked out above.
    valueElement(QStringLiteral("w:tblLayout"), {{"w:type", "fixed"}});
    xml.writeStartElement(QStringLiteral("w:tblCellMar"));
    // The same margin as CellMarginTwips, which the column widths were measured with; change them
    // together.
    valueElement(QStringLiteral("w:left"), {{"w:w", "108"}, {"w:type", "dxa"}});
    valueElement(QStringLiteral("w:right"), {{"w:w", "108"}, {"w:type", "dxa"}});
    xml.writeEndElement();
    xml.writeEndElement(); // tblPr

    // The grid and the w:tcW of the cells below take their widths from the same list, so they
    // agree.
    xml.writeStartElement(QStringLiteral("w:tblGrid"));
    for (int c = 0; c < columns; ++c)
        valueElement(QStringLiteral("w:gridCol"), {{"w:w", QString::number(widths.at(c))}});
    xml.writeEndElement();

    for (int r = 0; r < t.rowCount(); ++r) {
        // Only the first row can be a heading. w:tblHeader repeats it on the pages the table runs
        // on to, and the flag passed to cell makes its text bold.
        const bool header = r == 0 && t.hasHeaderRow();
        xml.writeStartElement(QStringLiteral("w:tr"));
        if (header) {
            xml.writeStartElement(QStringLiteral("w:trPr"));
            xml.writeEmptyElement(QStringLiteral("w:tblHeader"));
            xml.writeEndElement();
        }
        for (int c = 0; c < columns; ++c)
            cell(*t.cell(r, c), widths.at(c), header);
        xml.writeEndElement();
    }
    xml.writeEndElement(); // tbl
}

void DocxBodyWriter::section()
{
    // TextWidthTwips, the measure for tables and wide pictures, derives from the same constants,
    // so a new page size or side margin carries over to them.
    xml.writeStartElement(QStringLiteral("w:sectPr"));
    valueElement(QStringLiteral("w:pgSz"), {{"w:w", QString::number(PageWidth)},
                                            {"w:h", QString::number(PageHeight)}});
    valueElement(QStringLiteral("w:pgMar"),
                 {{"w:top", QString::number(MarginTopBottom)}, {"w:right", QString::number(MarginLeftRight)},
                  {"w:bottom", QString::number(MarginTopBottom)}, {"w:left", QString::number(MarginLeftRight)},
                  {"w:header", "851"}, {"w:footer", "992"}, {"w:gutter", "0"}});
    xml.writeEndElement();
}

void DocxBodyWriter::valueElement(const QString &name,
                                  std::initializer_list<std::pair<const char *, QString>> attributes)
{
    // The stream writer keeps the tag of an empty element open until the next write, so the
    // attributes must follow at once.
    xml.writeEmptyElement(name);
    for (const auto &a : attributes)
        xml.writeAttribute(QLatin1String(a.first), a.second);
}

// Level 0 names no style and gets the default one. Level 2 refers to "Heading2", an id that the
// styles part must define; it has levels 1 to 3.
void DocxBodyWriter::paragraphProperties(int alignment, bool keepWithNext, int headingLevel)
{
    xml.writeStartElement(QStringLiteral("w:pPr"));
    // the schema orders pStyle first, then keepNext, then jc
    if (headingLevel > 0)
        valueElement(QStringLiteral("w:pStyle"), {{"w:val", QStringLiteral("Heading%1").arg(headingLevel)}});
    if (keepWithNext)
        xml.writeEmptyElement(QStringLiteral("w:keepNext"));
    valueElement(QStringLiteral("w:jc"), {{"w:val", justification(alignment)}});
    xml.writeEndElement();
}

void DocxBodyWriter::runProperties(qreal pointSize, bool bold, const QString &fontFamily)
{
    // With nothing to override, no element is written and the run inherits from its style.
    if (pointSize <= 0 && !bold && fontFamily.isEmpty())
        return;
    xml.writeStartElement(QStringLiteral("w:rPr"));
    if (!fontFamily.isEmpty())
        valueElement(QStringLiteral("w:rFonts"), {{"w:ascii", fontFamily}, {"w:hAnsi", fontFamily},
                                                  {"w:eastAsia", fontFamily}, {"w:cs", fontFamily}});
    // Not being bold writes nothing, so it does not switch off bold that comes from a style.
    // w:bCs, like w:szCs below, covers complex scripts such as Arabic.
    if (bold) {
        xml.writeEmptyElement(QStringLiteral("w:b"));
        xml.writeEmptyElement(QStringLiteral("w:bCs"));
    }
    if (pointSize > 0) {
        // Sizes count half points: 10.5 gives 21, and anything smaller than a point is raised to
        // 2. The 2L matches the long that lround returns, as qMax needs both arguments of one
        // type.
        const QString halfPoints = QString::number(qMax(2L, std::lround(pointSize * 2)));
        valueElement(QStringLiteral("w:sz"), {{"w:val", halfPoints}});
        valueElement(QStringLiteral("w:szCs"), {{"w:val", halfPoints}});
    }
    xml.writeEndElement();
}

void DocxBodyWriter::runs(const QString &rawText, qreal pointSize, bool bold, const QString &fontFamily)
{
    // Filtering comes before the test for emptiness, so a text of nothing but forbidden characters
    // leaves no empty run.
    const QString text = xmlSafe(rawText);
    if (text.isEmpty())
        return;
    xml.writeStartElement(QStringLiteral("w:r"));
    runProperties(pointSize, bold, fontFamily);
    QString piece;
    // Writes the text gathered so far as one w:t and starts anew. Without xml:space a reader may
    // drop spaces at the ends of the piece.
    auto flush = [&] {
        if (piece.isEmpty())
            return;
        xml.writeStartElement(QStringLiteral("w:t"));
        xml.writeAttribute(QStringLiteral("xml:space"), QStringLiteral("preserve"));
        xml.writeCharacters(piece);
        xml.writeEndElement();
        piece.clear();
    };
    for (int i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        // Gathered text must go out before the break to keep the order. CR LF counts as one break,
        // so "a\r\nb" gives a, one w:br, b, while "\n\r" gives two.
        if (c == QLatin1Char('\r') || c == QLatin1Char('\n')) {
            flush();
            xml.writeEmptyElement(QStringLiteral("w:br"));
            if (c == QLatin1Char('\r') && i + 1 < text.size() && text.at(i + 1) == QLatin1Char('\n'))
                ++i;
        } else if (c == QLatin1Char('\t')) {
            flush();
            xml.writeEmptyElement(QStringLiteral("w:tab"));
        } else {
            piece.append(c);
        }
    }
    // Writes what followed the last break or tab.
    flush();
    xml.writeEndElement();
}

void DocxBodyWriter::cell(const DocxDocument::Cell &c, int width, bool header)
{
    xml.writeStartElement(QStringLiteral("w:tc"));
    xml.writeStartElement(QStringLiteral("w:tcPr"));
    valueElement(QStringLiteral("w:tcW"), {{"w:w", QString::number(width)}, {"w:type", "dxa"}});
    // the schema orders shd before tcMar; text of the automatic colour
    // turns light on a dark fill
    if (!c.shading.isEmpty())
        valueElement(QStringLiteral("w:shd"), {{"w:val", "clear"}, {"w:color", "auto"}, {"w:fill", c.shading}});
    // The order here is left, right, top, bottom, in points. A negative value means not set and
    // leaves that side to the table's margin, whereas 0 is written as a real zero.
    const auto &m = c.margins;
    if (m[0] >= 0 || m[1] >= 0 || m[2] >= 0 || m[3] >= 0) {
        xml.writeStartElement(QStringLiteral("w:tcMar"));
        // schema order: top, left, bottom, right
        const std::pair<const char *, int> sides[] = {{"w:top", m[2]}, {"w:left", m[0]},
                                                      {"w:bottom", m[3]}, {"w:right", m[1]}};
        for (const auto &side : sides) {
            if (side.second >= 0)
                valueElement(QLatin1String(side.first),
                             {{"w:w", QString::number(pointsToTwips(side.second))}, {"w:type", "dxa"}});
        }
        xml.writeEndElement();
    }
    valueElement(QStringLiteral("w:vAlign"), {{"w:val", "center"}});
    xml.writeEndElement(); // tcPr

    // A table cell must hold at least one paragraph. The picture comes first and text goes below
    // it; a cell with neither gets an empty paragraph.
    bool wroteParagraph = false;
    if (!c.picture.isNull()) {
        DocxDocument::Picture picture = c.picture;
        pictureParagraph(picture, c.pictureAlignment);
        wroteParagraph = true;
    }
    if (!c.text.isEmpty() || !wroteParagraph)
        paragraph(c.text, c.alignment, 0, header);
    xml.writeEndElement(); // tc
}

void DocxBodyWriter::drawing(const DocxDocument::Picture &picture)
{
    // The number and the relationship id must be taken before the picture joins media. The first
    // picture becomes media/image1 with rIdImage1 and drawing id 1. A picture used twice is stored
    // twice.
    const int number = int(media.size()) + 1;
    const QString relId = mediaRelId(media.size());
    const QString partName = QStringLiteral("media/image%1.%2").arg(number).arg(picture.extension);
    media.emplace_back(partName, picture.data);

    // 100 pt become 1270000 EMU. The lower bound of 1 keeps the extent positive for tiny sizes.
    const QString cx = QString::number(qMax<qint64>(1, std::llround(picture.size.width() * EmuPerPoint)));
    const QString cy = QString::number(qMax<qint64>(1, std::llround(picture.size.height() * EmuPerPoint)));
    const QString id = QString::number(number);
    const QString name = QStringLiteral("Picture %1").arg(number);

    xml.writeStartElement(QStringLiteral("w:drawing"));
    xml.writeStartElement(QStringLiteral("wp:inline"));
    for (const char *d : {"distT", "distB", "distL", "distR"})
        xml.writeAttribute(QLatin1String(d), QStringLiteral("0"));
    // The extent appears again in a:ext below; both use the same strings so that the frame and the
    // picture match.
    valueElement(QStringLiteral("wp:extent"), {{"cx", cx}, {"cy", cy}});
    valueElement(QStringLiteral("wp:docPr"), {{"id", id}, {"name", name}});
    xml.writeStartElement(QStringLiteral("wp:cNvGraphicFramePr"));
    valueElement(QStringLiteral("a:graphicFrameLocks"), {{"noChangeAspect", "1"}});
    xml.writeEndElement();
    xml.writeStartElement(QStringLiteral("a:graphic"));
    xml.writeStartElement(QStringLiteral("a:graphicData"));
    xml.writeAttribute(QStringLiteral("uri"), QLatin1String(NsPic));
    xml.writeStartElement(QStringLiteral("pic:pic"));
    xml.writeStartElement(QStringLiteral("pic:nvPicPr"));
    // The part's file name without its folder, such as image1.png.
    valueElement(QStringLiteral("pic:cNvPr"), {{"id", id}, {"name", partName.section(QLatin1Char('/'), -1)}});
    xml.writeEmptyElement(QStringLiteral("pic:cNvPicPr"));
    xml.writeEndElement();
    xml.writeStartElement(QStringLiteral("pic:blipFill"));
    // Leads to the picture's bytes through the entry with this id in the document's relationships
    // part.
    valueElement(QStringLiteral("a:blip"), {{"r:embed", relId}});
    xml.writeStartElement(QStringLiteral("a:stretch"));
    xml.writeEmptyElement(QStringLiteral("a:fillRect"));
    xml.writeEndElement();
    xml.writeEndElement(); // blipFill
    xml.writeStartElement(QStringLiteral("pic:spPr"));
    xml.writeStartElement(QStringLiteral("a:xfrm"));
    valueElement(QStringLiteral("a:off"), {{"x", "0"}, {"y", "0"}});
    valueElement(QStringLiteral("a:ext"), {{"cx", cx}, {"cy", cy}});
    xml.writeEndElement();
    xml.writeStartElement(QStringLiteral("a:prstGeom"));
    xml.writeAttribute(QStringLiteral("prst"), QStringLiteral("rect"));
    xml.writeEmptyElement(QStringLiteral("a:avLst"));
    xml.writeEndElement();
    xml.writeEndElement(); // spPr
    xml.writeEndElement(); // pic
    xml.writeEndElement(); // graphicData
    xml.writeEndElement(); // graphic
    xml.writeEndElement(); // inline
    xml.writeEndElement(); // drawing
}
