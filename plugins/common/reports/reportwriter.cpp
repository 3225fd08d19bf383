/*
 * Lays out one ReportData as a PDF, a Word document or, from a bare temperature frame, CSV text.
 * The PDF is painted by PdfReport with absolute pixel positions: each block takes its top from the
 * bottom of the one before, and table() hands that bottom back. writeWord puts the same texts
 * through WordExportUtil calls, in the order they are to appear, and takes its pictures as file
 * paths. The small text functions are shared by both reports so that their cells read alike. The
 * three writers hand their finished output to AtomicFileWriter as the last step, after every check
 * has passed.
 */
#include "reportwriter.h"
#include "filedoor.h"

#include "pictureops.h"
#include "atomicfilewriter.h"
#include "reportcells.h"
#include "wordapplication.h"
#include "wordexportutil.h"

#include <QFile>
#include <QDateTime>
#include <QFontMetrics>
#include <QFontMetricsF>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QtEndian>

#include <memory>

namespace {

// Qt flags for one-line cells and headings of the PDF. The Word calls take plain ints instead,
// whose values are those of Qt::AlignLeft, Qt::AlignRight and Qt::AlignHCenter.
constexpr int AlignLeftText = Qt::AlignLeft | Qt::AlignVCenter;
constexpr int WordLeft = 1;
constexpr int WordRight = 2;
constexpr int WordCentre = 4;

// Lets an error path store its reason and leave in one statement, "return fail(...)". A null
// errorString is allowed: the reason is dropped and the result is still false.
bool fail(QString *errorString, const QString &why)
{
    if (errorString)
        *errorString = why;
    return false;
}

// One table of the PDF: where each cell's text goes, where the vertical
// lines are, and the row height. Rows run from the left margin to the
// right one.
struct PdfGrid
{
    // cellX and cellWidth run in parallel, one entry for each column. verticals has one entry
    // more, because the right border closes the last column.
    QVector<int> cellX;
    QVector<int> cellWidth;
    QVector<int> verticals;
    // The least height of a row; a row with longer text grows beyond it, see
    // PdfReport::rowHeight().
    int rowHeight = 72;
};

// Paints both pages with one painter. The order is fixed: firstPage() sets the body font and the
// measures c, L and i, and the table and heading helpers as well as secondPage() work with them.
class PdfReport
{
public:
    // Only the page geometry is known here; c, L and i stay 0 until firstPage() has chosen the
    // body font. The arguments are kept as references, so they must outlive the object.
    PdfReport(QPainter &painter, QPdfWriter &writer, const ReportData &data, const ReportFamily &family)
        : p(painter)
        , writer(writer)
        , data(data)
        , family(family)
    {
        // The size is read once, so resolution, page size and margins must be set on the writer
        // before. A4 at 300 dpi is about 2480 wide, which gives C = 2480 - 2 * 374 = 1732 and H =
        // 866.
        W = writer.width();
        pageHeight = writer.height();
        M = ReportWriter::Margin;
        C = W - 2 * M;
        H = C / 2;
    }

    void draw()
    {
        firstPage();
        writer.newPage();
        secondPage();
    }

private:
    void left(const QRect &r, const QString &text) { p.drawText(r, AlignLeftText, text); }

    void heading(int y, const QString &text) { left(QRect(M + i, y, C, L), text); }

    // Draws the rows from y (the first one a heading row when header is
    // true) and returns the bottom of the table. A row that would run past
    // the page's lower margin goes to a new page, under the heading row
    // again, so that no row is cut off or lost.
    int table(int y, const QVector<QStringList> &rows, const PdfGrid &g, bool header)
    {
        // Top of the part of the table on the current page. The vertical lines can be drawn only
        // when that part's bottom is known, since row heights depend on the texts.
        int segmentTop = y;
        auto closeSegment = [&](int bottom) {
            QVector<QLine> lines;
            for (int x : g.verticals)
                lines << QLine(x, segmentTop, x, bottom);
            p.drawLines(lines);
        };
        for (int r = 0; r < rows.size(); ++r) {
            // The first row is exempt, so a table starts where the caller put it. With a page
            // about 3508 high the limit is 3208: a 72 high row at 3150 would end at 3222 and moves
            // on.
            if (r > 0 && y + rowHeight(rows.at(r), g) > bottomLimit()) {
                // The lines must be drawn before newPage(), as the painter then draws on the new
                // page and can't return to the old one.
                closeSegment(y);
                writer.newPage();
                y = segmentTop = ReportWriter::TopMargin;
                if (header)
                    y = row(y, rows.first(), g);
            }
            y = row(y, rows.at(r), g);
        }
        // Closes the last part, which is the whole table when no page break occurred.
        closeSegment(y);
        return y;
    }

    int bottomLimit() const { return pageHeight - ReportWriter::TopMargin; }

    // A heading at top followed after gap by a table whose heading row and
    // first row must stay with it: on a new page when they do not fit.
    int headingTop(int top, int gap, int rowHeight)
    {
        // Room is asked for the heading, the gap and two rows of plain height. Without this the
        // heading row could stand alone at the foot of a page, as table() would break right after
        // it.
        if (top + gap + 2 * rowHeight > bottomLimit()) {
            writer.newPage();
            return ReportWriter::TopMargin;
        }
        return top;
    }

    // The grid's row height, or more where a cell's text (a long QR text,
    // a file name) needs more lines to be shown whole; never more than a
    // page's body.
    int rowHeight(const QStringList &cells, const PdfGrid &g) const
    {
        int height = g.rowHeight;
        // What a plain row leaves free around one line of text; taller rows keep the same amount.
        // With a 72 high row and a 42 high font it is 30, so a text needing 84 makes the row 114
        // high.
        const int spare = g.rowHeight - p.fontMetrics().height();
        for (int k = 0; k < cells.size() && k < g.cellWidth.size(); ++k) {
            // Measured with the same flags and width that row() draws with; if the two differed,
            // text could be cut off or rows come out too high.
            const QRect need = p.fontMetrics().boundingRect(QRect(0, 0, g.cellWidth.at(k), bottomLimit()),
                                                            wrapped(cells.at(k), g.cellWidth.at(k)), cells.at(k));
            height = qMax(height, need.height() + spare);
        }
        // Without the cap, a text longer than a page would give a row that fits on no page.
        return qMin(height, bottomLimit() - ReportWriter::TopMargin);
    }

    // Draws one row with the line above and below it and returns the y of the lower line, which is
    // the next row's top. Neighbouring rows therefore draw their common line on the same spot.
    int row(int y, const QStringList &cells, const PdfGrid &g)
    {
        const int height = rowHeight(cells, g);
        p.drawLine(M, y, W - M, y);
        for (int k = 0; k < cells.size() && k < g.cellX.size(); ++k) {
            const QRect cell(g.cellX.at(k), y, g.cellWidth.at(k), height);
            // A row stays at the plain height only when none of its texts needs a second line, so
            // the one-line drawing is enough there. In a taller row the short cells go through
            // wrapped() too.
            if (height > g.rowHeight)
                p.drawText(cell, wrapped(cells.at(k), g.cellWidth.at(k)), cells.at(k));
            else
                left(cell, cells.at(k));
        }
        y += height;
        p.drawLine(M, y, W - M, y);
        return y;
    }

    // A cell's text too long for one line: wrapped between words, or
    // anywhere where one word is wider than the cell.
    int wrapped(const QString &text, int width) const
    {
        // The writer is passed as the paint device so that widths are measured at its 300 dpi;
        // without it the metrics would be those of the screen and not match the page.
        return ReportCells::textFlags(QFontMetricsF(p.font(), &writer), text, width,
                                      Qt::AlignLeft | Qt::AlignVCenter);
    }

    // The grid of a table of count columns over the content width, each as
    // wide as the texts of rows need; each cell's text keeps c from the
    // line before it and as much from the one after.
    PdfGrid columns(int count, const QVector<QStringList> &rows, int rowHeight) const
    {
        PdfGrid g;
        // The widths are computed from all rows, heading row included, to share out C. Needs the
        // body font to be set and c to be filled in by firstPage().
        const QVector<int> widths = ReportCells::columnWidths(QFontMetricsF(p.font(), &writer), rows, count, C, c);
        int x = M;
        for (int k = 0; k < count; ++k) {
            g.cellX << x + c;
            // i is 2 * c, one c on either side. With c = 20, a 400 wide column starting at x holds
            // text from x + 20 to x + 380.
            g.cellWidth << widths.at(k) - i;
            g.verticals << x;
            x += widths.at(k);
        }
        g.verticals << W - M;
        g.rowHeight = rowHeight;
        return g;
    }

    void firstPage()
    {
        // Title font first: p.fontMetrics() follows the painter's current font, so t is measured
        // only after setFont().
        QFont titleFont = p.font();
        titleFont.setWeight(75);
        titleFont.setPointSize(16);
        p.setFont(titleFont);
        const int t = p.fontMetrics().boundingRect(QStringLiteral("1")).height();
        p.drawText(QRect(M, ReportWriter::TopMargin, C, t + 108), Qt::AlignHCenter | Qt::AlignVCenter,
                   data.modelName + QLatin1Char(' ') + ReportWriter::tr("报告"));

        // Copied from the title font, so weight and size both have to be set back. This font stays
        // on the painter for the rest of the report, second page included.
        QFont bodyFont = p.font();
        bodyFont.setWeight(50);
        bodyFont.setPointSize(10);
        p.setFont(bodyFont);
        const QRect one = p.fontMetrics().boundingRect(QStringLiteral("1"));
        // From here on the helpers can be used: the height and the padding of everything below
        // derive from the digit "1" in the body font.
        c = one.width() - 2;
        L = one.height() + 4;
        i = 2 * c;
        // The bottom of the title box: it starts at TopMargin, 300, and is t + 108 high.
        const int Y0 = t + 408;

        QImage logo;
        QFile logoFile;
        // The format argument is null, so Qt finds the image type from the content and not from
        // the file's name.
        if (!data.logoPath.isEmpty() && FileDoor::openRegular(logoFile, data.logoPath))
            logo.load(&logoFile, nullptr);
        // Covers every way the chosen logo can be missing: no path, a file that does not open, or
        // content that does not decode. If the fallback fails as well, the place stays empty.
        if (logo.isNull())
            logo = QImage(family.logoFallback());
        if (!logo.isNull()) {
            logo = PictureOps::printable(PictureOps::fastScaled(logo, QSize(99, 99), Qt::KeepAspectRatio));
            p.drawImage(QPoint(M + i, Y0 + L / 2 - logo.height() / 2), logo);
        }
        // The offset is 99 + 3 * c: the logo's greatest width and a gap. It does not depend on the
        // actual logo, so the name keeps its place with a narrow one or none.
        left(QRect(M + i + 3 * (c + 33), Y0, H, L), data.companyName);
        const QString user = ReportWriter::tr("使用人") + QLatin1Char(':') + data.userName;
        // The box is as wide as the text itself and ends i before the right margin, so a longer
        // name grows to the left.
        const QSize userSize = p.fontMetrics().boundingRect(user).size();
        p.drawText(QRect(W - i - M - userSize.width(), Y0, userSize.width(), userSize.height()),
                   Qt::AlignRight | Qt::AlignVCenter, user);

        const int Y1 = Y0 + 3 * (L + 15);
        heading(Y1, ReportWriter::tr("设备信息"));
        const QVector<QStringList> device = {
            {ReportWriter::tr("文件名称"), data.fileName},
            {ReportWriter::tr("红外分辨率"), data.irSizeText},
            {ReportWriter::tr("拍摄时间"), ReportWriter::shotTimeText(data.shotTimeRaw)},
            {ReportWriter::tr("导出时间"), ReportWriter::timeText(data.exportTime)},
        };
        // The pattern for each block here: heading, then L + 15 further down its content. The
        // returned bottom places the next heading, so a row that grew pushes down all that
        // follows.
        int y = table(Y1 + L + 15, device, columns(2, device, 72), false);

        const int Y3 = y + L + 15;
        heading(Y3, ReportWriter::tr("图像讯息"));
        QVector<QStringList> image = {
            {ReportWriter::tr("中心点"), data.centreText},
            {ReportWriter::tr("高温点"), data.maxText},
            {ReportWriter::tr("低温点"), data.minText},
            {ReportWriter::tr("发射率"), QString::number(double(data.emissivity), 'g', 6)},
            {ReportWriter::tr("二维码"), data.qrCode},
        };
        // The family decides by device type; the PDF and Word reports ask separate functions, so a
        // model may list these rows in one and not in the other.
        if (family.pdfAmbientRows(data.devType)) {
            image.append({ReportWriter::tr("环境温度"), data.ambientText});
            image.append({ReportWriter::tr("湿度"), data.humidity});
        }
        y = table(Y3 + L + 15, image, columns(2, image, 72), false);

        const int pictureHeading = y + L + 15;
        heading(pictureHeading, ReportWriter::tr("图片"));
        const int Y6 = pictureHeading + L + 15;
        constexpr int Box = 600;
        // Fits a picture into one half of the box and centres it there. A 700 by 500 result in an
        // 866 wide cell starts 83 from the cell's left and 50 below Y6. A null picture leaves the
        // half blank, but its frame is still drawn.
        auto picture = [&](const QImage &source, int cellLeft) {
            if (source.isNull())
                return;
            const QImage fitted =
                PictureOps::printable(PictureOps::fastScaled(source, QSize(H, Box - i), Qt::KeepAspectRatio));
            p.drawImage(QPoint(cellLeft + (H - fitted.width()) / 2, Y6 + (Box - fitted.height()) / 2), fitted);
        };
        // With a single picture the centring is over 2 * H, though the fitting size stays H wide,
        // so the picture is no larger than in the two-picture layout.
        if (data.thermalOnly) {
            // one picture over the whole content width, without the middle line
            if (!data.thermalImage.isNull()) {
                const QImage fitted = PictureOps::printable(
                    PictureOps::fastScaled(data.thermalImage, QSize(H, Box - i), Qt::KeepAspectRatio));
                p.drawImage(QPoint(M + (2 * H - fitted.width()) / 2, Y6 + (Box - fitted.height()) / 2), fitted);
            }
            p.drawLines(QVector<QLine>{QLine(M, Y6, W - M, Y6), QLine(M, Y6 + Box, W - M, Y6 + Box),
                                       QLine(M, Y6, M, Y6 + Box), QLine(W - M, Y6, W - M, Y6 + Box)});
        } else {
            picture(data.thermalImage, M);
            picture(data.visibleImage, M + H);
            p.drawLines(QVector<QLine>{QLine(M, Y6, W - M, Y6), QLine(M, Y6 + Box, W - M, Y6 + Box),
                                       QLine(M, Y6, M, Y6 + Box), QLine(M + H, Y6, M + H, Y6 + Box),
                                       QLine(W - M, Y6, W - M, Y6 + Box)});
        }

        const int notesHeading = Y6 + Box + L + 15;
        heading(notesHeading, ReportWriter::tr("备注"));
        // The notes' box has a fixed height of eight lines, whatever the text. The text keeps i =
        // 2 * c from both sides, hence the width C - 4 * c.
        const int Y8 = notesHeading + L + 15;
        // the notes' box is a cell of its own: a word longer than its width breaks
        p.drawText(QRect(M + i, Y8, C - 4 * c, 8 * L),
                   ReportCells::textFlags(QFontMetricsF(p.font(), &writer), data.notes, C - 4 * c, Qt::AlignLeft),
                   data.notes);
        const int bottom = Y8 + 8 * L;
        p.drawLines(QVector<QLine>{QLine(M, Y8, W - M, Y8), QLine(M, bottom, W - M, bottom),
                                   QLine(M, Y8, M, bottom), QLine(M + 2 * H, Y8, M + 2 * H, bottom)});
    }

    // Report picture, tool table and comparison table, each left out when it has no data. Relies
    // on the body font and measures left by firstPage().
    void secondPage()
    {
        int y = ReportWriter::TopMargin;
        if (!data.reportPicture.isNull()) {
            const QImage fitted =
                PictureOps::printable(PictureOps::smoothScaled(data.reportPicture, 1650, 1200, Qt::KeepAspectRatio));
            p.drawImage(QPoint(M + (C - 1650) / 2, y), fitted);
            // Advances by the fitted height, not by the 1200 allowed, so a flat picture leaves no
            // gap above the tables.
            y += fitted.height();
        }
        // Bottom of whatever was drawn last. Without tools it stays at the picture's end, or at
        // the top margin when there is no picture either, and the comparison heading follows from
        // there.
        int B = y;
        if (!data.tools.isEmpty()) {
            // The gap and row height given here must be those used for the table below, or the
            // check for a page break would not fit what is drawn.
            const int top = headingTop(y + 2 * L + 15, L + 15, 66);
            heading(top, ReportWriter::tr("测温讯息"));
            QVector<QStringList> rows = {{ReportWriter::tr("名称"), ReportWriter::tr("类型"),
                                          ReportWriter::tr("最大值"), ReportWriter::tr("最小值"),
                                          ReportWriter::tr("平均值")}};
            for (const ToolItemInfo &tool : data.tools)
                rows.append({tool.name, ReportWriter::toolKindText(tool.name),
                             ReportWriter::valueWithUnit(tool.maxText, data.unitText),
                             ReportWriter::valueWithUnit(tool.minText, data.unitText),
                             ReportWriter::valueWithUnit(tool.avgText, data.unitText)});
            // The heading row is repeated on each further page, as a long list of tools can run
            // over several.
            B = table(top + L + 15, rows, columns(5, rows, 66), true);
        }
        if (!data.differences.isEmpty()) {
            const int top = headingTop(B + 64, L + 15, 66);
            heading(top, ReportWriter::tr("测温对比"));
            QVector<QStringList> rows = {{ReportWriter::tr("名称"), ReportWriter::tr("最大值"),
                                          ReportWriter::tr("最小值"), ReportWriter::tr("平均值")}};
            // Brings the comparison values to one decimal, "12.34" to "12.3". A text that is not a
            // number, an empty one included, becomes "0.0". The tool table prints its texts
            // unchanged.
            auto number = [](const QString &text) { return QString::number(double(text.toFloat()), 'f', 1); };
            for (const ToolItemInfo &d : data.differences)
                rows.append({d.name, ReportWriter::valueWithUnit(number(d.maxText), data.unitText),
                             ReportWriter::valueWithUnit(number(d.minText), data.unitText),
                             ReportWriter::valueWithUnit(number(d.avgText), data.unitText)});
            table(top + L + 15, rows, columns(4, rows, 66), true);
        }
    }

    QPainter &p;
    QPdfWriter &writer;
    const ReportData &data;
    const ReportFamily &family;
    // Page geometry in device pixels: page width and height, side margin, content width, and half
    // of the content width, the size of one picture cell.
    int W = 0, pageHeight = 0, M = 0, C = 0, H = 0;
    int c = 0, L = 0, i = 0;   // body font measures: width of "1" less 2, line height, cell indent
};

} // namespace

// ---------------------------------------------------------------------------
// Texts

QString ReportWriter::toolKindText(const QString &toolName)
{
    // The order of the tests matters for names with several of these letters: "CL2" counts as a
    // line. The match is case sensitive, so "l1" gives an empty text.
    if (toolName.contains(QLatin1Char('L')))
        return tr("线");
    if (toolName.contains(QLatin1Char('P')))
        return tr("点");
    if (toolName.contains(QLatin1Char('C')))
        return tr("圆形");
    if (toolName.contains(QLatin1Char('R')))
        return tr("矩形");
    return QString();
}

QString ReportWriter::shotTimeText(const QByteArray &raw)
{
    // The size check must come first, since the conversion below reads eight bytes without
    // looking.
    if (raw.size() != 8)
        return QString();
    // The bytes 00 00 00 00 05 26 5C 00 are 86400000 ms, shown as "1970/01/02 00:00:00".
    const qint64 ms = qFromBigEndian<qint64>(reinterpret_cast<const uchar *>(raw.constData()));
    return QDateTime::fromMSecsSinceEpoch(ms, Qt::UTC).toString(QStringLiteral("yyyy/MM/dd hh:mm:ss"));
}

// Shows the time in whatever zone the value itself carries, unlike shotTimeText(), which is always
// in UTC. An invalid time gives an empty text.
QString ReportWriter::timeText(const QDateTime &time)
{
    return time.toString(QStringLiteral("yyyy/MM/dd hh:mm:ss"));
}

QString ReportWriter::valueWithUnit(const QString &value, const QString &unitText)
{
    // The two-argument arg() replaces both places in one pass, so a "%2" inside the value is not
    // taken for a placeholder. An empty value still leaves the space before the unit.
    return QStringLiteral("%1 %2").arg(value, unitText);
}

// ---------------------------------------------------------------------------
// PDF

bool ReportWriter::writePdf(const QString &path, const ReportData &data, const ReportFamily &family,
                            QString *errorString)
{
    AtomicFileWriter file(path);
    // Set before open(), ahead of any step that could replace the target.
    file.keepReplacedInTrash();
    if (!file.open())
        return fail(errorString, file.errorString());
    {
        // The inner block ends the lifetime of the painter and the writer before commit(), so
        // nothing can write to the device any more when the file is put in place.
        QPdfWriter writer(file.device());
        // Resolution, page size and margins come before begin() and before PdfReport reads the
        // width and height. With zero page margins these cover the full sheet, and Margin and
        // TopMargin alone keep the content off the edges.
        writer.setResolution(Resolution);
        writer.setPageSize(QPageSize(QPageSize::A4));
        writer.setPageMargins(QMarginsF(0, 0, 0, 0));
        writer.setTitle(data.modelName + QLatin1Char(' ') + tr("报告"));
        QPainter painter;
        if (!painter.begin(&writer))
            return fail(errorString, file.errorString());
        painter.setRenderHint(QPainter::Antialiasing);
        PdfReport(painter, writer, data, family).draw();
        // end() writes the closing part of the PDF, so its failure counts as a failed report just
        // like a failed begin().
        if (!painter.end())
            return fail(errorString, file.errorString());
    }
    if (!file.commit())
        return fail(errorString, file.errorString());
    return true;
}

// ---------------------------------------------------------------------------
// Word

int ReportWriter::writeWord(const QString &path, const ReportData &data, const ReportFamily &family,
                            const WordPictures &pictures)
{
    // Owned here so that each of the early returns below releases it.
    std::unique_ptr<WordApplication> app(new WordApplication);
    if (!WordExportUtil::OpenNewWordObject(app.get()))
        return -1;
    DocxDocument *document = WordExportUtil::CreateDocObject(app.get());
    if (!document)
        return -1;

    WordExportUtil::insertTitle(app.get(), data.modelName + QLatin1Char(' ') + tr("报告"), WordCentre, 16);

    // One row of nine cells, of which three are filled: logo, company name, and the user in the
    // last one. A table is finished with endTable() before the next title or picture is inserted.
    DocxDocument::Table *table = WordExportUtil::createTable(app.get(), 1, 9, false, QStringList());
    if (!table)
        return -1;
    WordExportUtil::setCellPicture(table, 0, 0, data.logoPath, 24, 24, WordLeft);
    WordExportUtil::setCellText(table, 0, 1, data.companyName, WordLeft);
    WordExportUtil::setCellText(table, 0, 8, tr("使用人") + QLatin1Char(':') + data.userName, WordRight);
    WordExportUtil::cellMargin(table, 0, 0, 1, 4);
    WordExportUtil::cellMargin(table, 0, 0, 2, 5);
    WordExportUtil::endTable(app.get());

    // Heading and two-column table in one step, for the device and the image block. Each row must
    // hold a label and a value, as both are read by index. False means that no table could be
    // made, and the export is given up.
    auto labelTable = [&](const QString &title, const QVector<QStringList> &rows) {
        WordExportUtil::insertTitle(app.get(), title, WordLeft, 10);
        DocxDocument::Table *t = WordExportUtil::createTable(app.get(), rows.size(), 2, true, QStringList());
        if (!t)
            return false;
        for (int r = 0; r < rows.size(); ++r) {
            WordExportUtil::setCellText(t, r, 0, rows.at(r).at(0), WordLeft);
            WordExportUtil::setCellText(t, r, 1, rows.at(r).at(1), WordLeft);
        }
        WordExportUtil::endTable(app.get());
        return true;
    };

    const QVector<QStringList> device = {
        {tr("文件名称"), data.fileName},
        {tr("红外分辨率"), data.irSizeText},
        {tr("拍摄时间"), shotTimeText(data.shotTimeRaw)},
        {tr("导出时间"), timeText(data.exportTime)},
    };
    if (!labelTable(tr("设备信息"), device))
        return -1;

    QVector<QStringList> image = {
        {tr("中心点"), data.centreText},
        {tr("高温点"), data.maxText},
        {tr("低温点"), data.minText},
        {tr("发射率"), QString::number(double(data.emissivity), 'g', 6)},
        {tr("二维码"), data.qrCode},
    };
    if (family.wordAmbientRows(data.devType)) {
        image.append({tr("环境温度"), data.ambientText});
        image.append({tr("湿度"), data.humidity});
    }
    if (!labelTable(tr("图像讯息"), image))
        return -1;

    WordExportUtil::insertTitle(app.get(), tr("图片"), WordLeft, 10);
    table = WordExportUtil::createTable(app.get(), 1, data.thermalOnly ? 1 : 2, true, QStringList());
    if (!table)
        return -1;
    // a picture not written for this export leaves its cell blank
    const int pw = data.wordPictureSize.width(), ph = data.wordPictureSize.height();
    // The column index must match the number of columns created above: a thermal-only report has
    // one cell, so column 1 exists only in the other branch.
    if (data.thermalOnly) {
        if (!pictures.thermal.isEmpty())
            WordExportUtil::setCellPicture(table, 0, 0, pictures.thermal, pw, ph, WordCentre);
    } else {
        if (!pictures.thermal.isEmpty())
            WordExportUtil::setCellPicture(table, 0, 0, pictures.thermal, pw, ph, WordLeft);
        if (!pictures.visible.isEmpty())
            WordExportUtil::setCellPicture(table, 0, 1, pictures.visible, pw, ph, WordLeft);
    }
    WordExportUtil::endTable(app.get());

    WordExportUtil::insertTitle(app.get(), tr("备注"), WordLeft, 10);
    table = WordExportUtil::createTable(app.get(), 1, 1, true, QStringList());
    if (!table)
        return -1;
    WordExportUtil::setCellText(table, 0, 0, data.notes, WordLeft);
    WordExportUtil::endTable(app.get());

    // Placed after the notes and ahead of the measurement tables, the same sequence as in the PDF,
    // where it opens the second page.
    if (!pictures.reportPicture.isEmpty())
        WordExportUtil::insertPicture(app.get(), pictures.reportPicture, 0, 0);

    if (!data.tools.isEmpty()) {
        WordExportUtil::insertTitle(app.get(), tr("测温讯息"), WordLeft, 10);
        const QStringList header = {tr("名称"), tr("类型"), tr("最大值"), tr("最小值"), tr("平均值")};
        // One row more than there are tools, as the header takes row 0. With three tools the table
        // has four rows and the last tool goes to row 3, hence r + 1 below.
        table = WordExportUtil::createTable(app.get(), data.tools.size() + 1, 5, true, header);
        if (!table)
            return -1;
        for (int r = 0; r < data.tools.size(); ++r) {
            const ToolItemInfo &tool = data.tools.at(r);
            const QStringList cells = {tool.name, toolKindText(tool.name), valueWithUnit(tool.maxText, data.unitText),
                                       valueWithUnit(tool.minText, data.unitText),
                                       valueWithUnit(tool.avgText, data.unitText)};
            for (int k = 0; k < cells.size(); ++k)
                WordExportUtil::setCellText(table, r + 1, k, cells.at(k), WordLeft);
        }
        WordExportUtil::endTable(app.get());
    }

    if (!data.differences.isEmpty()) {
        WordExportUtil::insertTitle(app.get(), tr("测温对比"), WordLeft, 10);
        const QStringList header = {tr("名称"), tr("最大值"), tr("最小值"), tr("平均值")};
        table = WordExportUtil::createTable(app.get(), data.differences.size() + 1, 4, true, header);
        if (!table)
            return -1;
        // The same rounding as in the PDF's comparison table; change both together or the two
        // reports will show different values.
        auto number = [](const QString &text) { return QString::number(double(text.toFloat()), 'f', 1); };
        for (int r = 0; r < data.differences.size(); ++r) {
            const ToolItemInfo &d = data.differences.at(r);
            const QStringList cells = {d.name, valueWithUnit(number(d.maxText), data.unitText),
                                       valueWithUnit(number(d.minText), data.unitText),
                                       valueWithUnit(number(d.avgText), data.unitText)};
            for (int k = 0; k < cells.size(); ++k)
                WordExportUtil::setCellText(table, r + 1, k, cells.at(k), WordLeft);
        }
        WordExportUtil::endTable(app.get());
    }

    // written whole beside the target; a file it replaces goes to the trash
    const QByteArray bytes = document->toDocx();
    // The target is touched only here, after the whole document has been built in memory, so none
    // of the returns above can have changed it.
    if (bytes.isEmpty() || path.isEmpty() || !AtomicFileWriter::writeExport(path, bytes))
        return -1;
    return 1;
}

// ---------------------------------------------------------------------------
// CSV

QByteArray ReportWriter::csvBytes(const QVector<float> &frame, const QSize &size)
{
    QByteArray out;
    const int w = size.width(), h = size.height();
    // The product is taken in 64 bits, as 65536 by 65536 would overflow an int. An empty result is
    // the sign of a mismatch that writeCsv() relies on: a valid frame has at least one value and
    // so is never empty text.
    if (w <= 0 || h <= 0 || qint64(w) * h != frame.size())
        return out;
    // Seven bytes hold a value such as "1234.5" with its comma. This is only an estimate to avoid
    // repeated growth; longer values still fit.
    out.reserve(frame.size() * 7);
    for (int row = 0; row < h; ++row) {
        const float *line = frame.constData() + qint64(row) * w;
        for (int column = 0; column < w; ++column) {
            // QString::number() ignores the locale and writes a point, so the decimal sign can't
            // be mistaken for the separator. A row of 21.04 and 22.5 becomes "21.0,22.5," and a
            // line feed.
            out += QString::number(double(line[column]), 'f', 1).toLatin1();
            out += ',';
        }
        out += '\n';
    }
    return out;
}

bool ReportWriter::writeCsv(const QString &path, const QVector<float> &frame, const QSize &size,
                            QString *errorString)
{
    const QByteArray bytes = csvBytes(frame, size);
    // Checked before any file is opened, so a bad frame leaves the target alone.
    if (bytes.isEmpty())
        return fail(errorString, QStringLiteral("no temperature frame"));
    return AtomicFileWriter::writeExport(path, bytes, errorString);
}
