#include "kivchartwidget.h"

#include <QtCharts/QChart>
#include <QtCharts/QLineSeries>
#include <QtCharts/QScatterSeries>
#include <QtCharts/QValueAxis>

#include <cmath>

using namespace QtCharts;

namespace {
constexpr qreal kMarkSize = 6.0;
}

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
    rebuild();
}

void KivChartWidget::setUnit(sw_temp_units unit)
{
    m_scale.setUnit(unit);
}

void KivChartWidget::setTemperatures(const QVector<float> &celsius)
{
    if (m_scale.setTemperatures(celsius))
        rebuild();
}

void KivChartWidget::clearChart()
{
    m_scale.clear();
    rebuild();
}

void KivChartWidget::rebuild()
{
    const bool shown = !m_scale.isEmpty();
    m_axisX->setVisible(shown);
    m_axisY->setVisible(shown);
    if (!shown) {
        m_curve->clear();
        m_minMark->clear();
        m_maxMark->clear();
        update();
        return;
    }
    m_axisX->setRange(m_scale.xStart(), m_scale.xEnd());
    m_axisX->setTickCount(m_scale.xTicks());
    m_axisY->setRange(m_scale.yBottom(), m_scale.yTop());
    m_axisY->setTickCount(m_scale.yTicks());

    // A value that is not a number leaves a gap in the data; the curve joins
    // its neighbours.
    QVector<QPointF> points;
    const QVector<float> &values = m_scale.values();
    points.reserve(values.size());
    for (int k = 0; k < values.size(); ++k) {
        if (std::isfinite(values.at(k)))
            points.append(QPointF(k + 1, values.at(k)));
    }
    m_curve->replace(points);
    m_minMark->replace(m_scale.minPoint());
    m_maxMark->replace(m_scale.maxPoint());
    update();
}

void KivChartWidget::keyPressEvent(QKeyEvent *event)
{
    QWidget::keyPressEvent(event);
}
