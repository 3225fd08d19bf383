#include "rtreadouts.h"

#include "rtfunscale.h"
#include "rtstate.h"

#include "cu.h"
#include "graphicsview.h"
#include "kivcatalogue.h"
#include "livealarmmarks.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QFontMetrics>
#include <QLabel>

RtReadouts::RtReadouts(const Widgets &widgets, QObject *parent)
    : QObject(parent)
    , m_w(widgets)
{
    connect(m_w.lowSwitch, &QAbstractButton::toggled, this, &RtReadouts::lowSliderToggled);
    connect(m_w.highSwitch, &QAbstractButton::toggled, this, &RtReadouts::highSliderToggled);
}

void RtReadouts::setUnit(sw_temp_units unit, const QString &unitText)
{
    m_unit = unit;
    m_unitText = unitText;
}

bool RtReadouts::isAlarmFrame(quint8 counter, int devType)
{
    return counter % KivCatalogue::liveFacts(devType).alarmEveryFrames == 0;
}

QString RtReadouts::readout(float celsius) const
{
    return QStringLiteral("%1 %2").arg(CU::TempconverC2FkToStr(celsius, m_unit), m_unitText);
}

void RtReadouts::setMinMaxCenterTemperature(float mint, float maxt, float centert)
{
    if (isAlarmFrame(m_counter, RtState::devType()))
        m_w.view->alarms().update(mint, maxt);
    ++m_counter; // wraps from 255 to 0
    m_w.funScale->upDataColorScale(maxt, mint, m_unit);
    m_w.minLabel->setText(readout(mint));
    m_w.maxLabel->setText(readout(maxt));
    m_w.centerLabel->setText(readout(centert));
}

void RtReadouts::lowSliderToggled(bool checked)
{
    m_w.lowValueLabel->setVisible(checked);
    m_w.lowValue->setVisible(checked);
    m_w.view->alarms().setLowFlag(checked);
}

void RtReadouts::highSliderToggled(bool checked)
{
    m_w.highValueLabel->setVisible(checked);
    m_w.highValue->setVisible(checked);
    m_w.view->alarms().setHighFlag(checked);
}

void RtReadouts::retranslateAlarmLabels()
{
    auto elide = [](QWidget *w, const QString &text) {
        const QString shown = QFontMetrics(w->font()).elidedText(text, Qt::ElideRight, w->width());
        if (auto *label = qobject_cast<QLabel *>(w))
            label->setText(shown);
        else if (auto *button = qobject_cast<QAbstractButton *>(w))
            button->setText(shown);
    };
    elide(m_w.lowSwitchName, QCoreApplication::translate("RtAnalysis", "低温报警"));
    elide(m_w.highSwitchName, QCoreApplication::translate("RtAnalysis", "高温报警"));
    elide(m_w.lowValueLabel, QCoreApplication::translate("RtAnalysis", "报警低温"));
    elide(m_w.highValueLabel, QCoreApplication::translate("RtAnalysis", "报警高温"));
}

void RtReadouts::resetAlarms()
{
    m_w.lowSwitch->setChecked(false);
    m_w.highSwitch->setChecked(false);
    m_w.view->alarms().setLowFlag(false);
    m_w.view->alarms().setHighFlag(false);
}
