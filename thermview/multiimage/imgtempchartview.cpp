#include "imgtempchartview.h"

#include "chartops.h"

#include "mimgmanager.h"
#include "mimgvocabulary.h"
#include "tempcallout.h"
#include "tempchartaxes.h"
#include "tempchartseries.h"

#include <cf.h>
#include <cu.h>

#include <QEvent>
#include <QGraphicsLayout>
#include <QGraphicsLineItem>
#include <QMouseEvent>
#include <QPaintEngine>
#include <QPainter>
#include <runtimemodule.h>

#include <QtCharts/QCategoryAxis>
#include <QtCharts/QChart>
#include <QtCharts/QLineSeries>
#include <QtCharts/QScatterSeries>
#include <QtCharts/QValueAxis>

#include <cmath>

QT_CHARTS_USE_NAMESPACE

namespace {

constexpr int MoveIntervalMs = 50;

// Round to the nearest integer, halves upward.
int chartRoundHalfUp(double v)
{
    return int(std::floor(v + 0.5));
}

} // namespace

const MultiImageChartOps *multiImageChartOps()
{
    using Entry = const MultiImageChartOps *(*)();
    // resolve() loads the module once and remembers a failure.
    auto entry = reinterpret_cast<Entry>(RuntimeModule::resolve(THERMVIEW_CHARTS_MODULE, "thermviewcharts_ops"));
    return entry ? entry() : nullptr;
}

ImgTempChartView::ImgTempChartView(QWidget *parent)
    : QGraphicsView(parent)
    , m_showFlags(TargetCount, true)
{
    setScene(new QGraphicsScene(this));
    setDragMode(QGraphicsView::NoDrag);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setCursor(Qt::PointingHandCursor);
    setRenderHint(QPainter::Antialiasing);
    // Every rebuild moves most of the plot: one rectangle around what
    // changed (the plot, on a sort) is repainted whole, which costs less than
    // the segments' region and leaves the axes' margins alone; the view
    // fills its own background, so the page's panels under it are not
    // painted first.
    setViewportUpdateMode(QGraphicsView::BoundingRectViewportUpdate);
    viewport()->setAttribute(Qt::WA_OpaquePaintEvent);
    m_lastMove.start();

    m_ops = multiImageChartOps();
    if (!m_ops)
        return;   // drawBackground() says that the chart cannot be shown
    m_chart = m_ops->newChart();   // its background is painted by drawBackground()
    scene()->addItem(m_chart);

    // The chart library's axes hold the ranges, ticks, categories and title
    // but take no part in the chart: laying out their labels and title (a
    // text document each, made again whenever the tick count changes, even
    // while hidden) cost more than the rest of a rebuild. They are added
    // once for the theme's pens, colours and fonts, which the axes item
    // takes, and taken out again; two items of our own draw the axes and
    // the series and set the plot area.
    MultiImageChartOps::AxisLook look;
    m_ops->newAxes(m_chart, this, &m_xAxis, &m_yAxis, &look);
    m_axes = new TempChartAxes(m_chart);
    m_axes->setStyle(look.labelsFont, look.labelsColor, look.titleFont, look.titleColor, look.linePen,
                     look.gridLinePen);
    m_series = new TempChartSeries(m_chart);

    m_hoverLine = new QGraphicsLineItem(m_chart);
    QPen dotted(QColor(150, 150, 150), 2, Qt::DotLine);
    m_hoverLine->setPen(dotted);
    m_hoverLine->setZValue(10);
    setMouseTracking(true);
    m_callout = new TempCallout(m_chart);
    m_callout->hide();
    m_hoverLine->hide();
}

ImgTempChartView::~ImgTempChartView() = default;

QString ImgTempChartView::tempAxisTitle() const
{
    return tr("温度( %1 )").arg(*CF::GRTE_UnitTemp());
}

void ImgTempChartView::setSegmentCount(int count)
{
    while (m_lineList.size() > count) {
        delete m_lineList.takeLast();
        delete m_markerList.takeLast();
        m_segmentTargets.removeLast();
    }
    while (m_lineList.size() < count) {
        // a segment's points and look; drawn by m_series, not by the chart
        QLineSeries *line = nullptr;
        QScatterSeries *marker = nullptr;
        m_ops->newSegment(m_chart, &line, &marker);
        m_lineList.append(line);
        m_markerList.append(marker);
        m_segmentTargets.append(-1);   // colours are set below
    }
}

void ImgTempChartView::updateChart(int sortType)
{
    if (!m_chart)
        return;
    const QVector<QVector<QPointF>> &series = gMImgManager.chartSeries(sortType);
    const sw_temp_units unit = CU::TempuintStrToEnum(*CF::GRTE_UnitTemp());
    double low = 1000.0;
    double high = -1000.0;

    struct Segment
    {
        int target;
        QVector<QPointF> points;
    };
    QVector<Segment> segments;
    for (int i = 0; i < TargetCount && i < series.size(); ++i) {
        if (!m_showFlags.at(i))
            continue;
        QVector<QPointF> run;
        for (const QPointF &p : series.at(i)) {
            if (float(p.y()) == SImgInfo::AbsentValue) {
                if (!run.isEmpty())
                    segments.append({i, run});
                run.clear();
                continue;
            }
            const double v = CU::TempconverC2Fk(float(p.y()), unit);
            run.append(QPointF(p.x(), v));
            low = qMin(low, v);
            high = qMax(high, v);
        }
        if (!run.isEmpty())
            segments.append({i, run});
    }

    if (low > high) {
        // nothing plotted: a fixed range rather than the inverted empty one
        m_rangeMin = EmptyRangeMin;
        m_rangeMax = EmptyRangeMax;
    } else {
        m_rangeMin = std::trunc((low * 0.5 - 1.0) * 2.0);
        m_rangeMax = std::trunc((high * 0.5 + 1.0) * 2.0);
    }
    const int n = gMImgManager.imgCount();

    setSegmentCount(segments.size());
    QVector<TempChartSeries::Segment> drawn(segments.size());
    for (int k = 0; k < segments.size(); ++k) {
        const Segment &segment = segments.at(k);
        QLineSeries *line = m_lineList.at(k);
        QScatterSeries *marker = m_markerList.at(k);
        if (m_segmentTargets.at(k) != segment.target) {
            m_ops->setSegmentColor(line, marker, mimgChartColors.value(segment.target));
            m_segmentTargets[k] = segment.target;
        }
        const MultiImageChartOps::SegmentLook given = m_ops->setSegmentPoints(line, marker, segment.points);
        TempChartSeries::Segment &look = drawn[k];
        look.linePen = given.linePen;
        look.markerPen = given.markerPen;
        look.markerBrush = given.markerBrush;
        look.markerSize = given.markerSize;
        look.points = segment.points;
    }
    m_series->setSegments(drawn);

    // image axis: -1 .. n with the labels 1 .. n at 0 .. n - 1
    if (n != m_imageCount || m_ops->categoryCount(m_xAxis) != n) {
        m_ops->setImageLabels(m_xAxis, n);
        m_imageCount = n;
    }
    if (m_ops->axisMin(m_xAxis) != -1 || m_ops->axisMax(m_xAxis) != n)
        m_ops->setAxisRange(m_xAxis, -1, n);
    if (m_ops->axisMin(m_yAxis) != m_rangeMin || m_ops->axisMax(m_yAxis) != m_rangeMax) {
        setRoundTicks();
        m_ops->setAxisRange(m_yAxis, m_rangeMin, m_rangeMax);
    }
    const QString title = tempAxisTitle();
    if (m_ops->axisTitle(m_yAxis) != title)
        m_ops->setAxisTitle(m_yAxis, title);
    arrangeAxes();

    m_callout->setSortType(sortType);
    m_chart->show();
}

QRectF ImgTempChartView::chartContentRect() const
{
    // the chart's rectangle less the layout's margins (where the chart
    // library puts its background) and the chart's own margins (none)
    qreal left = 0, top = 0, right = 0, bottom = 0;
    if (m_chart->layout())
        m_chart->layout()->getContentsMargins(&left, &top, &right, &bottom);
    const QMargins margins = m_ops->margins(m_chart);
    return m_chart->mapRectToScene(QRectF(QPointF(0, 0), m_chart->size()))
        .adjusted(left + margins.left(), top + margins.top(), -right - margins.right(), -bottom - margins.bottom());
}

void ImgTempChartView::arrangeAxes()
{
    const MultiImageChartOps::Ticks ticks = m_ops->ticks(m_yAxis);
    m_axes->setTempScale(m_ops->axisMin(m_yAxis), m_ops->axisMax(m_yAxis), ticks.anchor, ticks.interval, ticks.format);
    m_axes->setTitle(m_ops->axisTitle(m_yAxis));
    m_axes->setImageCount(m_imageCount);
    const QRectF plot = m_axes->arrange(chartContentRect());
    if (plot.isValid() && plot != m_ops->plotArea(m_chart))
        m_ops->setPlotArea(m_chart, plot);
    m_series->setDomain(plot, m_ops->axisMin(m_xAxis), m_ops->axisMax(m_xAxis), m_ops->axisMin(m_yAxis),
                        m_ops->axisMax(m_yAxis));
}

void ImgTempChartView::ensureLayout() const
{
    if (m_chart && m_chart->layout())
        m_chart->layout()->activate();
}

void ImgTempChartView::setRoundTicks()
{
    // about six labels on whole steps of 1, 2 or 5 times a power of ten
    const double rough = (m_rangeMax - m_rangeMin) / 6.0;
    const double power = std::pow(10.0, std::floor(std::log10(rough)));
    double step = power;
    for (double factor : {2.0, 5.0, 10.0})
        if (rough > step)
            step = power * factor;
    const double anchor = std::ceil(m_rangeMin / step) * step;
    const QString format = step < 1.0 ? QStringLiteral("%.1f") : QStringLiteral("%.0f");
    MultiImageChartOps::Ticks ticks;
    ticks.dynamic = true;
    ticks.anchor = anchor;
    ticks.interval = step;
    ticks.format = format;
    m_ops->setTicks(m_yAxis, ticks);
}

void ImgTempChartView::updateTempAxis()
{
    if (!m_chart)
        return;
    m_ops->setAxisRange(m_yAxis, m_rangeMin, m_rangeMax);
    m_ops->setAxisTitle(m_yAxis, tempAxisTitle());
    arrangeAxes();
    m_chart->show();
}

void ImgTempChartView::hideHoverItems()
{
    if (!m_chart)
        return;
    m_callout->hide();
    m_hoverLine->hide();
}

void ImgTempChartView::showHoverItems()
{
    // Only after a hover: before it there is no image to point at.
    if (m_hoverIndex < 0 || !m_chart)
        return;
    m_callout->show();
    m_hoverLine->show();
}

void ImgTempChartView::hideChart()
{
    if (m_chart)
        m_chart->hide();
}

QPicture ImgTempChartView::chartPicture() const
{
    const bool calloutShown = m_callout && m_callout->isVisible();
    const bool lineShown = m_hoverLine && m_hoverLine->isVisible();
    const_cast<ImgTempChartView *>(this)->hideHoverItems();
    ensureLayout();
    QPicture picture;
    QPainter painter(&picture);
    const QRect source = viewport()->rect();
    // view-picture: the chart as the screen shows it, to compare with it
    const_cast<ImgTempChartView *>(this)->render(&painter, QRectF(QPointF(0, 0), QSizeF(source.size())), source);
    painter.end();
    picture.setBoundingRect(QRect(QPoint(0, 0), source.size()));
    if (m_chart) {
        m_callout->setVisible(calloutShown);
        m_hoverLine->setVisible(lineShown);
    }
    return picture;
}

void ImgTempChartView::renderChart(QPainter *painter, const QSize &size) const
{
    if (size.isEmpty())
        return;
    auto *self = const_cast<ImgTempChartView *>(this);
    const QRectF area(QPointF(0, 0), QSizeF(size));
    painter->save();
    if (!m_chart) {
        fillBackground(painter, area);
        painter->setPen(palette().color(QPalette::WindowText));
        painter->drawText(area, Qt::AlignCenter | Qt::TextWordWrap, tr("图表组件缺失，无法显示图表"));
        painter->restore();
        return;
    }
    const bool calloutShown = m_callout->isVisible();
    const bool lineShown = m_hoverLine->isVisible();
    self->hideHoverItems();
    const QSizeF shown = m_chart->size();
    m_chart->resize(QSizeF(size));
    ensureLayout();
    self->arrangeAxes();
    fillBackground(painter, area);
    scene()->render(painter, area, area, Qt::IgnoreAspectRatio);
    // back to the view's own layout
    m_chart->resize(shown);
    ensureLayout();
    self->arrangeAxes();
    m_callout->setVisible(calloutShown);
    m_hoverLine->setVisible(lineShown);
    painter->restore();
}

QPicture ImgTempChartView::chartPicture(const QSize &size) const
{
    QPicture picture;
    QPainter painter(&picture);
    renderChart(&painter, size);
    painter.end();
    picture.setBoundingRect(QRect(QPoint(0, 0), size));
    return picture;
}

void ImgTempChartView::setSerieShowFlag(qint8 flag, bool isShow)
{
    if (flag < 0 || flag >= TargetCount || m_showFlags.at(flag) == isShow)
        return;
    m_showFlags[flag] = isShow;
    if (m_callout)
        m_callout->setSerieShown(flag, isShow);
    m_shownCount += isShow ? 1 : -1;
}

void ImgTempChartView::setEnableAllShowFlag()
{
    m_showFlags.fill(true);
    m_shownCount = TargetCount;
    if (m_callout)
        m_callout->setAllShown();
}

void ImgTempChartView::setDisableAllShowFlag()
{
    m_showFlags.fill(false);
    m_shownCount = 0;
    if (m_callout) {
        m_callout->setAllHidden();
        m_callout->hide();
    }
}

QPointF ImgTempChartView::scenePosition(double x, double v) const
{
    if (!m_chart)
        return QPointF();
    ensureLayout();
    const QRectF plot = m_ops->plotArea(m_chart);
    const double xMin = -1.0, xMax = qMax(0, m_imageCount);
    const double px = plot.left() + (x - xMin) / (xMax - xMin) * plot.width();
    const double py = plot.bottom() - (v - m_rangeMin) / (m_rangeMax - m_rangeMin) * plot.height();
    return m_chart->mapToScene(QPointF(px, py));
}

QPointF ImgTempChartView::valueAt(const QPointF &scenePos) const
{
    if (!m_chart)
        return QPointF(-2, m_rangeMin - 1);
    ensureLayout();
    const QRectF plot = m_ops->plotArea(m_chart);
    const QPointF p = m_chart->mapFromScene(scenePos);
    if (plot.width() <= 0 || plot.height() <= 0)
        return QPointF(-2, m_rangeMin - 1);
    const double xMin = -1.0, xMax = qMax(0, m_imageCount);
    return QPointF(xMin + (p.x() - plot.left()) / plot.width() * (xMax - xMin),
                   m_rangeMin + (plot.bottom() - p.y()) / plot.height() * (m_rangeMax - m_rangeMin));
}

void ImgTempChartView::updatePlotEnds()
{
    m_plotBottom = int(scenePosition(0, m_rangeMin).y());
    m_plotTop = int(scenePosition(0, m_rangeMax).y());
}

void ImgTempChartView::mouseMoveEvent(QMouseEvent *event)
{
    if (m_lastMove.elapsed() < MoveIntervalMs)
        return;
    m_lastMove.restart();
    if (m_chart && m_chart->isVisible()) {
        updatePlotEnds();
        const QPointF value = valueAt(mapToScene(event->pos()));
        const int x = chartRoundHalfUp(value.x());
        const int v = chartRoundHalfUp(value.y());
        if (x >= 0 && x <= m_imageCount - 1 && v >= std::floor(m_rangeMin) && v <= std::ceil(m_rangeMax)) {
            const qreal px = scenePosition(x, v).x();
            m_hoverLine->setLine(px, m_plotBottom, px, m_plotTop);
            m_hoverLine->show();
            m_hoverIndex = x;
            m_hoverValue = v;
            m_callout->setAnchor(x, event->pos());
            m_callout->setZValue(11);
            if (m_shownCount > 0)
                m_callout->show();
        }
    }
    QGraphicsView::mouseMoveEvent(event);
}

void ImgTempChartView::resizeEvent(QResizeEvent *event)
{
    scene()->setSceneRect(QRectF(QPointF(0, 0), QSizeF(event->size())));
    if (!m_chart) {
        QGraphicsView::resizeEvent(event);
        return;
    }
    m_chart->resize(event->size());
    if (m_chart->layout())
        m_chart->layout()->activate();
    arrangeAxes();
    updatePlotEnds();
    if (m_hoverIndex >= 0) {
        const QPointF at = scenePosition(m_hoverIndex, m_hoverValue);
        m_hoverLine->setLine(at.x(), m_plotBottom, at.x(), m_plotTop);
        m_callout->setAnchor(m_hoverIndex, at);
        m_callout->setZValue(11);
    }
    QGraphicsView::resizeEvent(event);
}

namespace {

// A brush that paints one opaque colour everywhere as that colour: a plain
// brush, or a gradient whose stops all have the colour (the chart themes'
// backgrounds are such gradients). Filled as a plain colour it gives the
// same pixels, without working out the gradient at each one.
QBrush plainBrush(const QBrush &brush)
{
    const QGradient *gradient = brush.gradient();
    if (!gradient || gradient->stops().isEmpty())
        return brush;
    const QColor colour = gradient->stops().first().second;
    if (colour.alpha() != 255)
        return brush;
    for (const QGradientStop &stop : gradient->stops())
        if (stop.second != colour)
            return brush;
    return QBrush(colour);
}

} // namespace

void ImgTempChartView::fillBackground(QPainter *painter, const QRectF &rect) const
{
    // the view's background, and the chart's (hidden, so that an equal
    // colour is not filled twice) inside the chart's margins
    const QBrush view = plainBrush(viewport()->palette().brush(viewport()->backgroundRole()));
    painter->fillRect(rect, view);
    if (!m_chart)
        return;
    const QBrush chart = plainBrush(m_ops->backgroundBrush(m_chart));
    if (chart != view && m_chart->isVisible())
        painter->fillRect(rect & chartContentRect(), chart);
}

bool ImgTempChartView::drawBackdrop(QPainter *painter)
{
    // Only where the picture's pixels are what drawing would give: the
    // raster engine on the viewport itself (a recorded picture or a
    // printer draws afresh), no scaling, an opaque background under the
    // axes and nothing of the chart's own between them.
    QPaintEngine *engine = painter->paintEngine();
    if (painter->device() != viewport() || !engine || engine->type() != QPaintEngine::Raster || !m_chart
        || !m_chart->isVisible() || !m_axes->isVisible() || m_ops->plotAreaBackgroundVisible(m_chart)
        || !m_ops->title(m_chart).isEmpty())
        return false;
    const QTransform transform = painter->worldTransform();
    if (transform.type() > QTransform::TxTranslate || transform.dx() != std::round(transform.dx())
        || transform.dy() != std::round(transform.dy()))
        return false;
    const QBrush viewBrush = viewport()->palette().brush(viewport()->backgroundRole());
    if (!viewBrush.isOpaque())
        return false;
    QPaintDevice *target = engine->paintDevice();
    const QImage::Format format = target && target->devType() == QInternal::Image
                                      ? static_cast<QImage *>(target)->format()
                                      : QImage::Format_RGB32;

    BackdropKey key;
    key.axesGeneration = m_axes->generation();
    key.pixelRatio = painter->device()->devicePixelRatioF();
    key.size = viewport()->size() * key.pixelRatio;
    key.format = format;
    key.transform = transform;
    key.renderHints = int(painter->renderHints());
    key.viewBrush = viewBrush;
    key.chartBrush = m_ops->backgroundBrush(m_chart);
    key.content = chartContentRect();
    if (m_backdrop.isNull() || !(key == m_backdropKey)) {
        if (!(key == m_lastDirectKey)) {
            m_lastDirectKey = key;
            return false;
        }
        m_backdrop = QImage(key.size, format);
        m_backdrop.setDevicePixelRatio(key.pixelRatio);
        QPainter backdrop(&m_backdrop);
        backdrop.setRenderHints(painter->renderHints());
        backdrop.setWorldTransform(transform);
        fillBackground(&backdrop, mapToScene(viewport()->rect()).boundingRect());
        backdrop.setWorldTransform(m_axes->sceneTransform() * transform);
        m_axes->paintAxes(&backdrop);
        backdrop.end();
        m_backdropKey = key;
        ++m_backdropDraws;
    }
    painter->save();
    painter->setWorldTransform(QTransform());
    painter->drawImage(QPointF(0, 0), m_backdrop);
    painter->restore();
    return true;
}

void ImgTempChartView::drawBackground(QPainter *painter, const QRectF &rect)
{
    if (!m_chart) {
        fillBackground(painter, rect);
        painter->save();
        painter->setPen(palette().color(QPalette::WindowText));
        painter->drawText(mapToScene(viewport()->rect()).boundingRect(), Qt::AlignCenter | Qt::TextWordWrap,
                          tr("图表组件缺失，无法显示图表"));
        painter->restore();
        return;
    }
    const bool kept = drawBackdrop(painter);
    m_axes->setPaintSkipped(kept);
    if (!kept)
        fillBackground(painter, rect);
}

void ImgTempChartView::drawForeground(QPainter *painter, const QRectF &rect)
{
    if (m_axes)
        m_axes->setPaintSkipped(false);   // any other painting draws them
    QGraphicsView::drawForeground(painter, rect);
}

void ImgTempChartView::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange && m_chart) {
        m_ops->setAxisTitle(m_yAxis, tempAxisTitle());
        arrangeAxes();
    }
    QGraphicsView::changeEvent(event);
}
