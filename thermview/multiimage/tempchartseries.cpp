#include "tempchartseries.h"

#include <QPaintEngine>
#include <QPainter>

#include <cmath>

namespace {

// A marker is laid out as the chart library lays out its scatter points:
// the circle's box is placed by half its size with the pen, so its centre
// sits half a pen width above and left of the point.
QRectF markerRect(const QPointF &point, qreal size, qreal penWidth)
{
    const qreal half = (size + penWidth) / 2.0;
    return QRectF(point.x() - half, point.y() - half, size, size);
}

constexpr int MarkerImageMargin = 2;
constexpr int Steps = TempChartSeries::MarkerSteps;

} // namespace

TempChartSeries::TempChartSeries(QGraphicsItem *parent)
    : QGraphicsItem(parent)
{
    setZValue(ZValue);
    setAcceptedMouseButtons(Qt::NoButton);
}

TempChartSeries::~TempChartSeries() = default;

void TempChartSeries::setSegments(const QVector<Segment> &segments)
{
    m_segments = segments;
    mapPoints();
    update();
}

void TempChartSeries::setDomain(const QRectF &plot, double xMin, double xMax, double yMin, double yMax)
{
    if (plot == m_plot && xMin == m_xMin && xMax == m_xMax && yMin == m_yMin && yMax == m_yMax)
        return;
    prepareGeometryChange();
    m_plot = plot;
    m_xMin = xMin;
    m_xMax = xMax;
    m_yMin = yMin;
    m_yMax = yMax;
    mapPoints();
    update();
}

void TempChartSeries::mapPoints()
{
    m_mapped.resize(m_segments.size());
    const bool valid = m_xMax > m_xMin && m_yMax > m_yMin;
    const qreal deltaX = valid ? m_plot.width() / (m_xMax - m_xMin) : 0.0;
    const qreal deltaY = valid ? m_plot.height() / (m_yMax - m_yMin) : 0.0;
    const qreal height = m_plot.height();
    for (int k = 0; k < m_segments.size(); ++k) {
        const QVector<QPointF> &points = m_segments.at(k).points;
        QVector<QPointF> &mapped = m_mapped[k];
        mapped.resize(points.size());
        for (int i = 0; i < points.size(); ++i)
            mapped[i] = QPointF((points.at(i).x() - m_xMin) * deltaX, (points.at(i).y() - m_yMin) * -deltaY + height);
    }
}

QRectF TempChartSeries::boundingRect() const
{
    // the markers and line ends may reach past the plot by a marker and a
    // pen; never past the chart, whose size the view's own size follows
    const QRectF reach = m_plot.adjusted(-12, -12, 12, 12);
    return parentItem() ? reach & parentItem()->boundingRect() : reach;
}

TempChartSeries::MarkerImages &TempChartSeries::markerImages(const Segment &segment)
{
    MarkerImages &set = m_markerImages[segment.markerBrush.color().rgba()];
    if (set.pen != segment.markerPen || set.size != segment.markerSize) {
        set = MarkerImages();
        set.pen = segment.markerPen;
        set.size = segment.markerSize;
    }
    return set;
}

const QImage &TempChartSeries::markerImage(MarkerImages &set, const Segment &segment, int stepX, int stepY)
{
    QImage &image = set.images[Steps * stepY + stepX];
    if (!image.isNull())
        return image;
    const int side = int(std::ceil(segment.markerSize + segment.markerPen.widthF())) + 2 * MarkerImageMargin;
    image = QImage(side, side, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(segment.markerPen);
    painter.setBrush(segment.markerBrush);
    painter.drawEllipse(QRectF(MarkerImageMargin + qreal(stepX) / Steps, MarkerImageMargin + qreal(stepY) / Steps,
                               segment.markerSize, segment.markerSize));
    painter.end();
    return image;
}

void TempChartSeries::paint(QPainter *painter, const QStyleOptionGraphicsItem *, QWidget *)
{
    if (m_plot.isEmpty())
        return;
    painter->save();
    painter->translate(m_plot.topLeft());
    const QRectF clip(QPointF(0, 0), m_plot.size());
    const QTransform device = painter->deviceTransform();
    const bool copyMarkers = painter->paintEngine() && painter->paintEngine()->type() == QPaintEngine::Raster
                             && device.type() <= QTransform::TxTranslate;
    for (int k = 0; k < m_segments.size(); ++k) {
        const Segment &segment = m_segments.at(k);
        const QVector<QPointF> &points = m_mapped.at(k);
        // the line strokes one by one and clipped to the plot, as the chart
        // library draws a solid line
        painter->setClipRect(clip);
        painter->setPen(segment.linePen);
        painter->setBrush(Qt::NoBrush);
        for (int i = 1; i < points.size(); ++i)
            painter->drawLine(points.at(i - 1), points.at(i));
        painter->setClipping(false);

        const qreal penWidth = segment.markerPen.widthF();
        if (copyMarkers) {
            MarkerImages &set = markerImages(segment);
            for (const QPointF &point : points) {
                const QPointF at = device.map(markerRect(point, segment.markerSize, penWidth).topLeft());
                int x = int(std::floor(at.x()));
                int y = int(std::floor(at.y()));
                int stepX = int(std::lround((at.x() - x) * Steps));
                int stepY = int(std::lround((at.y() - y) * Steps));
                if (stepX == Steps) {
                    ++x;
                    stepX = 0;
                }
                if (stepY == Steps) {
                    ++y;
                    stepY = 0;
                }
                const QImage &image = markerImage(set, segment, stepX, stepY);
                painter->drawImage(QPointF(x - MarkerImageMargin - device.dx(), y - MarkerImageMargin - device.dy()),
                                   image);
            }
        } else {
            painter->setPen(segment.markerPen);
            painter->setBrush(segment.markerBrush);
            for (const QPointF &point : points)
                painter->drawEllipse(markerRect(point, segment.markerSize, penWidth));
        }
    }
    painter->restore();
}
