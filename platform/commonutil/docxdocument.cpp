#include "docxdocument.h"

#include <KZip>

#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QImageReader>
#include "atomicfilewriter.h"
#include <QXmlStreamWriter>

#include <cmath>

namespace {

// Page geometry in twentieths of a point: A4, 72 pt above and below the
// text, 90 pt left and right.
constexpr int PageWidth = 11906;
constexpr int PageHeight = 16838;
constexpr int MarginTopBottom = 1440;
constexpr int MarginLeftRight = 1800;
constexpr int TextWidthTwips = PageWidth - 2 * MarginLeftRight;
constexpr qint64 EmuPerPoint = 12700;
constexpr int MaxTableCells = 100000;

const char *const NsW = "http://schemas.openxmlformats.org/wordprocessingml/2006/main";
const char *const NsR = "http://schemas.openxmlformats.org/officeDocument/2006/relationships";
const char *const NsWp = "http://schemas.openxmlformats.org/drawingml/2006/wordprocessingDrawing";
const char *const NsA = "http://schemas.openxmlformats.org/drawingml/2006/main";
const char *const NsPic = "http://schemas.openxmlformats.org/drawingml/2006/picture";
const char *const NsRel = "http://schemas.openxmlformats.org/package/2006/relationships";
const char *const ImageRelType = "http://schemas.openxmlformats.org/officeDocument/2006/relationships/image";
const char *const StylesRelType = "http://schemas.openxmlformats.org/officeDocument/2006/relationships/styles";
const char *const DocumentRelType =
    "http://schemas.openxmlformats.org/officeDocument/2006/relationships/officeDocument";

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
        if (c.isHighSurrogate()) {
            if (i + 1 < text.size() && text.at(i + 1).isLowSurrogate()) {
                out.append(c);
                out.append(text.at(++i));
            }
            continue;
        }
        if (c.isLowSurrogate())
            continue;
        if (u == 0x9 || u == 0xA || u == 0xD || (u >= 0x20 && u != 0xFFFE && u != 0xFFFF))
            out.append(c);
    }
    return out;
}

int pointsToTwips(qreal points)
{
    return int(std::lround(points * 20.0));
}

} // namespace

struct DocxDocument::Block
{
    enum Kind { Paragraph, PictureLine, TableBlock };
    Kind kind = Paragraph;
    QString text;
    int alignment = 1;
    qreal pointSize = 0;
    bool bold = false;
    bool keepWithNext = false;
    int headingLevel = 0;   // 0: body text
    QString fontFamily;
    Picture picture;
    std::unique_ptr<Table> table;
};

// ---------------------------------------------------------------------------
// Table

DocxDocument::Table::Table(int rows, int columns, bool bordered)
    : m_rows(rows)
    , m_columns(columns)
    , m_bordered(bordered)
    , m_cells(size_t(rows) * size_t(columns))
{
}

DocxDocument::Cell *DocxDocument::Table::cell(int row, int column)
{
    if (row < 0 || row >= m_rows || column < 0 || column >= m_columns)
        return nullptr;
    return &m_cells[size_t(row) * size_t(m_columns) + size_t(column)];
}

const DocxDocument::Cell *DocxDocument::Table::cell(int row, int column) const
{
    return const_cast<Table *>(this)->cell(row, column);
}

// ---------------------------------------------------------------------------
// Building

DocxDocument::DocxDocument() = default;
DocxDocument::~DocxDocument() = default;

qreal DocxDocument::textWidth()
{
    return TextWidthTwips / 20.0;
}

void DocxDocument::addParagraph(const QString &text, int alignment, qreal pointSize, bool bold, bool keepWithNext)
{
    auto block = std::make_unique<Block>();
    block->kind = Block::Paragraph;
    block->text = text;
    block->alignment = alignment;
    block->pointSize = pointSize;
    block->bold = bold;
    block->keepWithNext = keepWithNext;
    m_blocks.push_back(std::move(block));
}

void DocxDocument::addHeading(const QString &text, int level, qreal pointSize, const QString &fontFamily)
{
    auto block = std::make_unique<Block>();
    block->kind = Block::Paragraph;
    block->text = text;
    block->pointSize = pointSize;
    block->bold = true;
    block->keepWithNext = true;
    block->headingLevel = qBound(1, level, 3);
    block->fontFamily = fontFamily;
    m_blocks.push_back(std::move(block));
}

DocxDocument::Table *DocxDocument::addTable(int rows, int columns, bool bordered)
{
    if (rows <= 0 || columns <= 0 || columns > 63 || qint64(rows) * columns > MaxTableCells)
        return nullptr;
    auto block = std::make_unique<Block>();
    block->kind = Block::TableBlock;
    block->table = std::make_unique<Table>(rows, columns, bordered);
    Table *table = block->table.get();
    m_blocks.push_back(std::move(block));
    return table;
}

void DocxDocument::addPicture(const Picture &picture, int alignment)
{
    if (picture.isNull())
        return;
    auto block = std::make_unique<Block>();
    block->kind = Block::PictureLine;
    block->picture = picture;
    const qreal limit = textWidth();
    if (block->picture.size.width() > limit)
        block->picture.size = QSizeF(limit, picture.size.height() * limit / picture.size.width());
    block->alignment = alignment;
    m_blocks.push_back(std::move(block));
}

int DocxDocument::blockCount() const
{
    return int(m_blocks.size());
}

DocxDocument::Picture DocxDocument::loadPicture(const QString &path, const QSizeF &size)
{
    Picture picture;
    if (path.isEmpty())
        return picture;
    QImageReader reader(path);
    const QByteArray format = reader.format().toLower();
    QImage image;
    if (!reader.read(&image) || image.isNull() || image.width() <= 0 || image.height() <= 0)
        return picture;

    if (format == "jpeg" || format == "jpg" || format == "png") {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            return picture;
        picture.data = file.readAll();
        picture.extension = format == "png" ? QStringLiteral("png") : QStringLiteral("jpeg");
    } else {
        QBuffer buffer(&picture.data);
        buffer.open(QIODevice::WriteOnly);
        if (!image.save(&buffer, "PNG")) {
            picture.data.clear();
            return picture;
        }
        picture.extension = QStringLiteral("png");
    }

    const qreal aspect = qreal(image.height()) / image.width();
    qreal w = size.width(), h = size.height();
    if (w <= 0 && h <= 0) {
        const qreal dpmX = image.dotsPerMeterX() > 0 ? image.dotsPerMeterX() : 96 / 0.0254;
        const qreal dpmY = image.dotsPerMeterY() > 0 ? image.dotsPerMeterY() : 96 / 0.0254;
        w = image.width() / dpmX / 0.0254 * 72.0;
        h = image.height() / dpmY / 0.0254 * 72.0;
    } else if (w <= 0) {
        w = h / aspect;
    } else if (h <= 0) {
        h = w * aspect;
    }
    picture.size = QSizeF(w, h);
    return picture;
}

// ---------------------------------------------------------------------------
// Writing

namespace {

using MediaList = std::vector<std::pair<QString, QByteArray>>;

QString mediaRelId(size_t index)
{
    return QStringLiteral("rIdImage%1").arg(index + 1);
}

class DocumentWriter
{
public:
    explicit DocumentWriter(QByteArray *out)
        : xml(out)
    {
    }

    void paragraph(const QString &text, int alignment, qreal pointSize, bool bold, bool keepWithNext = false,
                   int headingLevel = 0, const QString &fontFamily = QString())
    {
        xml.writeStartElement(QStringLiteral("w:p"));
        paragraphProperties(alignment, keepWithNext, headingLevel);
        runs(text, pointSize, bold, fontFamily);
        xml.writeEndElement();
    }

    void pictureParagraph(const DocxDocument::Picture &picture, int alignment)
    {
        xml.writeStartElement(QStringLiteral("w:p"));
        paragraphProperties(alignment);
        xml.writeStartElement(QStringLiteral("w:r"));
        drawing(picture);
        xml.writeEndElement();
        xml.writeEndElement();
    }

    void table(const DocxDocument::Table &t)
    {
        const int columns = t.columnCount();
        const int width = TextWidthTwips / columns;
        xml.writeStartElement(QStringLiteral("w:tbl"));
        xml.writeStartElement(QStringLiteral("w:tblPr"));
        valueElement(QStringLiteral("w:tblW"), {{"w:w", QString::number(width * columns)}, {"w:type", "dxa"}});
        xml.writeStartElement(QStringLiteral("w:tblBorders"));
        for (const char *side : {"w:top", "w:left", "w:bottom", "w:right", "w:insideH", "w:insideV"}) {
            if (t.isBordered())
                valueElement(QLatin1String(side),
                             {{"w:val", "single"}, {"w:sz", "4"}, {"w:space", "0"}, {"w:color", "000000"}});
            else
                valueElement(QLatin1String(side), {{"w:val", "nil"}});
        }
        xml.writeEndElement();
        valueElement(QStringLiteral("w:tblLayout"), {{"w:type", "fixed"}});
        xml.writeStartElement(QStringLiteral("w:tblCellMar"));
        valueElement(QStringLiteral("w:left"), {{"w:w", "108"}, {"w:type", "dxa"}});
        valueElement(QStringLiteral("w:right"), {{"w:w", "108"}, {"w:type", "dxa"}});
        xml.writeEndElement();
        xml.writeEndElement(); // tblPr

        xml.writeStartElement(QStringLiteral("w:tblGrid"));
        for (int c = 0; c < columns; ++c)
            valueElement(QStringLiteral("w:gridCol"), {{"w:w", QString::number(width)}});
        xml.writeEndElement();

        for (int r = 0; r < t.rowCount(); ++r) {
            const bool header = r == 0 && t.hasHeaderRow();
            xml.writeStartElement(QStringLiteral("w:tr"));
            if (header) {
                xml.writeStartElement(QStringLiteral("w:trPr"));
                xml.writeEmptyElement(QStringLiteral("w:tblHeader"));
                xml.writeEndElement();
            }
            for (int c = 0; c < columns; ++c)
                cell(*t.cell(r, c), width, header);
            xml.writeEndElement();
        }
        xml.writeEndElement(); // tbl
    }

    void section()
    {
        xml.writeStartElement(QStringLiteral("w:sectPr"));
        valueElement(QStringLiteral("w:pgSz"), {{"w:w", QString::number(PageWidth)},
                                                {"w:h", QString::number(PageHeight)}});
        valueElement(QStringLiteral("w:pgMar"),
                     {{"w:top", QString::number(MarginTopBottom)}, {"w:right", QString::number(MarginLeftRight)},
                      {"w:bottom", QString::number(MarginTopBottom)}, {"w:left", QString::number(MarginLeftRight)},
                      {"w:header", "851"}, {"w:footer", "992"}, {"w:gutter", "0"}});
        xml.writeEndElement();
    }

    QXmlStreamWriter xml;
    MediaList media;

private:
    void valueElement(const QString &name, std::initializer_list<std::pair<const char *, QString>> attributes)
    {
        xml.writeEmptyElement(name);
        for (const auto &a : attributes)
            xml.writeAttribute(QLatin1String(a.first), a.second);
    }

    void paragraphProperties(int alignment, bool keepWithNext = false, int headingLevel = 0)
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

    void runProperties(qreal pointSize, bool bold, const QString &fontFamily)
    {
        if (pointSize <= 0 && !bold && fontFamily.isEmpty())
            return;
        xml.writeStartElement(QStringLiteral("w:rPr"));
        if (!fontFamily.isEmpty())
            valueElement(QStringLiteral("w:rFonts"), {{"w:ascii", fontFamily}, {"w:hAnsi", fontFamily},
                                                      {"w:eastAsia", fontFamily}, {"w:cs", fontFamily}});
        if (bold) {
            xml.writeEmptyElement(QStringLiteral("w:b"));
            xml.writeEmptyElement(QStringLiteral("w:bCs"));
        }
        if (pointSize > 0) {
            const QString halfPoints = QString::number(qMax(2L, std::lround(pointSize * 2)));
            valueElement(QStringLiteral("w:sz"), {{"w:val", halfPoints}});
            valueElement(QStringLiteral("w:szCs"), {{"w:val", halfPoints}});
        }
        xml.writeEndElement();
    }

    // One run; line breaks become <w:br/>, tabs <w:tab/>.
    void runs(const QString &rawText, qreal pointSize, bool bold, const QString &fontFamily = QString())
    {
        const QString text = xmlSafe(rawText);
        if (text.isEmpty())
            return;
        xml.writeStartElement(QStringLiteral("w:r"));
        runProperties(pointSize, bold, fontFamily);
        QString piece;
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
        flush();
        xml.writeEndElement();
    }

    void cell(const DocxDocument::Cell &c, int width, bool header)
    {
        xml.writeStartElement(QStringLiteral("w:tc"));
        xml.writeStartElement(QStringLiteral("w:tcPr"));
        valueElement(QStringLiteral("w:tcW"), {{"w:w", QString::number(width)}, {"w:type", "dxa"}});
        // the schema orders shd before tcMar; text of the automatic colour
        // turns light on a dark fill
        if (!c.shading.isEmpty())
            valueElement(QStringLiteral("w:shd"), {{"w:val", "clear"}, {"w:color", "auto"}, {"w:fill", c.shading}});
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

    void drawing(const DocxDocument::Picture &picture)
    {
        const int number = int(media.size()) + 1;
        const QString relId = mediaRelId(media.size());
        const QString partName = QStringLiteral("media/image%1.%2").arg(number).arg(picture.extension);
        media.emplace_back(partName, picture.data);

        const QString cx = QString::number(qMax<qint64>(1, std::llround(picture.size.width() * EmuPerPoint)));
        const QString cy = QString::number(qMax<qint64>(1, std::llround(picture.size.height() * EmuPerPoint)));
        const QString id = QString::number(number);
        const QString name = QStringLiteral("Picture %1").arg(number);

        xml.writeStartElement(QStringLiteral("w:drawing"));
        xml.writeStartElement(QStringLiteral("wp:inline"));
        for (const char *d : {"distT", "distB", "distL", "distR"})
            xml.writeAttribute(QLatin1String(d), QStringLiteral("0"));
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
        valueElement(QStringLiteral("pic:cNvPr"), {{"id", id}, {"name", partName.section(QLatin1Char('/'), -1)}});
        xml.writeEmptyElement(QStringLiteral("pic:cNvPicPr"));
        xml.writeEndElement();
        xml.writeStartElement(QStringLiteral("pic:blipFill"));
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
};

QByteArray contentTypes()
{
    return QByteArrayLiteral(
        "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n"
        "<Types xmlns=\"http://schemas.openxmlformats.org/package/2006/content-types\">"
        "<Default Extension=\"rels\" ContentType=\"application/vnd.openxmlformats-package.relationships+xml\"/>"
        "<Default Extension=\"xml\" ContentType=\"application/xml\"/>"
        "<Default Extension=\"jpeg\" ContentType=\"image/jpeg\"/>"
        "<Default Extension=\"png\" ContentType=\"image/png\"/>"
        "<Override PartName=\"/word/document.xml\" ContentType=\"application/"
        "vnd.openxmlformats-officedocument.wordprocessingml.document.main+xml\"/>"
        "<Override PartName=\"/word/styles.xml\" ContentType=\"application/"
        "vnd.openxmlformats-officedocument.wordprocessingml.styles+xml\"/>"
        "</Types>");
}

QByteArray packageRelationships()
{
    QByteArray out;
    QXmlStreamWriter xml(&out);
    xml.writeStartDocument(QStringLiteral("1.0"), true);
    xml.writeStartElement(QStringLiteral("Relationships"));
    xml.writeDefaultNamespace(QLatin1String(NsRel));
    xml.writeEmptyElement(QStringLiteral("Relationship"));
    xml.writeAttribute(QStringLiteral("Id"), QStringLiteral("rId1"));
    xml.writeAttribute(QStringLiteral("Type"), QLatin1String(DocumentRelType));
    xml.writeAttribute(QStringLiteral("Target"), QStringLiteral("word/document.xml"));
    xml.writeEndDocument();
    return out;
}

QByteArray documentRelationships(const MediaList &media)
{
    QByteArray out;
    QXmlStreamWriter xml(&out);
    xml.writeStartDocument(QStringLiteral("1.0"), true);
    xml.writeStartElement(QStringLiteral("Relationships"));
    xml.writeDefaultNamespace(QLatin1String(NsRel));
    xml.writeEmptyElement(QStringLiteral("Relationship"));
    xml.writeAttribute(QStringLiteral("Id"), QStringLiteral("rIdStyles"));
    xml.writeAttribute(QStringLiteral("Type"), QLatin1String(StylesRelType));
    xml.writeAttribute(QStringLiteral("Target"), QStringLiteral("styles.xml"));
    for (size_t i = 0; i < media.size(); ++i) {
        xml.writeEmptyElement(QStringLiteral("Relationship"));
        xml.writeAttribute(QStringLiteral("Id"), mediaRelId(i));
        xml.writeAttribute(QStringLiteral("Type"), QLatin1String(ImageRelType));
        xml.writeAttribute(QStringLiteral("Target"), media[i].first);
    }
    xml.writeEndDocument();
    return out;
}

// Body text 10.5 pt, single-spaced, no space after paragraphs; the East
// Asian font is named so that Chinese text gets a font made for it.
QByteArray styles()
{
    return QByteArrayLiteral(
        "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n"
        "<w:styles xmlns:w=\"http://schemas.openxmlformats.org/wordprocessingml/2006/main\">"
        "<w:docDefaults><w:rPrDefault><w:rPr>"
        "<w:rFonts w:ascii=\"Arial\" w:hAnsi=\"Arial\" w:eastAsia=\"Microsoft YaHei\" w:cs=\"Arial\"/>"
        "<w:sz w:val=\"21\"/><w:szCs w:val=\"21\"/>"
        "<w:lang w:val=\"en-US\" w:eastAsia=\"zh-CN\" w:bidi=\"ar-SA\"/>"
        "</w:rPr></w:rPrDefault>"
        "<w:pPrDefault><w:pPr><w:spacing w:after=\"0\" w:line=\"240\" w:lineRule=\"auto\"/></w:pPr>"
        "</w:pPrDefault></w:docDefaults>"
        "<w:style w:type=\"paragraph\" w:default=\"1\" w:styleId=\"Normal\"><w:name w:val=\"Normal\"/>"
        "<w:qFormat/></w:style>"
        "<w:style w:type=\"character\" w:default=\"1\" w:styleId=\"DefaultParagraphFont\">"
        "<w:name w:val=\"Default Paragraph Font\"/><w:uiPriority w:val=\"1\"/><w:semiHidden/></w:style>"
        "<w:style w:type=\"table\" w:default=\"1\" w:styleId=\"TableNormal\"><w:name w:val=\"Normal Table\"/>"
        "<w:uiPriority w:val=\"99\"/><w:semiHidden/><w:tblPr><w:tblInd w:w=\"0\" w:type=\"dxa\"/>"
        "<w:tblCellMar><w:top w:w=\"0\" w:type=\"dxa\"/><w:left w:w=\"108\" w:type=\"dxa\"/>"
        "<w:bottom w:w=\"0\" w:type=\"dxa\"/><w:right w:w=\"108\" w:type=\"dxa\"/></w:tblCellMar>"
        "</w:tblPr></w:style>"
        "<w:style w:type=\"paragraph\" w:styleId=\"Heading1\"><w:name w:val=\"heading 1\"/>"
        "<w:basedOn w:val=\"Normal\"/><w:next w:val=\"Normal\"/><w:uiPriority w:val=\"9\"/><w:qFormat/>"
        "<w:pPr><w:keepNext/><w:spacing w:before=\"240\" w:after=\"120\"/><w:outlineLvl w:val=\"0\"/></w:pPr>"
        "<w:rPr><w:b/><w:bCs/><w:sz w:val=\"32\"/><w:szCs w:val=\"32\"/></w:rPr></w:style>"
        "<w:style w:type=\"paragraph\" w:styleId=\"Heading2\"><w:name w:val=\"heading 2\"/>"
        "<w:basedOn w:val=\"Normal\"/><w:next w:val=\"Normal\"/><w:uiPriority w:val=\"9\"/><w:qFormat/>"
        "<w:pPr><w:keepNext/><w:spacing w:before=\"200\" w:after=\"100\"/><w:outlineLvl w:val=\"1\"/></w:pPr>"
        "<w:rPr><w:b/><w:bCs/><w:sz w:val=\"28\"/><w:szCs w:val=\"28\"/></w:rPr></w:style>"
        "<w:style w:type=\"paragraph\" w:styleId=\"Heading3\"><w:name w:val=\"heading 3\"/>"
        "<w:basedOn w:val=\"Normal\"/><w:next w:val=\"Normal\"/><w:uiPriority w:val=\"9\"/><w:qFormat/>"
        "<w:pPr><w:keepNext/><w:spacing w:before=\"160\" w:after=\"80\"/><w:outlineLvl w:val=\"2\"/></w:pPr>"
        "<w:rPr><w:b/><w:bCs/><w:sz w:val=\"24\"/><w:szCs w:val=\"24\"/></w:rPr></w:style>"
        "</w:styles>");
}

} // namespace

QByteArray DocxDocument::documentXml() const
{
    return serialize(nullptr);
}

QByteArray DocxDocument::serialize(std::vector<std::pair<QString, QByteArray>> *media) const
{
    QByteArray out;
    DocumentWriter w(&out);
    w.xml.writeStartDocument(QStringLiteral("1.0"), true);
    w.xml.writeStartElement(QStringLiteral("w:document"));
    w.xml.writeAttribute(QStringLiteral("xmlns:w"), QLatin1String(NsW));
    w.xml.writeAttribute(QStringLiteral("xmlns:r"), QLatin1String(NsR));
    w.xml.writeAttribute(QStringLiteral("xmlns:wp"), QLatin1String(NsWp));
    w.xml.writeAttribute(QStringLiteral("xmlns:a"), QLatin1String(NsA));
    w.xml.writeAttribute(QStringLiteral("xmlns:pic"), QLatin1String(NsPic));
    w.xml.writeStartElement(QStringLiteral("w:body"));
    bool endsWithTable = false;
    for (const auto &block : m_blocks) {
        switch (block->kind) {
        case Block::Paragraph:
            // two tables in a row would be merged into one by a word processor
            w.paragraph(block->text, block->alignment, block->pointSize, block->bold, block->keepWithNext,
                        block->headingLevel, block->fontFamily);
            endsWithTable = false;
            break;
        case Block::PictureLine:
            w.pictureParagraph(block->picture, block->alignment);
            endsWithTable = false;
            break;
        case Block::TableBlock:
            if (endsWithTable)
                w.paragraph(QString(), 1, 0, false);
            w.table(*block->table);
            endsWithTable = true;
            break;
        }
    }
    // the body must end with a paragraph before the section properties
    w.paragraph(QString(), 1, 0, false);
    w.section();
    w.xml.writeEndElement(); // body
    w.xml.writeEndDocument();
    if (media)
        *media = std::move(w.media);
    return out;
}

QByteArray DocxDocument::toDocx(QString *errorString) const
{
    MediaList media;
    const QByteArray document = serialize(&media);

    QByteArray bytes;
    QBuffer buffer(&bytes);
    KZip zip(&buffer);
    auto fail = [&](const QString &why) {
        if (errorString)
            *errorString = why;
        return QByteArray();
    };
    if (!zip.open(QIODevice::WriteOnly))
        return fail(zip.errorString());
    zip.setExtraField(KZip::NoExtraField);
    zip.setCompression(KZip::DeflateCompression);
    bool ok = zip.writeFile(QStringLiteral("[Content_Types].xml"), contentTypes())
              && zip.writeFile(QStringLiteral("_rels/.rels"), packageRelationships())
              && zip.writeFile(QStringLiteral("word/document.xml"), document)
              && zip.writeFile(QStringLiteral("word/styles.xml"), styles())
              && zip.writeFile(QStringLiteral("word/_rels/document.xml.rels"), documentRelationships(media));
    // pictures are compressed already
    zip.setCompression(KZip::NoCompression);
    for (size_t i = 0; ok && i < media.size(); ++i)
        ok = zip.writeFile(QStringLiteral("word/") + media[i].first, media[i].second);
    if (!ok) {
        const QString why = zip.errorString();
        zip.close();
        return fail(why);
    }
    if (!zip.close())
        return fail(zip.errorString());
    return bytes;
}

bool DocxDocument::save(const QString &path, QString *errorString) const
{
    const QByteArray bytes = toDocx(errorString);
    if (bytes.isEmpty())
        return false;
    return AtomicFileWriter::writeWhole(path, bytes, errorString);
}
