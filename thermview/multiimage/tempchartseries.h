#pragma once

#include <QBrush>
#include <QGraphicsItem>
#include <QHash>
#include <QImage>
#include <QPen>
#include <QRectF>
#include <QVector>

// The lines and round markers of the multi-image chart, drawn by one item:
// per segment (a run of present values of one target) its line strokes,
// then its markers, segment after segment, as the chart library would draw
// a line series and a scatter series added in that order.
//
// Markers are the bulk of the drawing (twenty images times 35 targets).
// On a raster device without rotation or scaling each marker is one small
// picture made once per colour and eighth-of-a-pixel offset and then
// copied (no visible difference from drawing the circle there); on any
// other device (a recorded picture, a scaled report page) markers are
// drawn as shapes.
//
// A child of the chart at the series' stacking level. Coordinates are the
// chart's; points are in axis values and mapped onto the plot area.
class TempChartSeries : public QGraphicsItem
{
public:
    static constexpr qreal ZValue = 4.0;
    // marker positions are rounded to 1 / MarkerSteps of a pixel
    static constexpr int MarkerSteps = 8;

    struct Segment
    {
        QPen linePen;
        QPen markerPen;
        QBrush markerBrush;
        qreal markerSize = 10.0;
        QVector<QPointF> points;   // axis values
    };

    explicit TempChartSeries(QGraphicsItem *parent = nullptr);
    ~TempChartSeries() override;

    void setSegments(const QVector<Segment> &segments);
    // The plot area and the axis ranges it shows.
    void setDomain(const QRectF &plot, double xMin, double xMax, double yMin, double yMax);

    int segmentCount() const { return m_segments.size(); }
    const Segment &segment(int k) const { return m_segments.at(k); }
    // Where point i of segment k is drawn (chart coordinates).
    QPointF mappedPoint(int k, int i) const { return m_plot.topLeft() + m_mapped.at(k).at(i); }

    QRectF boundingRect() const override;
    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget) override;

private:
    void mapPoints();
    // The pictures of one marker style at each offset step.
    struct MarkerImages
    {
        QPen pen;
        qreal size = 0.0;
        // by MarkerSteps * stepY + stepX, each made when first needed
        QImage images[MarkerSteps * MarkerSteps];
    };
    const QImage &markerImage(MarkerImages &set, const Segment &segment, int stepX, int stepY);
    MarkerImages &markerImages(const Segment &segment);

    QVector<Segment> m_segments;
    QVector<QVector<QPointF>> m_mapped;   // relative to the plot's top left
    QRectF m_plot;
    double m_xMin = 0.0;
    double m_xMax = 1.0;
    double m_yMin = 0.0;
    double m_yMax = 1.0;
    QHash<QRgb, MarkerImages> m_markerImages;   // by fill colour
};
