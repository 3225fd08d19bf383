#include "renderpacer.h"

#include <QCoreApplication>
#include <QEvent>
#include <QTimer>

RenderPacer::RenderPacer(int intervalMs, bool enabled, QObject *window)
    : QObject(window)
    , m_timer(new QTimer(window))
    , m_intervalMs(intervalMs)
    , m_enabled(enabled)
{
    // Connected before any other handler, so a tick is counted before the
    // worker is asked.
    connect(m_timer, &QTimer::timeout, this, &RenderPacer::ticked);
    // Input anywhere may change what the window composes.
    if (m_enabled)
        QCoreApplication::instance()->installEventFilter(this);
}

void RenderPacer::arm()
{
    if (!m_enabled)
        return;
    m_timer->setInterval(m_intervalMs);
    m_armed = true;
    kick();
}

void RenderPacer::disarm()
{
    m_armed = false;
    m_timer->stop();
}

void RenderPacer::kick()
{
    m_idleTicks = 0;
    if (m_armed && !m_held && !m_timer->isActive())
        m_timer->start();
}

void RenderPacer::hold(bool hold)
{
    m_held = hold;
    if (hold)
        m_timer->stop();
    else
        kick();
}

void RenderPacer::ticked()
{
    // The worker renders on this tick if anything changed; a change made
    // meanwhile kicks again, so counting ticks since the last kick is enough.
    if (++m_idleTicks >= IdleTicksBeforeStop)
        m_timer->stop();
}

bool RenderPacer::eventFilter(QObject *watched, QEvent *event)
{
    if (m_armed) {
        switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::MouseMove:
        case QEvent::Wheel:
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
        case QEvent::TouchBegin:
        case QEvent::TouchUpdate:
        case QEvent::TouchEnd:
            kick();
            break;
        default:
            break;
        }
    }
    return QObject::eventFilter(watched, event);
}
