#pragma once

#include "kivchartscale.h"

#include <QtCharts/QChartView>

namespace QtCharts {
class QLineSeries;
class QScatterSeries;
class QValueAxis;
}

// The temperature profile of a line tool inside TemperatureCurve: the values
// along the line as a red curve over the axes that KivChartScale lays out,
// with the first maximum and the first minimum marked. Empty, it shows a
// white area only. Internal to the library.
class KivChartWidget : public QtCharts::QChartView
{
    Q_OBJECT

public:
    explicit KivChartWidget(QWidget *parent = nullptr);

    // Stores the unit for the next setTemperatures; no repaint.
    void setUnit(sw_temp_units unit);
    // Celsius temperatures along the line; an empty list changes nothing.
    void setTemperatures(const QVector<float> &celsius);
    void clearChart();

    const KivChartScale &scale() const { return m_scale; }

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    void rebuild();

    KivChartScale m_scale;
    QtCharts::QLineSeries *m_curve = nullptr;
    QtCharts::QScatterSeries *m_minMark = nullptr;
    QtCharts::QScatterSeries *m_maxMark = nullptr;
    QtCharts::QValueAxis *m_axisX = nullptr;
    QtCharts::QValueAxis *m_axisY = nullptr;
};
