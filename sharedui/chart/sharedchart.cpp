// The widget kit's charts on Qt Charts: the line tool's temperature profile
// (profilechartport.h).
#include "profilechartport.h"

#include <QtCharts/QChart>
#include <QtCharts/QChartView>
#include <QtCharts/QLineSeries>
#include <QtCharts/QScatterSeries>
#include <QtCharts/QValueAxis>

#include <QFontMetrics>
#include <QResizeEvent>

using namespace QtCharts;

namespace {
constexpr qreal kMarkSize = 6.0;
// room Qt Charts keeps on either side of an axis's number (a few pixels more
// than its own padding, so a number never touches the next)
constexpr int LabelPadding = 4;
}

// The values along the line as a red curve, with the first maximum and the
// first minimum marked. Keys go to the parent.
class KivChartWidget : public QChartView, public ProfileChartPort
{
    Q_OBJECT

public:
    explicit KivChartWidget(QWidget *parent);

    QWidget *widget() override { return this; }
    void setContent(const ProfileChartContent &content) override;

protected:
    void keyPressEvent(QKeyEvent *event) override { QWidget::keyPressEvent(event); }
    void resizeEvent(QResizeEvent *event) override;

private:
    void fitXTicks();

    int m_xTicks = 0;   // the ticks the content asks for
    QLineSeries *m_curve = nullptr;
    QScatterSeries *m_minMark = nullptr;
    QScatterSeries *m_maxMark = nullptr;
    QValueAxis *m_axisX = nullptr;
    QValueAxis *m_axisY = nullptr;
};

KivChartWidget::KivChartWidget(QWidget *parent)
    : QChartView(parent)
{
    setRenderHint(QPainter::Antialiasing, true);
    setFrameShape(QFrame::NoFrame);
    setBackgroundBrush(Qt::white);

    auto *chart = new QChart;
    chart->legend()->hide();
    chart->setMargins(QMargins(0, 0, 0, 0));
    chart->setBackgroundRoundness(0);
    chart->setBackgroundBrush(Qt::white);
    chart->setBackgroundPen(Qt::NoPen);

    m_curve = new QLineSeries(chart);
    m_curve->setPen(QPen(Qt::red, 2));
    m_minMark = new QScatterSeries(chart);
    m_maxMark = new QScatterSeries(chart);
    for (QScatterSeries *mark : {m_minMark, m_maxMark}) {
        mark->setMarkerShape(QScatterSeries::MarkerShapeCircle);
        mark->setMarkerSize(kMarkSize);
        mark->setBrush(Qt::red);
        mark->setPen(QPen(Qt::black, 2));
    }
    // Added in drawing order: the maximum lies on top of the minimum.
    chart->addSeries(m_curve);
    chart->addSeries(m_minMark);
    chart->addSeries(m_maxMark);

    QFont font = chart->font();
    font.setPixelSize(12);
    m_axisX = new QValueAxis(chart);
    m_axisX->setLabelFormat(QStringLiteral("%d"));
    m_axisY = new QValueAxis(chart);
    m_axisY->setLabelFormat(QStringLiteral("%.1f"));
    for (QValueAxis *axis : {m_axisX, m_axisY}) {
        axis->setLabelsFont(font);
        axis->setLabelsColor(Qt::black);
        axis->setLinePen(QPen(Qt::black, 1));
        axis->setGridLineVisible(false);
    }
    chart->addAxis(m_axisX, Qt::AlignBottom);
    chart->addAxis(m_axisY, Qt::AlignLeft);
    for (QXYSeries *series : {static_cast<QXYSeries *>(m_curve), static_cast<QXYSeries *>(m_minMark),
                              static_cast<QXYSeries *>(m_maxMark)}) {
        series->attachAxis(m_axisX);
        series->attachAxis(m_axisY);
    }
    // The view's own default chart is not deleted by setChart.
    QChart *defaultChart = this->chart();
    setChart(chart);
    delete defaultChart;
}

void KivChartWidget::setContent(const ProfileChartContent &content)
{
    m_axisX->setVisible(content.shown);
    m_axisY->setVisible(content.shown);
    if (!content.shown) {
        m_curve->clear();
        m_minMark->clear();
        m_maxMark->clear();
        update();
        return;
    }
    m_axisX->setRange(content.xStart, content.xEnd);
    m_xTicks = content.xTicks;
    fitXTicks();
    m_axisY->setRange(content.yBottom, content.yTop);
    m_axisY->setTickCount(content.yTicks);
    m_curve->replace(content.curve);
    m_minMark->replace(content.minMark);
    m_maxMark->replace(content.maxMark);
    update();
}

void KivChartWidget::resizeEvent(QResizeEvent *event)
{
    QChartView::resizeEvent(event);
    fitXTicks();
}

// A long line's numbers (three digits and more) do not fit between the
// content's ticks in a narrow panel, and Qt Charts would cut every one to
// "1...". Where they do not fit, every other tick goes, as long as the
// remaining ones still fall on the content's steps and so end at xEnd.
void KivChartWidget::fitXTicks()
{
    int ticks = m_xTicks;
    if (ticks < 2)
        return;
    const QFontMetrics metrics(m_axisX->labelsFont());
    const int label = metrics.horizontalAdvance(QString::number(qRound(m_axisX->max())));
    // Qt Charts gives each number of a horizontal axis the plot's width
    // shared among all ticks, less a padding on either side
    const qreal plot = chart()->plotArea().width() > 0 ? chart()->plotArea().width() : width();
    const auto fits = [&](int count) { return label + 2 * LabelPadding <= plot / count; };
    while (ticks > 2 && (ticks - 1) % 2 == 0 && !fits(ticks))
        ticks = (ticks - 1) / 2 + 1;
    if (m_axisX->tickCount() != ticks)
        m_axisX->setTickCount(ticks);
}

namespace {
ProfileChartPort *newProfileChart(QWidget *parent)
{
    return new KivChartWidget(parent);
}
} // namespace

extern "C" Q_DECL_EXPORT const ChartModuleApi *sharedchart_api()
{
    static const ChartModuleApi api{&newProfileChart};
    return &api;
}

#include "sharedchart.moc"
