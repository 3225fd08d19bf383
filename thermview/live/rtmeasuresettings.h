#pragma once

#include "kivdevtype.h"
#include "tempunits.h"
#include "usbcommand.h"

#include <QObject>
#include <QString>

class GraphicsView;
class QAbstractButton;
class QDoubleSpinBox;
class QLabel;
class QSpinBox;
class QWidget;

// The live page's measurement inputs: each change is sent to the camera and
// kept or withdrawn by its reply (RtExchange), the alarm thresholds (page
// only, clamped so the low one never exceeds the high one), the ranges and
// values by the user's units, and the camera's own unit.
//
// The camera works in degrees Celsius and metres; the inputs show the
// user's units (CF::GRTE_UnitTemp, CF::GRTE_UnitDistence), converted through
// commonutil. The accepted values are what the camera last took. GUI thread
// only.
class RtMeasureSettings : public QObject
{
    Q_OBJECT

public:
    // The page's widgets; none is owned.
    struct Inputs
    {
        QWidget *page = nullptr;
        GraphicsView *view = nullptr;
        QDoubleSpinBox *emissivity = nullptr;
        QDoubleSpinBox *ambient = nullptr;
        QDoubleSpinBox *reflect = nullptr;
        QSpinBox *humidity = nullptr;
        QDoubleSpinBox *targetDistance = nullptr;
        QDoubleSpinBox *fusionDistance = nullptr;
        QSpinBox *fusionRatio = nullptr;
        QDoubleSpinBox *lowAlarm = nullptr;
        QDoubleSpinBox *highAlarm = nullptr;
        QAbstractButton *lowSwitch = nullptr;
        QAbstractButton *highSwitch = nullptr;
        QWidget *lowLabel = nullptr;
        QWidget *highLabel = nullptr;
        QLabel *cameraUnitLabel = nullptr;
    };

    explicit RtMeasureSettings(const Inputs &inputs, QObject *parent = nullptr);

    // Units and camera unit code from the stored settings; the input values
    // from RtState (a fresh "init" record, whose target distance is in
    // centimetres and is converted once).
    void applyDeviceState(KivDevType type);
    // The user's units changed: ranges, values and suffixes follow. Returns
    // the camera unit code for the new unit (0 "℃", 1 "K", 2 "℉").
    int refillForUnits(int devType);

    sw_temp_units displayUnit() const { return m_unit; }
    QString unitText() const { return m_unitText; }
    QString distanceUnitText() const { return m_distText; }
    int cameraUnitCode() const { return m_cameraUnit; }

    double acceptedEmissivity() const { return m_emissivity; }
    int acceptedAmbient() const { return m_ambient; }
    int acceptedReflect() const { return m_reflect; }
    int acceptedHumidity() const { return m_humidity; }
    double acceptedTargetDistance() const { return m_targetDistance; }
    double acceptedFusionDistance() const { return m_fusionDistance; }
    int acceptedFusionRatio() const { return m_fusionRatio; }

    // Snaps a fusion distance down to the 0.05 grid the camera uses.
    static double snapFusionDistance(double metres);

public slots:
    void emissivityChanged(double v);
    void ambientChanged(double v);
    void reflectChanged(double v);
    void humidityChanged(int n);
    void targetDistanceChanged(double v);
    void fusionDistanceChanged(double v);
    void fusionRatioChanged(int n);
    void lowAlarmChanged(double v);
    void highAlarmChanged(double v);
    // The camera-unit dialog.
    void chooseCameraUnit();

signals:
    void sendParamCmdSingle(Cmd::ParamType type, QString value);
    void sendUnitCmdSingle(Cmd::UnitType type, int param);

private:
    bool exchange(Cmd::ParamType type, const QString &value);
    void readUnits();
    void setRanges(int devType);
    void fillTemperatures();
    void fillTargetDistance();
    void fillAlarms();
    float toCelsius(double v) const;

    Inputs m_in;
    sw_temp_units m_unit = TEMP_UNIT_C;
    QString m_unitText = QStringLiteral("°C");
    QString m_distText = QStringLiteral("m");
    int m_cameraUnit = 0;

    int m_fusionRatio = 0;
    double m_fusionDistance = 0.0;
    double m_emissivity = 0.0;
    int m_humidity = 0;
    int m_ambient = 0;
    int m_reflect = 0;
    double m_targetDistance = 0.0;
    // The metres this object last wrote into the record's target distance;
    // an application that finds that value again does not divide it again.
    bool m_targetConverted = false;
    float m_targetMetres = 0.0f;
};
