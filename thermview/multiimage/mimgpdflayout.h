#pragma once

#include <QSize>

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

} // namespace MImgPdfLayout
