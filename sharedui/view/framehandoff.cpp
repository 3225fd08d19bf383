#include "framehandoff.h"

#include <QMetaObject>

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
    // The queued call carries no frame: deliver() takes whatever is newest
    // when it runs. It is dropped with this object.
    if (m_waiting.put({std::move(frame), size}))
        QMetaObject::invokeMethod(this, [this] { deliver(); }, Qt::QueuedConnection);
}

void FrameHandoff::deliver()
{
    std::pair<TemperatureFrame, QSize> waiting;
    if (m_waiting.take(&waiting))
        emit frameReady(std::move(waiting.first), waiting.second);
}

quint64 FrameHandoff::delivered() const
{
    return m_waiting.delivered();
}

quint64 FrameHandoff::dropped() const
{
    return m_waiting.dropped();
}
