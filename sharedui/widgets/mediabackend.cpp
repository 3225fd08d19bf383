#include "mediabackend.h"

#include <detachedpool.h>
#include <runtimemodule.h>

#include <QCoreApplication>
#include <QFutureWatcher>
#include <QThread>
#include <QList>
#include <QPointer>

#include <utility>

#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace {

struct Waiter
{
    QPointer<QObject> context;
    std::function<void()> done;
};

// GUI thread only.
struct Start
{
    bool begun = false;
    bool ended = false;
    QList<Waiter> waiters;
    // the start's watcher, kept for as long as the process lives
    QFutureWatcher<bool> *watcher = nullptr;
};

Start &startState()
{
    static Start state;
    return state;
}

// The start's one thread. Never freed: a job still scanning when the
// program ends is left to it, and the end does not wait for it (the scan is
// the framework's helper process's; cut short, the registry is written
// again by the next start).
DetachedPool &startPool()
{
    static auto *const pool = new DetachedPool(1, "media framework start", DetachedPool::AtEnd::NoMoment);
    return *pool;
}

// On the start's job: the module loaded (RuntimeModule is thread-safe) and
// the framework started. True when the module is there. The start is
// background work: its thread, and with it the framework's plug-in scanner
// (a process it starts, which takes the thread's niceness), yields the
// processor to the window on a crowded machine. The thread does nothing
// else in its life.
bool startFramework()
{
    ::setpriority(PRIO_PROCESS, id_t(::syscall(SYS_gettid)), 10);
    using Entry = const MediaModuleApi *(*)();
    auto entry = reinterpret_cast<Entry>(RuntimeModule::resolve(SHAREDMEDIA_MODULE, "sharedmedia_api"));
    const MediaModuleApi *media = entry ? entry() : nullptr;
    if (!media)
        return false;
    media->startFramework();
    return true;
}

void ended()
{
    Start &state = startState();
    state.ended = true;
    const QList<Waiter> waiters = std::exchange(state.waiters, {});
    for (const Waiter &waiter : waiters) {
        if (waiter.context)
            waiter.done();
    }
}

} // namespace

namespace {
// Where the process ends through its exit handlers (the program does so
// only when none of its jobs runs; a test always): the framework's start,
// which loads libraries and registers their types, is not cut in the middle
// by the exit's teardown of those same libraries. Bounded.
void finishStartBeforeExit()
{
    QFutureWatcher<bool> *watcher = startState().watcher;
    if (!watcher)
        return;
    const QFuture<bool> future = watcher->future();
    for (int waited = 0; !future.isFinished() && waited < 60000; waited += 10)
        QThread::msleep(10);
}
} // namespace

void MediaBackend::start()
{
    Start &state = startState();
    if (state.begun)
        return;
    state.begun = true;
    // The watcher lives as long as the process, as the pool does; a job the
    // program's end drops finishes its future all the same.
    auto *watcher = new QFutureWatcher<bool>;
    state.watcher = watcher;
    qAddPostRoutine(&finishStartBeforeExit);
    QObject::connect(watcher, &QFutureWatcher<bool>::finished, watcher, [] { ended(); });
    watcher->setFuture(startPool().submit(&startFramework));
}

bool MediaBackend::started()
{
    return startState().ended;
}

void MediaBackend::whenStarted(QObject *context, std::function<void()> done)
{
    if (started()) {
        done();
        return;
    }
    startState().waiters.append(Waiter{context, std::move(done)});
    start();
}

MediaPlayerPort *MediaBackend::newPlayer(QObject *owner, const MediaPlayerPort::Events &events, bool withVideo)
{
    const MediaModuleApi *media = started() ? mediaModule() : nullptr;
    return media ? media->newPlayer(owner, events, withVideo) : nullptr;
}

AudioRecorderPort *MediaBackend::newRecorder(QObject *owner, const AudioRecorderPort::Events &events)
{
    const MediaModuleApi *media = started() ? mediaModule() : nullptr;
    return media ? media->newRecorder(owner, events) : nullptr;
}
