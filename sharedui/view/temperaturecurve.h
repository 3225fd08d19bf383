#pragma once

#include "sharedui_global.h"

#include "kivchartscale.h"
#include "tempunits.h"

#include <QString>
#include <QVector>
#include <QWidget>

class ProfileChartPort;
class QLabel;
namespace Ui {
class TemperatureCurve;
}

// The temperature-profile panel of a line tool: the line's name, its maximum
// and minimum in the user's unit and the chart of the temperatures along it.
// Without a line it says how to get one.
class SHAREDUI_EXPORT TemperatureCurve : public QWidget
{
    Q_OBJECT

public:
    explicit TemperatureCurve(QWidget *parent = nullptr);
    ~TemperatureCurve() override;

    // Temperatures in Celsius, shown in unit. An empty list updates the texts
    // and keeps the previous curve.
    void setLineToolData(float minTemp, float maxTemp, const QVector<float> &temps, QString name,
                         sw_temp_units unit);
    // Empties the texts and the chart; the panel says how to draw a line.
    void clearShow();
    // Whether the panel shows a line's profile (not its hint).
    bool showsLine() const;
    // For a window without a line tool: the hint says that a line stored in
    // the file shows here, and that this window draws none.
    void setNoLineTool(bool noLineTool);

protected:
    void changeEvent(QEvent *event) override;

private:
    Ui::TemperatureCurve *ui;
    void showLine(bool shown);
    void retranslate();
    // Makes the chart (after the first profile shown), which loads the
    // chart module; without the module a text stands in its place.
    void ensureChart();
    void updateChart();

    KivChartScale m_scale;
    QWidget *m_chart = nullptr;
    ProfileChartPort *m_port = nullptr;
    QLabel *m_hint;
    bool m_noLineTool = false;
    bool m_lineShown = false;
    bool m_chartQueued = false;   // the chart is to be made on the next turn
};
