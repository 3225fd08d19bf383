#pragma once

#include "sharedui_global.h"
#include "tempunits.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QtCharts/QChartGlobal>

QT_CHARTS_BEGIN_NAMESPACE
class QAreaSeries;
class QChart;
class QChartView;
class QLineSeries;
class QValueAxis;
QT_CHARTS_END_NAMESPACE

class QWidget;

// The chart of the temperatures along a measuring line, shown over a plain
// picture widget at (0, 165) in a 340 x 250 area, in the unit the user
// chose. The view starts hidden and ignores the mouse. GUI thread only.
class SHAREDUI_EXPORT LineToolChart : public QObject
{
    Q_OBJECT

public:
    explicit LineToolChart(QWidget *parent);
    ~LineToolChart() override;

    // Plots temps (Celsius) as points 1..n and the y range minTemp..maxTemp,
    // converted to the chosen unit; the name becomes the title. Does nothing
    // while the view is hidden or the list is empty.
    void setLineToolData(float minTemp, float maxTemp, QList<float> temps, QString name);
    QString getLineToolName() const;
    void showChartView();
    void hideChartView();

public slots:
    // "K" Kelvin, "℉" Fahrenheit, any other text Celsius; applies from the
    // next setLineToolData.
    void temperatureUnitChange(QString unitName);

private:
    void AppendChart(QWidget *parent);
    float toUnit(float celsius) const;

    QtCharts::QChart *m_chart = nullptr;
    QPointer<QtCharts::QChartView> m_view;  // a child of the picture widget
    QtCharts::QLineSeries *m_lineSeries = nullptr;
    QtCharts::QAreaSeries *m_areaSeries = nullptr;
    QtCharts::QValueAxis *m_axisX = nullptr;
    QtCharts::QValueAxis *m_axisY = nullptr;
    QString m_name;
    sw_temp_units m_unit = TEMP_UNIT_C;
    int m_lastCount = 0;
};
