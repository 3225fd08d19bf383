#pragma once

// For tests of a step that runs beside the GUI thread's events: on the
// step's own thread, waits until a timer of the GUI thread (counting into
// ticks) has run `more` times more, which it does only while the GUI thread
// handles events. At most the test's own limit; false when the timer did not
// run so often.

#include "trywait.h"

#include <QDeadlineTimer>
#include <QThread>

#include <atomic>

inline bool waitForGuiTicks(const std::atomic<int> &ticks, int more)
{
    const int from = ticks.load();
    const QDeadlineTimer deadline(TestLimit::ms());
    while (ticks.load() < from + more && !deadline.hasExpired())
        QThread::msleep(1);
    return ticks.load() >= from + more;
}
