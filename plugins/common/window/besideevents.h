#pragma once

// A step of a window's synchronous work that is computation alone (reading
// a camera file, decoding and fitting a picture) runs on a thread of its own
// while the GUI thread handles the events other than the user's input, as
// the page does between the steps of building a window: the window repaints
// and timers run, and the step holds the program up for none of its time.
// The user's input waits until the step is done, so nothing the user does
// lands in the middle of it. The result is the job's own, so the caller goes
// on as if it had run the job itself. The job must reach nothing the
// caller's thread changes meanwhile (give it copies). GUI thread only.

#include "plugincommon_global.h"

#include <sessionloop.h>

#include <QCoreApplication>
#include <QEventLoop>
#include <QMetaObject>

#include <thread>
#include <utility>

namespace BesideEvents {
// Called on a step's own thread just before its job (true) and just after
// it (false): how a test sees what a step does, and that the GUI thread
// handles events meanwhile. None by default; set only while no step runs.
using Watcher = void (*)(bool starting);
PLUGINCOMMON_EXPORT void setWatcher(Watcher watcher);
PLUGINCOMMON_EXPORT void watch(bool starting);
} // namespace BesideEvents

template <class Result, class Job>
Result runBesideEvents(Job job)
{
    Result result{};
    QEventLoop loop;
    // thread-handoff: this function joins the thread before result and loop go
    std::thread worker([&result, &loop, job = std::move(job)]() mutable {
        BesideEvents::watch(true);
        result = job();
        BesideEvents::watch(false);
        QMetaObject::invokeMethod(&loop, "quit", Qt::QueuedConnection);
    });
    // the job is never cut: the session's end waits for it
    SessionLoop::execBesideTask(loop, "a step of a window's work", QEventLoop::ExcludeUserInputEvents);
    worker.join();
    return result;
}
