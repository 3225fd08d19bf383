#include "toggle.h"

#include "kitclock.h"

#include <QPainter>
#include <QPropertyAnimation>
#include <QSignalTransition>
#include <QState>
#include <QStateMachine>

Toggle::Toggle(QWidget *parent)
    : QAbstractButton(parent)
{
    setCheckable(true);
    setMinimumSize(54, 32);
    setMaximumSize(54, 32);

    m_machine = new QStateMachine(this);
    m_offState = new QState(m_machine);
    m_onState = new QState(m_machine);
    m_offState->assignProperty(this, "offset", 0.0);
    m_onState->assignProperty(this, "offset", 1.0);
    m_offState->addTransition(this, &QAbstractButton::toggled, m_onState);
    m_onState->addTransition(this, &QAbstractButton::toggled, m_offState);
    m_machine->setInitialState(m_offState);

    m_animation = new QPropertyAnimation(this, "offset", this);
    m_animation->setDuration(KitClock::scaled(300));
    m_animation->setEasingCurve(QEasingCurve::OutCubic);
    m_machine->addDefaultAnimation(m_animation);

    // The machine starts at the next turn of the event loop; a toggle before
    // that (a form or page setting the switch on at construction) would miss
    // its transition and leave the thumb on the wrong side for good, so until
    // then the check state picks the state the machine starts in.
    connect(this, &QAbstractButton::toggled, this, [this](bool checked) {
        if (!m_machine->isRunning())
            m_machine->setInitialState(checked ? m_onState : m_offState);
    });
    m_machine->start();
}

QColor Toggle::getThumbCheckColor()
{
    if (!m_thumbCheckColor.isValid())
        m_thumbCheckColor = QColor(255, 107, 0);
    return m_thumbCheckColor;
}

QColor Toggle::getThumbUnCheckColor()
{
    if (!m_thumbUnCheckColor.isValid())
        m_thumbUnCheckColor = QColor(244, 243, 244);
    return m_thumbUnCheckColor;
}

QColor Toggle::getTrackCheckColor()
{
    if (!m_trackCheckColor.isValid())
        m_trackCheckColor = QColor(244, 243, 244);
    return m_trackCheckColor;
}

QColor Toggle::getTrackUnCheckColor()
{
    if (!m_trackUnCheckColor.isValid())
        m_trackUnCheckColor = QColor(255, 107, 0);
    return m_trackUnCheckColor;
}

double Toggle::offset() const
{
    return m_offset;
}

void Toggle::setOffset(double offset)
{
    m_offset = offset;
    update();
}

void Toggle::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRect r = rect().adjusted(6, 6, -6, -6);

    // Soft shadow: four outlines fading outwards.
    static const int alphas[4] = {40, 17, 8, 2};
    painter.setBrush(Qt::NoBrush);
    for (int k = 0; k < 4; ++k) {
        painter.setPen(QPen(QColor(0, 0, 0, alphas[k]), 1));
        const int radius = (r.height() + 2 * k) / 2;
        painter.drawRoundedRect(QRect(r.x() - k, r.y() - k, r.width() + 2 * k, r.height() + 2 * k), radius, radius);
    }

    const bool checked = isChecked();
    painter.setPen(Qt::NoPen);
    painter.setBrush(checked ? getThumbCheckColor() : getThumbUnCheckColor());
    painter.drawRoundedRect(r, r.height() / 2, r.height() / 2);

    const int side = r.height() - 4;
    const int x = int((r.width() - r.height()) * m_offset + r.x() + 2);
    painter.setBrush(checked ? getTrackCheckColor() : getTrackUnCheckColor());
    painter.drawEllipse(QRect(x, r.y() + 2, side, side));
}
