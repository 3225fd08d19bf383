// The multi-image chart's use of Qt Charts (multiimage/chartops.h).
#include "multiimage/chartops.h"

#include <QtCharts/QCategoryAxis>
#include <QtCharts/QChart>
#include <QtCharts/QLineSeries>
#include <QtCharts/QScatterSeries>
#include <QtCharts/QValueAxis>

QT_CHARTS_USE_NAMESPACE

namespace {

// The size is set in pixels, replacing any point size, so it does not follow the screen's
// resolution. Family and style stay those of base.
QFont pixelFont(const QFont &base, int pixels)
{
    QFont font = base;
    font.setPixelSize(pixels);
    return font;
}

// Has no data members and only const methods, so one shared object serves every chart. The state
// lives in the Qt Charts objects that callers receive here and pass back in.
class ChartOps final : public MultiImageChartOps
{
public:
    // The chart is returned without a parent, so the caller has to take ownership.
    QChart *newChart() const override
    {
        auto *chart = new QChart;
        chart->setFont(pixelFont(chart->font(), 14));
        chart->legend()->hide();
        chart->setMargins(QMargins(0, 0, 0, 0));
        chart->setBackgroundRoundness(0);
        chart->setDropShadowEnabled(false);
        chart->setBackgroundVisible(false);   // the view paints it
        return chart;
    }

    // Returns two axes that belong to owner and are not attached to the chart. They are added to
    // it only briefly, because the chart's theme gives an axis its fonts, colours and pens when it
    // is added. The look is read from the temperature axis alone.
    void newAxes(QChart *chart, QObject *owner, QCategoryAxis **imageAxis, QValueAxis **tempAxis,
                 AxisLook *look) const override
    {
        auto *x = new QCategoryAxis(chart);
        x->setLabelsPosition(QCategoryAxis::AxisLabelsPositionOnValue);
        x->setLabelsFont(pixelFont(chart->font(), 14));
        x->setGridLineVisible(false);
        // Category i ends at x = i. The first one ends at 0, so the axis has to start below that
        // for it to have any width.
        x->setStartValue(-1);
        x->setRange(-1, 0);
        auto *y = new QValueAxis(chart);
        y->setLabelsFont(pixelFont(chart->font(), 14));
        y->setTickType(QValueAxis::TicksDynamic);
        chart->addAxis(x, Qt::AlignBottom);
        chart->addAxis(y, Qt::AlignLeft);
        look->labelsFont = y->labelsFont();
        look->labelsColor = y->labelsBrush().color();
        look->titleFont = y->titleFont();
        look->titleColor = y->titleBrush().color();
        look->linePen = y->linePen();
        look->gridLinePen = y->gridLinePen();
        // Removing an axis hands its ownership back from the chart, so each needs a new parent
        // afterwards or nothing would delete it.
        chart->removeAxis(x);
        chart->removeAxis(y);
        x->setParent(owner);
        y->setParent(owner);
        *imageAxis = x;
        *tempAxis = y;
    }

    // The chart is only the parent here, which deletes both series with it; neither is added to it
    // as a series.
    void newSegment(QChart *chart, QLineSeries **line, QScatterSeries **marker) const override
    {
        *line = new QLineSeries(chart);
        auto *m = new QScatterSeries(chart);
        m->setMarkerShape(QScatterSeries::MarkerShapeCircle);
        m->setMarkerSize(10);
        m->setPen(QPen(Qt::black, 2));
        *marker = m;
    }

    void setSegmentColor(QLineSeries *line, QScatterSeries *marker, const QColor &color) const override
    {
        line->setPen(QPen(color, 2));
        // Changes the marker's fill only; the black outline set in newSegment() stays.
        marker->setColor(color);
    }

    SegmentLook setSegmentPoints(QLineSeries *line, QScatterSeries *marker,
                                 const QVector<QPointF> &points) const override
    {
        // replace() swaps the whole list in one step instead of signalling each point. Both series
        // get the same points, so a marker sits on each corner of the line.
        line->replace(points);
        marker->replace(points);
        SegmentLook look;
        look.linePen = line->pen();
        look.markerPen = marker->pen();
        look.markerBrush = marker->brush();
        look.markerSize = marker->markerSize();
        return look;
    }

    int categoryCount(QCategoryAxis *axis) const override { return axis->count(); }

    void setImageLabels(QCategoryAxis *axis, int n) const override
    {
        // The old labels must go first, since append() ignores a label that exists or an end value
        // not above the last one. With n = 3 the labels 1, 2 and 3 then stand at x = 0, 1 and 2;
        // with n = 0 none remain.
        for (const QString &label : axis->categoriesLabels())
            axis->remove(label);
        for (int i = 0; i < n; ++i)
            axis->append(QString::number(i + 1), i);
    }

    double axisMin(QValueAxis *axis) const override { return axis->min(); }
    double axisMax(QValueAxis *axis) const override { return axis->max(); }
    void setAxisRange(QValueAxis *axis, double min, double max) const override { axis->setRange(min, max); }
    QString axisTitle(QValueAxis *axis) const override { return axis->titleText(); }
    void setAxisTitle(QValueAxis *axis, const QString &title) const override { axis->setTitleText(title); }

    Ticks ticks(QValueAxis *axis) const override
    {
        Ticks t;
        t.dynamic = axis->tickType() == QValueAxis::TicksDynamic;
        t.anchor = axis->tickAnchor();
        t.interval = axis->tickInterval();
        t.format = axis->labelFormat();
        return t;
    }

    // Sets only what differs, so giving an axis the ticks it already has calls no setter. A value
    // from ticks() can be handed back unchanged to restore them.
    void setTicks(QValueAxis *axis, const Ticks &t) const override
    {
        const QValueAxis::TickType type = t.dynamic ? QValueAxis::TicksDynamic : QValueAxis::TicksFixed;
        if (axis->tickType() != type)
            axis->setTickType(type);
        if (axis->tickAnchor() != t.anchor)
            axis->setTickAnchor(t.anchor);
        if (axis->tickInterval() != t.interval)
            axis->setTickInterval(t.interval);
        if (axis->labelFormat() != t.format)
            axis->setLabelFormat(t.format);
    }

    QMargins margins(QChart *chart) const override { return chart->margins(); }
    QRectF plotArea(QChart *chart) const override { return chart->plotArea(); }
    void setPlotArea(QChart *chart, const QRectF &plot) const override { chart->setPlotArea(plot); }
    QBrush backgroundBrush(QChart *chart) const override { return chart->backgroundBrush(); }
    bool plotAreaBackgroundVisible(QChart *chart) const override { return chart->isPlotAreaBackgroundVisible(); }
    QString title(QChart *chart) const override { return chart->title(); }
};

} // namespace

// C linkage keeps the exported name unmangled, so it can be found by that name. The object is
// built on the first call and shared by all later ones; callers must not delete it.
extern "C" Q_DECL_EXPORT const MultiImageChartOps *thermviewcharts_ops()
{
    static const ChartOps ops;
    return &ops;
}
