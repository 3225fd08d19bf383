#pragma once

#include "sharedui_global.h"

#include "newestmailbox.h"
#include "temperatureframe.h"

#include <QObject>
#include <QSize>

#include <utility>

// Carries temperature frames from the thread that makes them to the thread
// this object lives on (the view's), newest first: a frame posted while an
// earlier one still waits for delivery replaces it, so a receiver that falls
// behind gets the newest frame once and the others are dropped, and no more
// than one frame and one delivery are ever queued.
//
// post() may be called from any thread (connect a worker's frame signal to
// it with Qt::DirectConnection); frameReady is emitted on this object's
// thread. The frames are shared and never written, so a dropped frame is
// freed as soon as its last reader lets go.
class SHAREDUI_EXPORT FrameHandoff : public QObject
{
    Q_OBJECT

public:
    explicit FrameHandoff(QObject *parent = nullptr);
    ~FrameHandoff() override;

    // Any thread. A null frame is ignored. size is the frame's columns and
    // rows (empty when the sender does not say).
    void post(TemperatureFrame frame, QSize size = QSize());
    // Frames delivered and frames replaced before delivery, so far.
    quint64 delivered() const;
    quint64 dropped() const;

signals:
    // On this object's thread: the newest frame posted since the last one.
    void frameReady(TemperatureFrame frame, QSize size);

private:
    void deliver();

    NewestMailbox<std::pair<TemperatureFrame, QSize>> m_waiting;   // posted, not yet delivered
};
