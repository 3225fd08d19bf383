// The multi-image PDF report: a page frame on every page, the header with
#include "pictureops.h"
#include "filedoor.h"
// logo, company, user and date, the statistics (legend, chart, table of the
// shown targets), the note and a grid of the analysed pictures.

#include "mimgpdflayout.h"
#include "mimgpdfreport.h"
#include "mimgvocabulary.h"

#include "atomicfilewriter.h"
#include "cu.h"
#include "reportcells.h"

#include <QFile>
#include <QBuffer>
#include <QDebug>
#include <QFileInfo>
#include <QFont>
#include <QFontMetrics>
#include <QFontMetricsF>
#include <QImageReader>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QTextLayout>
#include <QtGlobal>

#include <numeric>

// The resources of a static library are registered by hand (at global
// scope, where the registration function is declared).
static void initResources()
{
    // A static local is initialised once even when several threads arrive together, so each report
    // can call this. It has to run before the built-in logo is read.
    static const bool done = [] {
        Q_INIT_RESOURCE(mimgreports);
        return true;
    }();
    Q_UNUSED(done);
}

namespace {

const char BuiltinLogo[] = ":/img/logo/logo.ico";
// the legend's names
QFont legendFont()
{
    // Measuring and drawing both take the legend's font from here; with different fonts the
    // computed places would not fit the names drawn.
    QFont font(QStringLiteral("PingFang SC"));
    font.setPixelSize(10);
    return font;
}
constexpr int TitleBand = 40;
constexpr int RowHeight = 35;
constexpr int BottomGap = 10;
constexpr int CellWidth = 270;
constexpr int CellHeight = 203;
// The height of a picture cell plus a gap of 10 to the row below.
constexpr int CellStep = 213;
// the statistics table's text size and the room either side of a cell's text
constexpr int TablePixels = 14;
constexpr int TablePad = 3;

QFont tableFont()
{
    QFont font(QStringLiteral("PingFang SC"));
    font.setPixelSize(TablePixels);
    return font;
}

// By content, not by the name's suffix (the built-in logo is a PNG).
QImage readPicture(const QString &path)
{
    // Returns a null image when the file cannot be opened or decoded. The reader gets the open
    // file, not its path.
    QFile file;
    if (!FileDoor::openRegular(file, path))
        return QImage();
    QImageReader reader(&file);
    reader.setDecideFormatFromContent(true);
    return reader.read();
}

} // namespace

namespace MImgPdfLayout {

// Points as the unit and 72 dots per inch make an A4 page 595 by 842 device pixels. The fixed
// coordinates below count on this, so each writer has to pass through here before it is measured
// or drawn on.
void setUp(QPdfWriter *writer)
{
    writer->setResolution(Resolution);
    writer->setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(0, 0, 0, 0),
                                      QPageLayout::Point, QMarginsF(0, 0, 0, 0)));
    writer->setPageMargins(QMarginsF(0, 0, 0, 0));
}

QSize pageSize()
{
    // Nothing is drawn: the writer exists only to be asked for its size, and it needs a device to
    // write to.
    QBuffer sink;
    sink.open(QIODevice::WriteOnly);
    QPdfWriter writer(&sink);
    setUp(&writer);
    return QSize(writer.width(), writer.height());
}

QVector<QPoint> legendPlaces(const QFontMetrics &metrics, const QStringList &names, int W)
{
    QVector<QPoint> places(names.size());
    int x = 39;
    int rows = 0;
    for (int k = 0; k < names.size(); ++k) {
        // 30 for the marker and its gap before the name, 10 after it.
        const int width = qMax(130, 30 + metrics.horizontalAdvance(names.at(k)) + 10);
        // An entry at the start of a row is placed however wide it is, so an overlong name cannot
        // cause an endless run of empty rows. On a page 595 wide, entries of 130 sit at 39, 169,
        // 299 and 429; a fifth would end at 689, past 585, and opens row 1 at 39.
        if (x > 39 && x + qMin(width, W - 49) > W - 10) {
            x = 39;
            ++rows;
        }
        places[k] = QPoint(x, rows);
        x += width;
    }
    return places;
}

int legendHeight(const QVector<QPoint> &places)
{
    // The last entry is in the lowest row, so its row number gives the height: one row makes 36,
    // two make 62. Without entries a strip of 10 remains.
    return places.isEmpty() ? 10 : places.last().y() * 26 + 36;
}

int legendHeight(const QStringList &names)
{
    QBuffer sink;
    sink.open(QIODevice::WriteOnly);
    QPdfWriter writer(&sink);
    setUp(&writer);
    // A painter on a throwaway PDF yields the same font metrics as the real report, so the height
    // found here agrees with the band statistics() draws.
    QPainter painter(&writer);
    painter.setFont(legendFont());
    const int height = legendHeight(legendPlaces(painter.fontMetrics(), names, writer.width()));
    painter.end();
    return height;
}

QVector<int> tableColumns(const QFontMetricsF &metrics, const QVector<QStringList> &rows, int W)
{
    // The width handed over is rounded down to a multiple of the column count: on a page 595 wide,
    // 561 becomes 4 * 140 = 560.
    return ReportCells::columnWidths(metrics, rows, TableColumns, TableColumns * ((W - 2 * ChartLeft) / TableColumns),
                                     TablePad);
}

QVector<int> tableColumns(const QVector<QStringList> &rows)
{
    // Measured on a throwaway PDF set up like the report's, so that the widths match those
    // statistics() works out on the real page.
    QBuffer sink;
    sink.open(QIODevice::WriteOnly);
    QPdfWriter writer(&sink);
    setUp(&writer);
    QPainter painter(&writer);
    painter.setFont(tableFont());
    const QVector<int> columns = tableColumns(QFontMetricsF(painter.font(), &writer), rows, writer.width());
    painter.end();
    return columns;
}

QVector<QStringList> tableTexts(const MImgReportSources &src)
{
    const sw_temp_units unit = CU::TempuintStrToEnum(src.unitText);
    QVector<QStringList> rows{tableTitles()};
    // The same filter as PdfReport::shownTargets, in the same order: statistics() relies on row k
    // + 1 here belonging to its target k.
    for (int j = 0; j < MImgManager::SeriesCount && j < src.serieShowFlags.size(); ++j) {
        if (!src.serieShowFlags.at(j))
            continue;
        // A target beyond the end of keyInfos gets a default ChartKeyInfo, whose starting values
        // leave all three cells at mimgNoReading.
        const ChartKeyInfo info = src.keyInfos.value(j);
        QStringList cells = {j < src.chartKeyNames.size() ? src.chartKeyNames.at(j) : mimgChartKeyNames.value(j),
                             mimgNoReading, mimgNoReading, mimgNoReading};
        if (info.maxTemp != -10000.0f)
            cells[1] = CU::TempconverC2FkToStrUint(info.maxTemp, unit);
        if (info.minTemp != 10000.0f)
            cells[2] = CU::TempconverC2FkToStrUint(info.minTemp, unit);
        if (info.count != 0)
            cells[3] = CU::TempconverC2FkToStrUint(info.avgTemp, unit);
        rows << cells;
    }
    return rows;
}

QStringList tableTitles()
{
    return {QObject::tr("测温目标"), QObject::tr("最大值"), QObject::tr("最小值"), QObject::tr("平均值")};
}

ChartPlace chartPlace(const QSize &page, int legendHeight)
{
    // a chart squeezed below this would say little: it starts the next page
    constexpr int SmallestHeight = 240;
    constexpr int NextPageTop = 50;
    ChartPlace place;
    // 152 is where the legend band starts, the same number that draw() and statistics() use.
    const int top = 152 + legendHeight;
    const int room = page.height() - BottomGap - top;
    const int width = page.width() - 2 * ChartLeft;
    // On a page 842 high, a legend of one row (36) leaves 842 - 10 - 188 = 644, so the chart gets
    // its full 488. Eight rows (218) leave 462 and the chart shrinks to that; seventeen (452)
    // leave 228, and it moves to the next page.
    if (room >= SmallestHeight) {
        place.rect = QRect(ChartLeft, top, width, qMin(int(ChartHeight), room));
    } else {
        place.rect = QRect(ChartLeft, NextPageTop, width, ChartHeight);
        place.nextPage = true;
    }
    return place;
}

} // namespace MImgPdfLayout

namespace {

// Draws one report from top to bottom. Each section takes the y where it may start, opens new
// pages itself and returns the y below it for the next one. Painter, writer and sources are held
// by reference and have to outlive the object.
class PdfReport
{
public:
    PdfReport(QPainter &painter, QPdfWriter &writer, const MImgReportSources &src)
        : p(painter)
        , writer(writer)
        , src(src)
    {
        // Read once, so the writer must already have been through setUp.
        W = writer.width();
        H = writer.height();
        unit = CU::TempuintStrToEnum(src.unitText);
    }

    void draw()
    {
        frame(18);
        header();
        // The header takes a fixed height. Without shown targets the statistics are skipped and
        // the next section moves up to here.
        int y = 152;
        const QVector<int> shown = shownTargets();
        if (!shown.isEmpty())
            y = statistics(shown);
        y += 10;
        if (!src.note.isEmpty())
            y = note(y);
        images(y);
    }

private:
    void setFont(int pixels)
    {
        QFont font(QStringLiteral("PingFang SC"));
        font.setPixelSize(pixels);
        p.setFont(font);
    }

    void text(const QRect &r, int flags, const QString &s)
    {
        // Set on each call because the legend switches the pen off for its markers, and text drawn
        // without a pen would not show.
        p.setPen(Qt::black);
        p.drawText(r, flags, s);
    }

    // The frame leaves its title font on the painter, so whoever draws text after a page change
    // has to set a font again.
    void newPage(int titlePixels)
    {
        writer.newPage();
        frame(titlePixels);
    }

    // Grey page with a white title band and the centred title.
    void frame(int titlePixels)
    {
        p.fillRect(QRect(0, 0, W, H), QColor(245, 245, 245));
        p.fillRect(QRect(0, 0, W, TitleBand), Qt::white);
        setFont(titlePixels);
        text(QRect(0, 0, W, TitleBand), Qt::AlignCenter, QObject::tr("报告"));
    }

    void header()
    {
        p.fillRect(QRect(0, 50, W, 64), Qt::white);
        QImage logo;
        const QFileInfo logoFile(src.logoPath);
        if (!src.logoPath.isEmpty() && logoFile.exists() && logoFile.isFile())
            logo = readPicture(src.logoPath);
        // a logo file that is there but holds no picture falls back too
        if (logo.isNull())
            logo = readPicture(QLatin1String(BuiltinLogo));
        // fitted into its square, so that a logo that is not square keeps
        // its proportions
        if (!logo.isNull()) {
            // The picture is centred in a 40 by 40 square at (17, 55): a logo of 80 by 40 becomes
            // 40 by 20 and is drawn at (17, 65).
            const QSize fitted = logo.size().scaled(40, 40, Qt::KeepAspectRatio);
            p.drawImage(QRect(17 + (40 - fitted.width()) / 2, 55 + (40 - fitted.height()) / 2, fitted.width(),
                              fitted.height()),
                        logo);
        }

        setFont(12);
        // On a page 595 wide this is 211, so the company's field ends at 297, short of the user's
        // at 331.
        const int w2 = (W - 172) / 2;
        const int left = Qt::AlignLeft | Qt::AlignVCenter;
        text(QRect(86, 67, w2, 16), left, QObject::tr("公司名称") + QLatin1Char(':') + src.companyName);
        text(QRect(331, 67, w2, 16), left, QObject::tr("用户名称") + QLatin1Char(':') + src.userName);
        text(QRect(86, 91, w2, 16), left,
             QObject::tr("日期") + QLatin1Char(':') + src.exportTime.toString(QStringLiteral("yyyy/MM/dd hh:mm:ss")));
        setFont(16);
        text(QRect(17, 124, 300, 17), left, QObject::tr("统计数据"));
        setFont(10);
    }

    QVector<int> shownTargets() const
    {
        QVector<int> shown;
        for (int j = 0; j < MImgManager::SeriesCount && j < src.serieShowFlags.size(); ++j)
            if (src.serieShowFlags.at(j))
                shown << j;
        return shown;
    }

    QString targetName(int j) const
    {
        // A name given with the report wins over the built-in one; tableTexts chooses the same
        // way, so legend and table agree.
        return j < src.chartKeyNames.size() ? src.chartKeyNames.at(j) : mimgChartKeyNames.value(j);
    }

    QColor targetColor(int j) const
    {
        return j < src.chartColors.size() ? src.chartColors.at(j) : mimgChartColors.value(j, Qt::black);
    }

    QSizeF chartSourceSize() const
    {
        // The size whose proportions the chart keeps: the view's if there is one, otherwise the
        // image's. It is empty when neither has a size, and statistics() then leaves the chart
        // out.
        return src.chartViewSize.isEmpty() ? QSizeF(src.chartImage.size()) : QSizeF(src.chartViewSize);
    }

    // Legend, chart and table; returns the bottom of the table.
    int statistics(const QVector<int> &shown)
    {
        const int n = shown.size();
        p.setFont(legendFont());
        // no name is cut, whatever its language
        QStringList names;
        for (const int j : shown)
            names << targetName(j);
        const QVector<QPoint> places = MImgPdfLayout::legendPlaces(p.fontMetrics(), names, W);
        // Computed from the places just found, so the white band covers exactly the rows the
        // entries are about to use.
        const int L = MImgPdfLayout::legendHeight(places);
        p.fillRect(QRect(0, 152, W, L), Qt::white);
        p.setRenderHint(QPainter::Antialiasing);
        for (int k = 0; k < n; ++k) {
            const int j = shown.at(k);
            const int left = places.at(k).x();
            const int top = places.at(k).y() * 26;
            text(QRect(left + 30, top + 157, W - 10 - (left + 30), 26), Qt::AlignLeft | Qt::AlignVCenter,
                 targetName(j));
            p.setPen(Qt::NoPen);
            p.setBrush(targetColor(j));
            p.drawRoundedRect(QRectF(left, top + 168, 26, 4), 2, 2, Qt::AbsoluteSize);
            p.drawEllipse(QPointF(left + 13, top + 170), 4, 4);
        }
        // The markers left their own colour behind; this puts back the white brush that write()
        // started with.
        p.setBrush(Qt::white);

        // Where the table goes when there is no chart; a chart moves it further down.
        int y = 152 + L + 10;
        const QSizeF source = chartSourceSize();
        if (!source.isEmpty()) {
            const MImgPdfLayout::ChartPlace place = MImgPdfLayout::chartPlace(QSize(W, H), L);
            // The chart's rectangle is already meant for the new page, so the page has to change
            // before anything is filled.
            if (place.nextPage)
                newPage(18);
            // the band follows the chart's proportions, as high as its place
            // at most
            const int band =
                int(source.scaled(QSizeF(W, place.rect.height()), Qt::KeepAspectRatio).height());
            // For a source of 800 by 400 and a place 488 high on a page 595 wide, the band is 297
            // high. It spans the whole page while the chart stays within the margins.
            p.fillRect(QRect(0, place.rect.top(), W, band), Qt::white);
            chart(QRectF(place.rect), source);
            y = place.rect.top() + band + 10;
        }

        // the columns as wide as their texts need, the header's and every
        // shown row's
        const QVector<QStringList> texts = MImgPdfLayout::tableTexts(src);
        p.setFont(tableFont());
        // Set before the first tableHeader call: the header and all rows take their column widths
        // from this member, on later pages too.
        columns = MImgPdfLayout::tableColumns(QFontMetricsF(p.font(), &writer), texts, W);
        tableWidth = std::accumulate(columns.cbegin(), columns.cend(), 0);
        // a header that leaves no room for one row below it starts the
        // table on the next page, so that no row runs off a page
        int limit = qMin(n, (H - BottomGap - y - RowHeight) / RowHeight);
        if (y + 2 * RowHeight > H - BottomGap) {
            newPage(18);
            y = 50;
            // On a fresh page the header takes 50 to 85, and (842 - 95) / 35 = 21 rows end at 820.
            // So 35 rows after a first page with 8 are split into 8, 21 and 6.
            limit = qMin(n, (H - 95) / RowHeight);
        }
        y = tableHeader(y);
        int drawn = 0;
        for (int k = 0; k < n; ++k) {
            row(y, texts.at(k + 1));
            ++drawn;
            y += RowHeight;
            // The second condition keeps a full page at the end of the table from being followed
            // by one that holds only a header.
            if (drawn == limit && k + 1 < n) {
                newPage(18);
                y = tableHeader(50);
                limit = qMin(n, (H - 95) / RowHeight);
                drawn = 0;
            }
        }
        return y;
    }

    // The chart scaled by one factor into target, anchored at its top left
    // and clipped to it.
    void chart(const QRectF &target, const QSizeF &source)
    {
        // Clip, pen, brush, font and render hints changed for the chart are undone by the restore
        // at the end, whatever renderChart does to them.
        p.save();
        p.setClipRect(target);
        // the chart starts from a fresh painter's pen, brush and font, as
        // a recording of it does
        p.setPen(QPen());
        p.setBrush(Qt::NoBrush);
        p.setFont(QFont());
        if (src.renderChart) {
            src.renderChart(&p, target);
        } else if (!src.chartImage.isNull()) {
            // The smaller of the two ratios, so that neither side of the source outgrows the
            // target.
            const qreal f = qMin(target.width() / source.width(), target.height() / source.height());
            const QSizeF drawn(src.chartImage.width() * f, src.chartImage.height() * f);
            p.setRenderHint(QPainter::SmoothPixmapTransform);
            p.drawImage(QRectF(target.topLeft(), drawn), src.chartImage);
        }
        p.restore();
    }

    int tableHeader(int y)
    {
        // Grey behind the whole header, which is why its texts are drawn with filled off.
        p.fillRect(QRect(17, y, tableWidth, RowHeight), QColor(224, 224, 224));
        cellTexts(y, MImgPdfLayout::tableTitles(), false);
        return y + RowHeight;
    }

    // A row's texts, each centred in its cell within the cell's padding;
    // filled: on white cells.
    void cellTexts(int y, const QStringList &cells, bool filled)
    {
        p.setFont(tableFont());
        // Metrics for the PDF's own device, as used for the column widths; screen metrics could
        // judge the fit of a text differently.
        const QFontMetricsF metrics(p.font(), &writer);
        int x = 17;
        for (int i = 0; i < columns.size() && i < cells.size(); ++i) {
            const QRect cell(x, y, columns.at(i), RowHeight);
            if (filled)
                p.fillRect(cell, Qt::white);
            const QRect room = cell.adjusted(TablePad, 0, -TablePad, 0);
            // ReportCells::textFlags picks the flags from the room left once the padding is taken
            // off both sides.
            text(room, ReportCells::textFlags(metrics, cells.at(i), room.width(), Qt::AlignCenter), cells.at(i));
            x += columns.at(i);
        }
    }

    void row(int y, const QStringList &cells) { cellTexts(y, cells, true); }

    int note(int y)
    {
        // Heading (35), box (148) and a gap of 10 have to fit together, so that the heading is
        // never parted from its box. On a page 842 high the note stays on the page down to y 649.
        if (y + 193 > H) {
            newPage(18);
            y = 50;
        }
        setFont(16);
        text(QRect(17, y, W - 34, RowHeight), Qt::AlignLeft | Qt::AlignVCenter, QObject::tr("备注"));
        const QRect box(17, y + RowHeight, W - 34, 148);
        p.fillRect(box, Qt::white);
        setFont(14);
        noteText(box.adjusted(6, 6, -6, -6));
        return y + RowHeight + 148;
    }

    // The note word-wrapped from the top left of inner, as many whole lines
    // as fit: what does not fit is left out, not hidden under a clip where
    // the PDF would still carry it.
    void noteText(const QRect &inner)
    {
        QString wrapped = src.note;
        // The pairs go first: replaced one character at a time, each would give two line breaks.
        wrapped.replace(QLatin1String("\r\n"), QStringLiteral("\n"));
        wrapped.replace(QLatin1Char('\r'), QLatin1Char('\n'));
        // QTextLayout lays out a single paragraph and breaks it at a line separator, not at a
        // newline.
        wrapped.replace(QLatin1Char('\n'), QChar::LineSeparator);
        QTextLayout layout(wrapped, p.font(), p.device());
        QTextOption option(Qt::AlignLeft);
        option.setWrapMode(QTextOption::WordWrap);
        layout.setTextOption(option);
        // The lines refer to the layout, so they may only be drawn while it exists.
        QVector<QTextLine> shown;
        qreal height = 0;
        layout.beginLayout();
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
            line.setLineWidth(inner.width());
            // The box leaves 136 of height inside its padding. The first line that would pass that
            // ends the layout, and it is not added to shown.
            if (height + line.height() > inner.height())
                break;
            line.setPosition(QPointF(0, height));
            height += line.height();
            shown << line;
        }
        layout.endLayout();
        p.setPen(Qt::black);
        for (const QTextLine &line : shown)
            line.draw(&p, inner.topLeft());
    }

    void images(int y)
    {
        setFont(16);
        y += 10;
        // Asked before the heading is drawn, so that the heading has at least one row of pictures
        // below it on its page.
        if (y + 305 > H) {
            newPage(18);
            // The new page's frame left its 18-pixel title font set.
            setFont(16);
            y = 50;
        }
        text(QRect(17, y, 300, RowHeight), Qt::AlignLeft | Qt::AlignVCenter, QObject::tr("图像"));
        y += RowHeight;
        p.setRenderHint(QPainter::SmoothPixmapTransform);
        // Two pictures to a row: even ones at x 17, odd ones at x 307 on a page 595 wide. Only an
        // even one after the first moves y down, so a pair stays on one page.
        for (int j = 0; j < src.filePaths.size(); ++j) {
            int x = 17;
            if (j % 2)
                x = W / 2 + 10;
            else if (j > 0)
                y += CellStep;
            // A further page of 842 takes rows at 50, 263 and 476; a fourth at 689 would need 902,
            // so six pictures fit on it.
            if (y + CellStep > H) {
                newPage(16);
                y = 50;
            }
            QImage picture(src.filePaths.at(j));
            // a picture that does not load leaves its place empty
            if (picture.isNull())
                continue;
            p.fillRect(QRect(x, y, CellWidth, CellHeight), QColor(32, 33, 36));
            const QImage fitted = PictureOps::smoothScaled(picture, CellWidth, CellHeight, Qt::KeepAspectRatio);
            // Centred on the dark cell, whose edges show beside a picture of other proportions.
            p.drawImage(QRect(x + (CellWidth - fitted.width()) / 2, y + (CellHeight - fitted.height()) / 2,
                              fitted.width(), fitted.height()),
                        fitted);
        }
    }

    QPainter &p;
    QPdfWriter &writer;
    const MImgReportSources &src;
    int W = 0, H = 0;
    QVector<int> columns;   // the statistics table's column widths
    int tableWidth = 0;
    sw_temp_units unit;
};

} // namespace

// Returns false if painting cannot begin or end, or the file cannot be written. Painting failures
// return before path is touched.
bool MImgPdfReport::write(const QString &path, const MImgReportSources &src)
{
    initResources();
    // drawn in memory, then written whole through the atomic writer
    QByteArray bytes;
    {
        // In a block of their own, so that painter, writer and buffer are finished with bytes
        // before it is handed on.
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        QPdfWriter writer(&buffer);
        MImgPdfLayout::setUp(&writer);
        writer.setTitle(QObject::tr("报告"));
        QPainter painter;
        if (!painter.begin(&writer))
            return false;
        // The painter state that the sections start from.
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setBrush(Qt::white);
        PdfReport(painter, writer, src).draw();
        // Ending the painter completes the PDF in the buffer; before that, bytes holds only part
        // of a document.
        if (!painter.end())
            return false;
    }
    QString error;
    if (!AtomicFileWriter::writeExport(path, bytes, &error)) {
        qWarning() << "multi-image PDF not written:" << path << error;
        return false;
    }
    return true;
}
