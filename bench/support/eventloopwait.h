#pragma once

// Waiting while driving the real program from its own GUI thread: the event
// loop keeps running, so the program's timers, posted events and painting go
// on as they would for a user. For the benchmarks and the screenshot tool,
// which have no QTest.

#include <QCoreApplication>
#include <QElapsedTimer>

#include <functional>

namespace EventLoopWait {

// Runs the event loop until done() or limitMs; whether done() came true.
inline bool until(const std::function<bool()> &done, int limitMs = 60000)
{
    QElapsedTimer clock;
    clock.start();
    while (!done()) {
        if (clock.elapsed() > limitMs)
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    }
    return true;
}

// Runs the event loop for ms.
inline void settle(int ms)
{
    until([] { return false; }, ms);
}

} // namespace EventLoopWait
