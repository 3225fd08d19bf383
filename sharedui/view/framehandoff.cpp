#include "framehandoff.h"

#include <QMetaObject>
#include <QMutexLocker>

FrameHandoff::FrameHandoff(QObject *parent)
    : QObject(parent)
{
    qRegisterMetaType<TemperatureFrame>("TemperatureFrame");
}

FrameHandoff::~FrameHandoff() = default;

void FrameHandoff::post(TemperatureFrame frame, QSize size)
{
    if (!frame)
        return;
    bool schedule = false;
    TemperatureFrame replaced;
    {
        QMutexLocker lock(&m_mutex);
        if (m_waiting)
            ++m_dropped;
        // the replaced frame is released outside the lock
        replaced = std::move(m_waiting);
        m_waiting = std::move(frame);
        m_waitingSize = size;
        schedule = !m_scheduled;
        m_scheduled = true;
    }
    // The queued call carries no frame: deliver() takes whatever is newest
    // when it runs. It is dropped with this object.
    if (schedule)
        QMetaObject::invokeMethod(this, [this] { deliver(); }, Qt::QueuedConnection);
}

void FrameHandoff::deliver()
{
    TemperatureFrame frame;
    QSize size;
    {
        QMutexLocker lock(&m_mutex);
        m_scheduled = false;
        frame = std::move(m_waiting);
        m_waiting.reset();
        size = m_waitingSize;
        if (frame)
            ++m_delivered;
    }
    if (frame)
        emit frameReady(std::move(frame), size);
}

quint64 FrameHandoff::delivered() const
{
    QMutexLocker lock(&m_mutex);
    return m_delivered;
}

quint64 FrameHandoff::dropped() const
{
    QMutexLocker lock(&m_mutex);
    return m_dropped;
}
