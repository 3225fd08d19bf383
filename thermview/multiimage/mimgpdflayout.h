#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>
#include <QStringList>
#include <QVector>

class QFontMetrics;
class QFontMetricsF;
struct MImgReportSources;
class QPdfWriter;

// Page geometry of the multi-image PDF report: an A4 page at 72 dots per
// inch without margins, so that one device pixel is one point.
namespace MImgPdfLayout {

constexpr int Resolution = 72;
constexpr int ChartLeft = 17;
constexpr int ChartHeight = 488;

// Sets up a writer as the report does.
void setUp(QPdfWriter *writer);
// The page's width and height in device pixels, as setUp gives them.
QSize pageSize();
// The rectangle the chart is drawn into: (ChartLeft, top, W - 34, ChartHeight).
inline QSize chartTarget(const QSize &page)
{
    return QSize(page.width() - 2 * ChartLeft, ChartHeight);
}
// The legend's entries (names of the shown targets, in order) flow left to
// right, each at least a column of 130 wide and as wide as its name needs in
// metrics (the legend's 10-pixel font on the report's page), and wrap where
// the page of width W ends. Returns each entry's marker x and row.
QVector<QPoint> legendPlaces(const QFontMetrics &metrics, const QStringList &names, int W);
// The legend band's height for those places.
int legendHeight(const QVector<QPoint> &places);
// The same for the names on the report's own page (GUI thread or a task).
int legendHeight(const QStringList &names);

// The statistics table: its column titles, and the widths of its columns
// (target, maximum, minimum, mean) for the texts of its rows (the titles
// first), in metrics (the table's 14-pixel font on the report's page) on a
// page of width W, or on the report's own page.
constexpr int TableColumns = 4;
QStringList tableTitles();
// The table's texts for the report of src: the titles, then a row per shown
// target (name, maximum, minimum, mean in the report's unit).
QVector<QStringList> tableTexts(const MImgReportSources &src);
QVector<int> tableColumns(const QFontMetricsF &metrics, const QVector<QStringList> &rows, int W);
QVector<int> tableColumns(const QVector<QStringList> &rows);

// Where the chart goes below a legend band of legendHeight: the page's width
// less the margins, ChartHeight high or what is left of the first page when
// that is less; where too little is left it starts the next page.
struct ChartPlace
{
    QRect rect;
    bool nextPage = false;
};
ChartPlace chartPlace(const QSize &page, int legendHeight);

// The size the chart is laid out at for the PDF, whatever the window's: its
// place on the page at 7/5 of its points, so that the chart's 14-pixel
// labels come out at 10 points, as the legend's names do.
inline QSize chartRenderSize(const ChartPlace &place)
{
    return place.rect.size() * 7 / 5;
}
// The side of the square chart picture (legend above, chart below) that
// the Word report and the chart export write, in pixels.
constexpr int ChartPictureSide = 800;

} // namespace MImgPdfLayout
