#pragma once

#include "tempunits.h"

#include <QObject>
#include <QString>

class GraphicsView;
class QAbstractButton;
class QLabel;
class QWidget;
class RtFunScale;

// The live page's frame readouts and temperature alarms: the maximum,
// minimum and centre labels, the colour-scale bar's range, and the blink
// steps of the view's alarm marks (every 5th picture packet, every 20th for
// the models 9 and 10, counted with an 8-bit counter that wraps). GUI thread
// only.
class RtReadouts : public QObject
{
    Q_OBJECT

public:
    struct Widgets
    {
        GraphicsView *view = nullptr;
        RtFunScale *funScale = nullptr;
        QLabel *minLabel = nullptr;
        QLabel *maxLabel = nullptr;
        QLabel *centerLabel = nullptr;
        QAbstractButton *lowSwitch = nullptr;
        QAbstractButton *highSwitch = nullptr;
        QWidget *lowValueLabel = nullptr;
        QWidget *lowValue = nullptr;
        QWidget *highValueLabel = nullptr;
        QWidget *highValue = nullptr;
        QLabel *lowSwitchName = nullptr;
        QLabel *highSwitchName = nullptr;
    };

    explicit RtReadouts(const Widgets &widgets, QObject *parent = nullptr);

    void setUnit(sw_temp_units unit, const QString &unitText);
    quint8 frameCounter() const { return m_counter; }
    // Whether the packet counted now gets an alarm blink step.
    static bool isAlarmFrame(quint8 counter, int devType);

    // Labels elided to their widths in the current language.
    void retranslateAlarmLabels();
    // Both switches off and both view alarms cleared.
    void resetAlarms();

public slots:
    void setMinMaxCenterTemperature(float mint, float maxt, float centert);
    void lowSliderToggled(bool checked);
    void highSliderToggled(bool checked);

private:
    QString readout(float celsius) const;

    Widgets m_w;
    sw_temp_units m_unit = TEMP_UNIT_C;
    QString m_unitText = QStringLiteral("°C");
    quint8 m_counter = 0;
};
