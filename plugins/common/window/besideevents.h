#pragma once

// A step of a window's synchronous work that is computation alone (decoding
// and fitting a picture) runs on a thread of its own while the GUI thread
// handles the events other than the user's input, as the page does between
// the steps of building a window: the window repaints and timers run, and
// the step holds the program up for none of its time. The user's input waits
// until the step is done, so nothing the user does lands in the middle of
// it. The result is the job's own, so the caller goes on as if it had run
// the job itself. The job must reach nothing the caller's thread changes
// meanwhile (give it copies). GUI thread only.

#include <QCoreApplication>
#include <QEventLoop>
#include <QMetaObject>

#include <thread>
#include <utility>

template <class Result, class Job>
Result runBesideEvents(Job job)
{
    Result result{};
    QEventLoop loop;
    // thread-handoff: this function joins the thread before result and loop go
    std::thread worker([&result, &loop, job = std::move(job)]() mutable {
        result = job();
        QMetaObject::invokeMethod(&loop, "quit", Qt::QueuedConnection);
    });
    loop.exec(QEventLoop::ExcludeUserInputEvents);
    worker.join();
    return result;
}
