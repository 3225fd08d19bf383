#include "docxdocument.h"

#include "docxbodywriter.h"
#include "filedoor.h"

#include <KZip>

#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QImageReader>
#include "atomicfilewriter.h"
#include <QXmlStreamWriter>

#include <cmath>

namespace {

constexpr int MaxTableCells = 100000;

const char *const NsRel = "http://schemas.openxmlformats.org/package/2006/relationships";
const char *const ImageRelType = "http://schemas.openxmlformats.org/officeDocument/2006/relationships/image";
const char *const StylesRelType = "http://schemas.openxmlformats.org/officeDocument/2006/relationships/styles";
const char *const DocumentRelType =
    "http://schemas.openxmlformats.org/officeDocument/2006/relationships/officeDocument";

} // namespace

// One struct serves the three kinds, and kind decides which fields serialize reads: the text
// fields for a paragraph, picture and alignment for a picture line, table for a table.
struct DocxDocument::Block
{
    enum Kind { Paragraph, PictureLine, TableBlock };
    Kind kind = Paragraph;
    QString text;
    // 1 is written as left, and a pointSize of 0 leaves the size to the style.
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

// Cells lie row by row: with 3 columns, row 1 and column 2 give index 1 * 3 + 2 = 5. Both indices
// are checked on their own, since a column that is too large would otherwise land in the next row.
DocxDocument::Cell *DocxDocument::Table::cell(int row, int column)
{
    if (row < 0 || row >= m_rows || column < 0 || column >= m_columns)
        return nullptr;
    return &m_cells[size_t(row) * size_t(m_columns) + size_t(column)];
}

// Shares the range check of the other overload, which changes nothing, so casting const away does
// no harm.
const DocxDocument::Cell *DocxDocument::Table::cell(int row, int column) const
{
    return const_cast<Table *>(this)->cell(row, column);
}

// ---------------------------------------------------------------------------
// Building

DocxDocument::DocxDocument() = default;
// Defined here, where Block is a complete type, as destroying the owned blocks requires.
DocxDocument::~DocxDocument() = default;

// In points: (11906 - 2 * 1800) / 20 = 415.3.
qreal DocxDocument::textWidth()
{
    return DocxBodyWriter::TextWidthTwips / 20.0;
}

// Values are stored unchecked and sorted out on writing: an unknown alignment becomes left, and a
// size of 0 or less is omitted.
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

// Headings are paragraphs with a level, bold and kept on the page of the next paragraph. A
// positive pointSize overrides the size of the heading style.
void DocxDocument::addHeading(const QString &text, int level, qreal pointSize, const QString &fontFamily)
{
    auto block = std::make_unique<Block>();
    block->kind = Block::Paragraph;
    block->text = text;
    block->pointSize = pointSize;
    block->bold = true;
    block->keepWithNext = true;
    // The styles part defines three heading styles, so 0 becomes 1 and 5 becomes 3.
    block->headingLevel = qBound(1, level, 3);
    block->fontFamily = fontFamily;
    m_blocks.push_back(std::move(block));
}

// The document owns the table and the caller fills it through the pointer; null means the size was
// refused and no block was added.
DocxDocument::Table *DocxDocument::addTable(int rows, int columns, bool bordered)
{
    // Word takes at most 63 columns. The product is formed in 64 bits so that a huge row count
    // cannot overflow and slip under the limit: 63 columns allow 1587 rows (99981 cells), but not
    // 1588 (100044).
    if (rows <= 0 || columns <= 0 || columns > 63 || qint64(rows) * columns > MaxTableCells)
        return nullptr;
    auto block = std::make_unique<Block>();
    block->kind = Block::TableBlock;
    block->table = std::make_unique<Table>(rows, columns, bordered);
    // Taken before the block moves into the list. The move passes on ownership without moving the
    // table itself, so the pointer stays valid while more blocks are added.
    Table *table = block->table.get();
    m_blocks.push_back(std::move(block));
    return table;
}

void DocxDocument::addPicture(const Picture &picture, int alignment)
{
    // A null picture adds no block, so the result of loadPicture can be passed on unchecked.
    if (picture.isNull())
        return;
    auto block = std::make_unique<Block>();
    block->kind = Block::PictureLine;
    block->picture = picture;
    // A picture wider than the text is scaled down in proportion: 830.6 x 400 pt becomes 415.3 x
    // 200. Pictures in table cells do not pass through here and keep their size.
    const qreal limit = textWidth();
    if (block->picture.size.width() > limit)
        block->picture.size = QSizeF(limit, picture.size.height() * limit / picture.size.width());
    block->alignment = alignment;
    m_blocks.push_back(std::move(block));
}

// Counts what was added: null pictures and refused tables are not in it, nor are the empty
// paragraphs that serialize puts in.
int DocxDocument::blockCount() const
{
    return int(m_blocks.size());
}

// Decodes the image to check and measure it, then picks the bytes to embed. The size is in points,
// and a side of 0 or less is worked out from the image. When the file cannot be opened or decoded,
// the picture comes back without data.
DocxDocument::Picture DocxDocument::loadPicture(const QString &path, const QSizeF &size)
{
    Picture picture;
    if (path.isEmpty())
        return picture;
    QFile source;
    if (!FileDoor::openRegular(source, path))
        return picture;
    QImageReader reader(&source);
    const QByteArray format = reader.format().toLower();
    QImage image;
    if (!reader.read(&image) || image.isNull() || image.width() <= 0 || image.height() <= 0)
        return picture;

    // JPEG and PNG files are embedded byte for byte, which avoids a second lossy encoding. The
    // file is opened afresh because the reader has already moved through the first handle. The
    // extension is narrowed to png or jpeg, the two image types declared in the package.
    if (format == "jpeg" || format == "jpg" || format == "png") {
        QFile file;
        if (!FileDoor::openRegular(file, path))
            return picture;
        picture.data = file.readAll();
        picture.extension = format == "png" ? QStringLiteral("png") : QStringLiteral("jpeg");
    } else {
        // Other formats that Qt can read are converted to PNG, in memory.
        QBuffer buffer(&picture.data);
        buffer.open(QIODevice::WriteOnly);
        if (!image.save(&buffer, "PNG")) {
            // Drops whatever the failed save had already put into the buffer.
            picture.data.clear();
            return picture;
        }
        picture.extension = QStringLiteral("png");
    }

    // Height over width, so 400 x 300 pixels give 0.75. A requested 200 x 0 becomes 200 x 150, and
    // 0 x 150 becomes 200 x 150. When both sides are given they are used as they are, even if that
    // distorts the image.
    const qreal aspect = qreal(image.height()) / image.width();
    qreal w = size.width(), h = size.height();
    if (w <= 0 && h <= 0) {
        // Without a requested size the image's own resolution counts, or 96 dots per inch if it
        // has none. 192 pixels at 96 dpi are 2 inches, hence 144 pt.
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

using MediaList = DocxBodyWriter::MediaList;


// Parts of a package need a declared type, either by extension or by name. A further image format
// or a new part must be added here, or a word processor may reject the file.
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

// The entry point of the package: a reader looks here first to find the main document. The target
// is relative to the package root.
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

// The ids come from mediaRelId with the position in media, so the list must stay in the order in
// which the body writer gathered it.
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
        xml.writeAttribute(QStringLiteral("Id"), DocxBodyWriter::mediaRelId(i));
        xml.writeAttribute(QStringLiteral("Type"), QLatin1String(ImageRelType));
        // Relative to the word folder: media/image1.png here is word/media/image1.png in the
        // archive.
        xml.writeAttribute(QStringLiteral("Target"), media[i].first);
    }
    xml.writeEndDocument();
    return out;
}

// Body text 10.5 pt, single-spaced, no space after paragraphs; the East
// Asian font is named so that Chinese text gets a font made for it.
QByteArray styles()
{
    // Sizes count half points: 21 is 10.5 pt, and the headings' 32, 28 and 24 are 16, 14 and 12
    // pt. Spacing counts twentieths of a point, so 240 before Heading1 is 12 pt. Column widths are
    // measured with Arial at 10.5 pt in the body writer, so a change of the default font or size
    // belongs there as well. The style ids must match those written by paragraphProperties.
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

// The body alone; passing null discards the picture bytes, though the XML still refers to them.
QByteArray DocxDocument::documentXml() const
{
    return serialize(nullptr);
}

QByteArray DocxDocument::serialize(std::vector<std::pair<QString, QByteArray>> *media) const
{
    // Declared before the writer, which appends to it and so must not outlive it.
    QByteArray out;
    DocxBodyWriter w(&out);
    w.startDocument();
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
            // Separates only tables that directly follow each other: two in a row give table,
            // empty paragraph, table. After the last table, finishDocument supplies the paragraph.
            if (endsWithTable)
                w.paragraph(QString(), 1, 0, false);
            w.table(*block->table);
            endsWithTable = true;
            break;
        }
    }
    w.finishDocument();
    // The writer is about to go, so its pictures are moved out instead of copied.
    if (media)
        *media = std::move(w.media);
    return out;
}

QByteArray DocxDocument::toDocx(QString *errorString) const
{
    MediaList media;
    // Must come first, as it fills media for the relationships and picture parts below.
    const QByteArray document = serialize(&media);

    QByteArray bytes;
    QBuffer buffer(&bytes);
    KZip zip(&buffer);
    // Returns an empty array whatever the cause, which is how callers recognise a failure; the
    // reason goes to errorString if one was given.
    auto fail = [&](const QString &why) {
        if (errorString)
            *errorString = why;
        return QByteArray();
    };
    if (!zip.open(QIODevice::WriteOnly))
        return fail(zip.errorString());
    zip.setExtraField(KZip::NoExtraField);
    zip.setCompression(KZip::DeflateCompression);
    // The chain stops at the first write that fails, and ok then keeps the picture loop from
    // starting.
    bool ok = zip.writeFile(QStringLiteral("[Content_Types].xml"), contentTypes())
              && zip.writeFile(QStringLiteral("_rels/.rels"), packageRelationships())
              && zip.writeFile(QStringLiteral("word/document.xml"), document)
              && zip.writeFile(QStringLiteral("word/styles.xml"), styles())
              && zip.writeFile(QStringLiteral("word/_rels/document.xml.rels"), documentRelationships(media));
    // pictures are compressed already
    zip.setCompression(KZip::NoCompression);
    // The name has to agree with the relationship target, which lacks the word/ prefix.
    for (size_t i = 0; ok && i < media.size(); ++i)
        ok = zip.writeFile(QStringLiteral("word/") + media[i].first, media[i].second);
    if (!ok) {
        // Read before close, which might replace the message.
        const QString why = zip.errorString();
        zip.close();
        return fail(why);
    }
    // Closing writes the archive's central directory, so bytes is a usable package only after this
    // succeeds.
    if (!zip.close())
        return fail(zip.errorString());
    return bytes;
}

bool DocxDocument::save(const QString &path, QString *errorString) const
{
    const QByteArray bytes = toDocx(errorString);
    if (bytes.isEmpty())
        return false;
    return AtomicFileWriter::writeExport(path, bytes, errorString);
}
