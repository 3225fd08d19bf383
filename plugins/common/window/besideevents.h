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

#include <detachedpool.h>
#include <sessionloop.h>

#include <QCoreApplication>
#include <QEventLoop>
#include <QFuture>
#include <QFutureWatcher>
#include <QMetaObject>

#include <optional>
#include <thread>
#include <type_traits>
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

// The same step for a caller that may be gone before its job ends (a page
// the program takes down meanwhile): the job runs on pool, a DetachedPool
// the caller owns, holding only its copies, and its result comes back
// through the pool's promise, never through the caller's state. Empty when
// the wait ended without the result: the program or the session is ending
// (its event loops told to leave; the job then ends on its own and its
// result is dropped) or the pool dropped the job. Events other than the
// user's input are handled meanwhile, so the caller checks afterwards that
// it still stands (a QPointer) before it touches anything of its own. GUI
// thread only.
template <class Job>
std::optional<std::invoke_result_t<Job &>> runBesideEventsOn(DetachedPool &pool, Job job)
{
    using Result = std::invoke_result_t<Job &>;
    const QFuture<Result> future = pool.submit([job = std::move(job)]() mutable {
        BesideEvents::watch(true);
        Result result = job();
        BesideEvents::watch(false);
        return result;
    });
    QEventLoop loop;
    QFutureWatcher<Result> watcher;
    QObject::connect(&watcher, &QFutureWatcherBase::finished, &loop, &QEventLoop::quit);
    watcher.setFuture(future);
    // a job that ends from here on quits the loop through the watcher; the
    // end of the session leaves the job to end on its own, as the program's
    // end does
    if (!future.isFinished())
        SessionLoop::exec(loop, "a step of a page's work", QEventLoop::ExcludeUserInputEvents);
    if (!future.isFinished() || future.isCanceled())
        return std::nullopt;
    return future.result();
}
