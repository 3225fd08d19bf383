#pragma once

#include <QBrush>
#include <QColor>
#include <QFont>
#include <QMargins>
#include <QPen>
#include <QPointF>
#include <QRectF>
#include <QString>
#include <QVector>
#include <QtCharts/QChartGlobal>

QT_CHARTS_BEGIN_NAMESPACE
class QCategoryAxis;
class QChart;
class QLineSeries;
class QScatterSeries;
class QValueAxis;
QT_CHARTS_END_NAMESPACE

class QObject;

// What the multi-image chart asks of Qt Charts. The chart library lives in
// the chart module (module/), which the program loads with dlopen when the
// first chart is made (the multi-image page, built when first shown), so
// that the program starts without it. The chart's objects are made by the
// module and owned as Qt parents them; the view calls the library only
// through these operations or through the Qt Widgets classes they derive
// from. All on the GUI thread.
class MultiImageChartOps
{
public:
    // The temperature axis' look as the chart's theme set it.
    struct AxisLook
    {
        QFont labelsFont;
        QColor labelsColor;
        QFont titleFont;
        QColor titleColor;
        QPen linePen;
        QPen gridLinePen;
    };
    // The temperature axis' ticks: dynamic, from anchor every interval.
    struct Ticks
    {
        bool dynamic = false;
        double anchor = 0.0;
        double interval = 0.0;
        QString format;
    };
    // How a segment's line and markers are drawn.
    struct SegmentLook
    {
        QPen linePen;
        QPen markerPen;
        QBrush markerBrush;
        qreal markerSize = 0.0;
    };

    // A chart without legend, margins, rounding, shadow or background of its
    // own, in a 14-pixel font.
    virtual QtCharts::QChart *newChart() const = 0;
    // The image axis (labels on the values, no grid, -1 .. 0) and the
    // temperature axis (dynamic ticks), 14-pixel labels, styled by the chart's
    // theme and then taken out of the chart again; owner becomes their parent.
    virtual void newAxes(QtCharts::QChart *chart, QObject *owner, QtCharts::QCategoryAxis **imageAxis,
                         QtCharts::QValueAxis **tempAxis, AxisLook *look) const = 0;
    // A segment's line and markers (round, 10 pixels, black 2-pixel pen),
    // children of chart but not shown by it.
    virtual void newSegment(QtCharts::QChart *chart, QtCharts::QLineSeries **line,
                            QtCharts::QScatterSeries **marker) const = 0;
    virtual void setSegmentColor(QtCharts::QLineSeries *line, QtCharts::QScatterSeries *marker,
                                 const QColor &color) const = 0;
    // Gives both the points and returns how they are drawn.
    virtual SegmentLook setSegmentPoints(QtCharts::QLineSeries *line, QtCharts::QScatterSeries *marker,
                                         const QVector<QPointF> &points) const = 0;

    virtual int categoryCount(QtCharts::QCategoryAxis *axis) const = 0;
    // The labels "1" .. "n" at 0 .. n - 1, in place of those there were.
    virtual void setImageLabels(QtCharts::QCategoryAxis *axis, int n) const = 0;
    virtual double axisMin(QtCharts::QValueAxis *axis) const = 0;
    virtual double axisMax(QtCharts::QValueAxis *axis) const = 0;
    virtual void setAxisRange(QtCharts::QValueAxis *axis, double min, double max) const = 0;
    virtual QString axisTitle(QtCharts::QValueAxis *axis) const = 0;
    virtual void setAxisTitle(QtCharts::QValueAxis *axis, const QString &title) const = 0;
    virtual Ticks ticks(QtCharts::QValueAxis *axis) const = 0;
    // Sets only what differs.
    virtual void setTicks(QtCharts::QValueAxis *axis, const Ticks &ticks) const = 0;

    virtual QMargins margins(QtCharts::QChart *chart) const = 0;
    virtual QRectF plotArea(QtCharts::QChart *chart) const = 0;
    virtual void setPlotArea(QtCharts::QChart *chart, const QRectF &plot) const = 0;
    virtual QBrush backgroundBrush(QtCharts::QChart *chart) const = 0;
    virtual bool plotAreaBackgroundVisible(QtCharts::QChart *chart) const = 0;
    virtual QString title(QtCharts::QChart *chart) const = 0;

protected:
    ~MultiImageChartOps() = default;
};

#define THERMVIEW_CHARTS_MODULE "libthermviewcharts.so"

// The module's operations, loading it on first use; null when it cannot be
// loaded (the reason is logged once).
const MultiImageChartOps *multiImageChartOps();
