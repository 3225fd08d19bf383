#pragma once

#include <QBrush>
#include <QElapsedTimer>
#include <QGraphicsView>
#include <QImage>
#include <QList>
#include <QPicture>
#include <QVector>

#include <QtCharts/QChartGlobal>

QT_CHARTS_BEGIN_NAMESPACE
class QCategoryAxis;
class QChart;
class QLineSeries;
class QScatterSeries;
class QValueAxis;
QT_CHARTS_END_NAMESPACE

class MultiImageChartOps;
class QGraphicsLineItem;
class TempCallout;
class TempChartAxes;
class TempChartSeries;

// The multi-image temperature chart: per measurement target a coloured
// line with round markers over the images in the page's order, values in
// the display unit; a run of present values is one line, an absent value
// leaves a gap. A vertical hover line and a callout follow the mouse.
//
// Data comes from gMImgManager at every updateChart. Each run segment of a
// shown target has a line series and a scatter series holding its points
// and look (lineList, markerList), kept between rebuilds and refilled. The
// chart library lays out and paints nothing but the background: its axes
// are hidden, and TempChartAxes and TempChartSeries draw the axes and the
// segments and fix the plot area, so that a rebuild costs about what the
// points and labels cost and a repaint about what the pixels cost.
//
// The chart library is reached through its module (chartops.h), loaded with
// the first view. Without the module the view makes no chart, says so in
// its place, and its chart accessors give null.
class ImgTempChartView : public QGraphicsView
{
    Q_OBJECT
public:
    static constexpr int TargetCount = 35;
    // The temperature axis when nothing is plotted (display unit).
    static constexpr double EmptyRangeMin = 0.0;
    static constexpr double EmptyRangeMax = 50.0;

    explicit ImgTempChartView(QWidget *parent = nullptr);
    ~ImgTempChartView() override;

    // Rebuilds series and axes from the store in the order of sortType
    // (0 by name, 1 by date) and shows the chart.
    void updateChart(int sortType);
    // The temperature axis again with the stored range and the current unit
    // in its title; shows the chart.
    void updateTempAxis();
    QVector<bool> serieShowFlags() const { return m_showFlags; }
    void hideHoverItems();
    void showHoverItems();
    void hideChart();
    // Lays the chart out now if a rebuild left its layout pending (it is
    // otherwise laid out with the next events).
    void ensureLayout() const;

    // The chart as shown (hover items hidden meanwhile), recorded for
    // drawing into a report page on any thread, and its size.
    QPicture chartPicture() const;
    // The chart laid out afresh at size, as a view of that size would show
    // it without its hover items, drawn into painter from its origin; the
    // view on the screen keeps its own layout. Reports draw the chart so,
    // at a size of their own, whatever the window's size.
    void renderChart(QPainter *painter, const QSize &size) const;
    // renderChart recorded for drawing on any thread; its bounding
    // rectangle is (0, 0, size).
    QPicture chartPicture(const QSize &size) const;

    QtCharts::QChart *chart() const { return m_chart; }
    QtCharts::QCategoryAxis *imageAxis() const { return m_xAxis; }
    QtCharts::QValueAxis *tempAxis() const { return m_yAxis; }
    const QList<QtCharts::QLineSeries *> &lineList() const { return m_lineList; }
    const QList<QtCharts::QScatterSeries *> &markerList() const { return m_markerList; }
    // The target (0..34) of each entry of lineList.
    const QVector<int> &segmentTargets() const { return m_segmentTargets; }
    TempCallout *callout() const { return m_callout; }
    // The items that draw the axes and the series.
    TempChartAxes *axesItem() const { return m_axes; }
    TempChartSeries *seriesItem() const { return m_series; }
    QGraphicsLineItem *hoverLine() const { return m_hoverLine; }
    double rangeMin() const { return m_rangeMin; }
    double rangeMax() const { return m_rangeMax; }
    int shownCount() const { return m_shownCount; }
    // How often the kept picture of the background and axes was drawn: a
    // sort draws only the series over it.
    int backdropDraws() const { return m_backdropDraws; }
    // Scene position of image x at temperature v, and the inverse.
    QPointF scenePosition(double x, double v) const;
    QPointF valueAt(const QPointF &scenePos) const;

public slots:
    void setSerieShowFlag(qint8 flag, bool isShow);
    void setEnableAllShowFlag();
    void setDisableAllShowFlag();

protected:
    void mouseMoveEvent(QMouseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void changeEvent(QEvent *event) override;
    void drawBackground(QPainter *painter, const QRectF &rect) override;
    void drawForeground(QPainter *painter, const QRectF &rect) override;

private:
    void updatePlotEnds();
    void setRoundTicks();
    // Hands the axes' state to the axes item, lays the chart out from it
    // and maps the series onto the new plot area.
    void arrangeAxes();
    QRectF chartContentRect() const;
    void setSegmentCount(int count);
    QString tempAxisTitle() const;
    void fillBackground(QPainter *painter, const QRectF &rect) const;
    // On screen, the background and the axes, which a sort leaves as they
    // are, come from one picture drawn again only when the axes' layout or
    // style, the size, the pixel ratio or the background changes. The first
    // paint after such a change draws directly (a unit change or a resize
    // would only pay for the copy); the picture is made when the same state
    // is painted a second time.
    bool drawBackdrop(QPainter *painter);

    const MultiImageChartOps *m_ops = nullptr;
    QtCharts::QChart *m_chart = nullptr;
    QtCharts::QCategoryAxis *m_xAxis = nullptr;
    QtCharts::QValueAxis *m_yAxis = nullptr;
    double m_rangeMin = EmptyRangeMin;
    double m_rangeMax = EmptyRangeMax;
    int m_imageCount = 0;
    QList<QtCharts::QLineSeries *> m_lineList;
    QList<QtCharts::QScatterSeries *> m_markerList;
    QVector<int> m_segmentTargets;
    QVector<bool> m_showFlags;
    int m_shownCount = TargetCount;
    QGraphicsLineItem *m_hoverLine = nullptr;
    TempCallout *m_callout = nullptr;
    TempChartAxes *m_axes = nullptr;
    TempChartSeries *m_series = nullptr;
    int m_plotBottom = 0;
    int m_plotTop = 0;
    int m_hoverIndex = -1;
    int m_hoverValue = 0;
    QElapsedTimer m_lastMove;

    struct BackdropKey
    {
        quint64 axesGeneration = 0;
        QSize size;
        qreal pixelRatio = 0.0;
        QImage::Format format = QImage::Format_Invalid;
        QTransform transform;
        int renderHints = 0;
        QBrush viewBrush;
        QBrush chartBrush;
        QRectF content;
        bool operator==(const BackdropKey &o) const
        {
            return axesGeneration == o.axesGeneration && size == o.size && pixelRatio == o.pixelRatio
                   && format == o.format && transform == o.transform && renderHints == o.renderHints
                   && viewBrush == o.viewBrush && chartBrush == o.chartBrush && content == o.content;
        }
    };
    QImage m_backdrop;
    BackdropKey m_backdropKey;
    BackdropKey m_lastDirectKey;   // the state last drawn without the picture
    int m_backdropDraws = 0;
};
