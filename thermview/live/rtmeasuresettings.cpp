#include "rtmeasuresettings.h"

#include "kivcatalogue.h"
#include "rtexchange.h"
#include "rtstate.h"

#include "cf.h"
#include "cu.h"
#include "dialogprovider.h"
#include "graphicsview.h"
#include "livealarmmarks.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QSignalBlocker>
#include <QSpinBox>

#include <cmath>

namespace {

QString realText(double v)
{
    return QString::number(v, 'g', 6);
}

bool isFahrenheitText(const QString &text)
{
    return text == QStringLiteral("℉");
}

bool isKelvinText(const QString &text)
{
    return text == QStringLiteral("K");
}

} // namespace

RtMeasureSettings::RtMeasureSettings(const Inputs &inputs, QObject *parent)
    : QObject(parent)
    , m_in(inputs)
{
}

double RtMeasureSettings::snapFusionDistance(double metres)
{
    // whole centimetres first: 1.15 is 114.999... in binary
    const int k = qRound(metres * 100);
    return (3 + (k - 15) / 5) * 5 / 100.0;
}

bool RtMeasureSettings::exchange(Cmd::ParamType type, const QString &value)
{
    return RtExchange::run(m_in.page, RtExchange::MeasureWaitMs, [&] { emit sendParamCmdSingle(type, value); });
}

float RtMeasureSettings::toCelsius(double v) const
{
    switch (m_unit) {
    case TEMP_UNIT_F:
        return float((v - 32) / 1.8);
    case TEMP_UNIT_K:
        return float(v - 273.15);
    default:
        return float(v);
    }
}

// --- Inputs sent to the camera -----------------------------------------------

void RtMeasureSettings::emissivityChanged(double v)
{
    m_in.view->setOptModel(GraphicsView::NormalModel);
    if (std::fabs(m_emissivity - v) < 0.000001)
        return;
    if (exchange(Cmd::Emissivity, realText(v))) {
        m_emissivity = v;
        m_in.emissivity->setValue(v);
        RtState::measureParam().PS_emissivity = float(v);
    } else {
        m_in.emissivity->setValue(m_emissivity);
    }
}

void RtMeasureSettings::ambientChanged(double v)
{
    m_in.view->setOptModel(GraphicsView::NormalModel);
    const float c = CU::TempconverFk2C(float(v), m_unit);
    if (double(m_ambient) == double(c))
        return;
    if (exchange(Cmd::AmbientTemp, realText(c))) {
        m_ambient = int(c);
        RtState::measureParam().PS_ambientTemp = c;
    } else {
        const QSignalBlocker blocker(m_in.ambient);
        m_in.ambient->setValue(CU::TempconverC2Fk(float(m_ambient), m_unit));
    }
}

void RtMeasureSettings::reflectChanged(double v)
{
    m_in.view->setOptModel(GraphicsView::NormalModel);
    const float c = CU::TempconverFk2C(float(v), m_unit);
    if (double(m_reflect) == double(c))
        return;
    if (exchange(Cmd::ReflectTemp, realText(c))) {
        m_reflect = int(c);
        RtState::measureParam().PS_reflectTemp = c;
    } else {
        const QSignalBlocker blocker(m_in.reflect);
        m_in.reflect->setValue(CU::TempconverC2Fk(float(m_reflect), m_unit));
    }
}

void RtMeasureSettings::humidityChanged(int n)
{
    m_in.view->setOptModel(GraphicsView::NormalModel);
    if (n == m_humidity)
        return;
    // The record keeps the humidity of the last "init" packet.
    if (exchange(Cmd::Humidity, QString::number(n))) {
        m_humidity = n;
        m_in.humidity->setValue(n);
    } else {
        m_in.humidity->setValue(m_humidity);
    }
}

void RtMeasureSettings::targetDistanceChanged(double v)
{
    m_in.view->setOptModel(GraphicsView::NormalModel);
    const float m = CU::DistanceConver2M(float(v), m_distText);
    if (std::fabs(m_targetDistance - m) < 0.000001)
        return;
    if (exchange(Cmd::TargetDistance, realText(m))) {
        m_targetDistance = m;
        RtState::measureParam().PS_targetDistance = m;
        m_targetConverted = true;
        m_targetMetres = m;
    } else {
        const QSignalBlocker blocker(m_in.targetDistance);
        m_in.targetDistance->setValue(CU::DistanceConver2Ft(float(m_targetDistance), m_distText));
    }
}

void RtMeasureSettings::fusionDistanceChanged(double v)
{
    m_in.view->setOptModel(GraphicsView::NormalModel);
    if (std::fabs(m_fusionDistance - v) < 0.000001)
        return;
    const double s = snapFusionDistance(v);
    if (exchange(Cmd::FusionDistance, realText(s))) {
        m_fusionDistance = s;
        m_in.fusionDistance->setValue(s);
        RtState::imageModeState().fusionDistance = float(s);
    } else {
        m_in.fusionDistance->setValue(m_fusionDistance);
    }
}

void RtMeasureSettings::fusionRatioChanged(int n)
{
    m_in.view->setOptModel(GraphicsView::NormalModel);
    if (n == m_fusionRatio)
        return;
    if (exchange(Cmd::FusionRatio, QString::number(n))) {
        m_fusionRatio = n;
        m_in.fusionRatio->setValue(n);
        RtState::imageModeState().fusionRatio = float(n) / 100.0f;
    } else {
        m_in.fusionRatio->setValue(m_fusionRatio);
    }
}

// --- Alarm thresholds (page only) ---------------------------------------------

void RtMeasureSettings::highAlarmChanged(double v)
{
    RtState::AlarmState &alarm = RtState::alarmState();
    float c = toCelsius(v);
    if (!(c > alarm.lowAlarmTemp)) {
        c = alarm.lowAlarmTemp;
        const QSignalBlocker blocker(m_in.highAlarm);
        m_in.highAlarm->setValue(QString::number(CU::TempconverC2Fk(c, m_unit), 'f', 1).toFloat());
    }
    alarm.highAlarmTemp = c;
    m_in.view->alarms().setHighValue(c);
}

void RtMeasureSettings::lowAlarmChanged(double v)
{
    RtState::AlarmState &alarm = RtState::alarmState();
    float c = toCelsius(v);
    if (!(c < alarm.highAlarmTemp)) {
        c = alarm.highAlarmTemp;
        const QSignalBlocker blocker(m_in.lowAlarm);
        m_in.lowAlarm->setValue(QString::number(CU::TempconverC2Fk(c, m_unit), 'f', 1).toFloat());
    }
    alarm.lowAlarmTemp = c;
    m_in.view->alarms().setLowValue(c);
}

// --- Camera unit ----------------------------------------------------------------

void RtMeasureSettings::chooseCameraUnit()
{
    m_in.view->setOptModel(GraphicsView::NormalModel);
    const QStringList units = {QStringLiteral("℃"), QStringLiteral("K"), QStringLiteral("℉")};
    const QString shown = m_in.cameraUnitLabel->text();
    const int current = shown == units.at(1) ? 1 : (shown == units.at(2) ? 2 : 0);
    bool ok = false;
    const QString choice = DialogProvider::current()->getItem(
        nullptr, QCoreApplication::translate("RtAnalysis", "温度单位"),
        QCoreApplication::translate("RtAnalysis", "单位:"), units, current, false, &ok, Qt::WindowCloseButtonHint);
    if (!ok || choice.isEmpty())
        return;
    const int code = units.indexOf(choice);
    if (code < 0)
        return;
    const bool kept = RtExchange::run(m_in.page, RtExchange::UnitWaitMs,
                                      [&] { emit sendUnitCmdSingle(Cmd::TempUnit, code); });
    if (kept)
        m_in.cameraUnitLabel->setText(choice);
}

// --- Units, ranges and values ------------------------------------------------------

void RtMeasureSettings::readUnits()
{
    m_unitText = *CF::GRTE_UnitTemp();
    m_unit = isFahrenheitText(m_unitText) ? TEMP_UNIT_F : (isKelvinText(m_unitText) ? TEMP_UNIT_K : TEMP_UNIT_C);
    m_distText = *CF::GRTE_UnitDistence();
}

void RtMeasureSettings::setRanges(int devType)
{
    using Range = KivCatalogue::InputRange;
    const KivCatalogue::LiveFacts &live = KivCatalogue::liveFacts(devType);
    Range env{0, 50};
    Range alarm = live.alarmC;
    switch (m_unit) {
    case TEMP_UNIT_F:
        env = {32, 122};
        alarm = live.alarmF;
        break;
    case TEMP_UNIT_K:
        env = {273.15, 323.15};
        alarm = live.alarmK;
        break;
    default:
        break;
    }
    m_in.ambient->setRange(env.min, env.max);
    m_in.reflect->setRange(env.min, env.max);
    m_in.lowAlarm->setRange(alarm.min, alarm.max);
    m_in.highAlarm->setRange(alarm.min, alarm.max);

    if (m_distText == QLatin1String("ft")) {
        m_in.targetDistance->setRange(0.49, 13.12);
        m_in.targetDistance->setSingleStep(1);
    } else {
        m_in.targetDistance->setRange(0.15, 4);
        m_in.targetDistance->setSingleStep(0.05);
    }
}

void RtMeasureSettings::fillTemperatures()
{
    const RtState::MeasureParam &param = RtState::measureParam();
    m_in.ambient->setValue(std::round(CU::TempconverC2Fk(param.PS_ambientTemp, m_unit)));
    m_in.reflect->setValue(std::round(CU::TempconverC2Fk(param.PS_reflectTemp, m_unit)));
    m_in.ambient->setSuffix(m_unitText);
    m_in.reflect->setSuffix(m_unitText);
}

void RtMeasureSettings::fillTargetDistance()
{
    m_in.targetDistance->setValue(CU::DistanceConver2Ft(RtState::measureParam().PS_targetDistance, m_distText));
    m_in.targetDistance->setSuffix(m_distText);
}

void RtMeasureSettings::fillAlarms()
{
    const RtState::AlarmState &alarm = RtState::alarmState();
    m_in.lowAlarm->setValue(CU::TempconverC2Fk(alarm.lowAlarmTemp, m_unit));
    m_in.highAlarm->setValue(CU::TempconverC2Fk(alarm.highAlarmTemp, m_unit));
    m_in.lowAlarm->setSuffix(m_unitText);
    m_in.highAlarm->setSuffix(m_unitText);
}

void RtMeasureSettings::applyDeviceState(KivDevType type)
{
    const QSignalBlocker b1(m_in.emissivity), b2(m_in.ambient), b3(m_in.reflect), b4(m_in.humidity),
        b5(m_in.fusionRatio), b6(m_in.fusionDistance), b7(m_in.targetDistance), b8(m_in.highAlarm),
        b9(m_in.lowAlarm);

    const RtState::ImageModeState &image = RtState::imageModeState();
    m_fusionRatio = int(image.fusionRatio * 100);
    m_in.fusionRatio->setValue(m_fusionRatio);
    m_fusionDistance = image.fusionDistance;
    m_in.fusionDistance->setValue(m_fusionDistance);

    readUnits();
    setRanges(type);
    if (!KivCatalogue::liveFacts(type).kelvin)
        m_cameraUnit = m_unit == TEMP_UNIT_F ? 2 : 0; // the camera offers no Kelvin
    else
        m_cameraUnit = m_unit == TEMP_UNIT_F ? 2 : (m_unit == TEMP_UNIT_K ? 1 : 0);

    RtState::MeasureParam &param = RtState::measureParam();
    m_in.emissivity->setValue(param.PS_emissivity);
    m_in.humidity->setValue(param.PS_humidity);
    fillTemperatures();

    // The record holds centimetres as the camera sent them; it holds metres
    // from here on. A second application of the same record (without a
    // fresh "init") must not divide again.
    if (!(m_targetConverted && param.PS_targetDistance == m_targetMetres))
        param.PS_targetDistance /= 100.0f;
    m_targetConverted = true;
    m_targetMetres = param.PS_targetDistance;
    fillTargetDistance();

    m_emissivity = param.PS_emissivity;
    m_humidity = param.PS_humidity;
    m_targetDistance = param.PS_targetDistance;
    m_ambient = int(param.PS_ambientTemp);
    m_reflect = int(param.PS_reflectTemp);

    fillAlarms();
    const RtState::AlarmState &alarm = RtState::alarmState();
    m_in.view->alarms().setHighValue(alarm.highAlarmTemp);
    m_in.view->alarms().setLowValue(alarm.lowAlarmTemp);
    const bool low = alarm.flags & 0x01;
    const bool high = alarm.flags & 0x02;
    m_in.view->alarms().setLowFlag(low);
    m_in.lowSwitch->setChecked(low);
    m_in.lowLabel->setVisible(low);
    m_in.lowAlarm->setVisible(low);
    m_in.view->alarms().setHighFlag(high);
    m_in.highSwitch->setChecked(high);
    m_in.highLabel->setVisible(high);
    m_in.highAlarm->setVisible(high);
}

int RtMeasureSettings::refillForUnits(int devType)
{
    readUnits();
    const QSignalBlocker b1(m_in.ambient), b2(m_in.reflect), b3(m_in.targetDistance), b4(m_in.lowAlarm),
        b5(m_in.highAlarm);
    setRanges(devType);
    m_cameraUnit = m_unit == TEMP_UNIT_F ? 2 : (m_unit == TEMP_UNIT_K ? 1 : 0);
    fillAlarms();
    fillTemperatures();
    fillTargetDistance();
    return m_cameraUnit;
}
