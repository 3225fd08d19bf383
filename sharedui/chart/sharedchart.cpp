// The widget kit's charts on Qt Charts: the line tool's temperature profile
// (profilechartport.h).
#include "profilechartport.h"

#include <QtCharts/QChart>
#include <QtCharts/QChartView>
#include <QtCharts/QLineSeries>
#include <QtCharts/QScatterSeries>
#include <QtCharts/QValueAxis>

using namespace QtCharts;

namespace {
constexpr qreal kMarkSize = 6.0;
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

private:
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
    m_axisX->setTickCount(content.xTicks);
    m_axisY->setRange(content.yBottom, content.yTop);
    m_axisY->setTickCount(content.yTicks);
    m_curve->replace(content.curve);
    m_minMark->replace(content.minMark);
    m_maxMark->replace(content.maxMark);
    update();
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
