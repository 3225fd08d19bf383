/*
 * Draws the temperatures along a measuring line as a filled area in a chart view laid over the
 * parent widget. AppendChart, called once by the constructor, builds the chart, both series, the
 * axes and the hidden view. After that setLineToolData refills the line series, whose points the
 * area series draws. Values arrive in Celsius and pass through toUnit, so the stored unit has to
 * be set before the data it should apply to.
 */
#include "linetoolchart.h"

#include <cu.h>

#include <QtCharts/QAreaSeries>
#include <QtCharts/QChart>
#include <QtCharts/QChartView>
#include <QtCharts/QLineSeries>
#include <QtCharts/QValueAxis>

#include <QVector>
#include <QWidget>

QT_CHARTS_USE_NAMESPACE

LineToolChart::LineToolChart(QWidget *parent)
    : QObject(parent)
{
    AppendChart(parent);
}

LineToolChart::~LineToolChart()
{
    m_lineSeries->clear();
    if (m_view) {
        m_view->close();
        m_view->deleteLater();
    }
}

void LineToolChart::AppendChart(QWidget *parent)
{
    m_chart = new QChart;
    m_chart->setFocusPolicy(Qt::NoFocus);
    m_chart->legend()->setAlignment(Qt::AlignBottom);
    m_chart->legend()->hide();
    m_chart->setAnimationOptions(QChart::NoAnimation);
    m_chart->setContentsMargins(0, 0, 0, 0);
    m_chart->setMargins(QMargins(0, 0, 0, 0));
    m_chart->setBackgroundBrush(QColor(150, 150, 150, 80));
    m_chart->setTitleBrush(Qt::white);

    m_lineSeries = new QLineSeries;
    // The line stays invisible because it only carries the points; the area series built on it
    // does the drawing.
    m_lineSeries->setVisible(false);
    m_lineSeries->setPointsVisible(false);
    m_areaSeries = new QAreaSeries(m_lineSeries);
    m_areaSeries->setBrush(QColor(0, 150, 0, 100));
    m_areaSeries->setPen(QColor(0, 0, 255));
    m_areaSeries->setPointsVisible(true);
    // Qt Charts accelerates only line and scatter series; for the area
    // series this is a no-op, so the chart also draws without OpenGL.
    m_areaSeries->setUseOpenGL(true);

    // This point exists only while the series and axes are being connected; the clear() further
    // down removes it, so the chart starts empty.
    m_lineSeries->append(1, 0);
    m_chart->addSeries(m_areaSeries);
    m_chart->addSeries(m_lineSeries);

    m_axisX = new QValueAxis;
    m_axisX->setLabelsColor(Qt::white);
    QFont font = m_axisX->labelsFont();
    font.setPointSize(5);
    m_axisX->setLabelsFont(font);
    m_axisX->setTickCount(7);
    m_axisX->setMinorTickCount(1);
    m_axisX->setLabelFormat(QStringLiteral("%d"));
    m_chart->addAxis(m_axisX, Qt::AlignTop);

    m_axisY = new QValueAxis;
    m_axisY->setLabelsColor(Qt::white);
    m_axisY->setLabelsFont(font);
    m_axisY->setLabelFormat(QStringLiteral("%.1f"));
    m_axisY->setTickCount(5);
    m_axisY->setMinorTickCount(1);
    m_chart->addAxis(m_axisY, Qt::AlignLeft);

    m_lineSeries->attachAxis(m_axisX);
    m_lineSeries->attachAxis(m_axisY);
    // The area is drawn from the line series' points; on the same axes, so
    // the y range set below applies to what is drawn.
    m_areaSeries->attachAxis(m_axisX);
    m_areaSeries->attachAxis(m_axisY);
    m_lineSeries->clear();

    // The view takes ownership of the chart, and the chart already owns the series and axes added
    // to it, so deleting the view frees them too.
    m_view = new QChartView(m_chart, parent);
    m_view->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_view->setContentsMargins(0, 0, 0, 0);
    m_view->setStyleSheet(QStringLiteral("background:transparent;border:0px"));
    m_view->setRenderHint(QPainter::Antialiasing);
    m_view->setGeometry(0, 165, 340, 250);
    m_view->setFocusPolicy(Qt::NoFocus);
    m_view->hide();
}

float LineToolChart::toUnit(float celsius) const
{
    return CU::TempconverC2FkShown(celsius, m_unit);
}

void LineToolChart::setLineToolData(float minTemp, float maxTemp, QList<float> temps, QString name)
{
    // Data that arrives while the view is hidden is dropped, not kept for later: after
    // showChartView the old curve stays until the next call.
    if (!m_view || m_view->isHidden() || temps.isEmpty())
        return;
    QVector<QPointF> points;
    points.reserve(temps.size());
    for (int k = 0; k < temps.size(); ++k)
        points.append(QPointF(k + 1, toUnit(temps.at(k))));
    // With an unchanged count the points are swapped in one step. The count starts at 0 and an
    // empty list has returned above, so the first call takes the other branch.
    if (points.size() == m_lastCount) {
        m_lineSeries->replace(points);
    } else {
        m_lineSeries->clear();
        for (const QPointF &point : qAsConst(points))
            m_lineSeries->append(point);
    }
    m_lastCount = m_lineSeries->count();
    m_axisX->setMin(1);
    m_axisX->setMax(temps.size());
    m_axisX->setRange(1, temps.size());
    // Both limits are converted like the points; otherwise the curve and its axis would be in
    // different units.
    m_axisY->setRange(toUnit(minTemp), toUnit(maxTemp));
    m_name = name;
    // Chart titles take HTML; a tool name is shown as it is written.
    m_chart->setTitle(name.toHtmlEscaped());
}

QString LineToolChart::getLineToolName() const
{
    return m_name;
}

void LineToolChart::showChartView()
{
    if (m_view)
        m_view->show();
}

void LineToolChart::hideChartView()
{
    if (m_view)
        m_view->hide();
}

void LineToolChart::temperatureUnitChange(QString unitName)
{
    // The Celsius input is not stored, so a curve already drawn cannot be converted here.
    m_unit = CU::TempuintStrToEnum(unitName);
}
