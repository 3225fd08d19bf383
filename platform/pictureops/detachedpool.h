#pragma once

#include "pictureops_global.h"

#include <QFuture>
#include <QFutureInterface>
#include <QStringList>
#include <QThreadPool>

#include <chrono>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

// A thread pool for background picture work (thumbnails, tile icons) whose
// owner never waits for it: destroyed, it drops the jobs still waiting and
// leaves a job already running to end on its own, or with the process. So
// closing a window never waits for a decode, however long that one takes.
// A job must therefore reach nothing the owner owns: it reports through a
// state it shares with the owner (a std::shared_ptr) that the owner marks
// as gone in its destructor. Idle workers wait without a deadline (a worker
// that expired would wake an untouched program just to end itself).
// Owner's thread only.
//
// The jobs of every pool (the owned ones and the background one below) are
// counted while they run: the libraries a job runs in (video decoders, image
// plugins, Qt's process and file-system helpers, libudev) free their own
// state as the process ends, so the application's end gives running jobs a
// moment (at most 1 s in all) to leave them, never longer, so a job stuck
// for good (a listing that never answers) still lets the program end. A job
// that has not started by the time the end begins never starts: the end
// drops the background pool's queue, and a job that a worker takes up later,
// or that is asked for later, is dropped in its place.
//
// A program that ends itself (DetachedPool::end, then leaving the process
// without its exit handlers) learns which kinds of job were still running;
// the kind of a pool's jobs is named when it is made.
class PICTUREOPS_EXPORT DetachedPool
{
public:
    // Whether the application's end gives this pool's running jobs its
    // moment. A job that only waits for something outside the process and
    // leaves nothing half-done that the process would need (the media
    // framework's scan of its plug-ins, which a helper process does) gets
    // none: the end neither waits for it nor runs the exit handlers under
    // it, and names it among the jobs still running.
    enum class AtEnd { Moment, NoMoment };

    // kind: what its jobs do, in the end's report ("video first frame");
    // a string that lives as long as the process.
    explicit DetachedPool(int threads, const char *kind = "picture job", AtEnd atEnd = AtEnd::Moment);
    ~DetachedPool();
    DetachedPool(const DetachedPool &) = delete;
    DetachedPool &operator=(const DetachedPool &) = delete;

    void start(std::function<void()> job);
    // Runs job (a callable taking nothing) on this pool and returns its
    // future, as run() does on the background pool: a job dropped without
    // running (this pool destroyed first, or the application ending) leaves
    // its future finished and cancelled, so whoever waits for it is never
    // left hanging. The job holds only what it was given.
    template <typename Job>
    QFuture<std::invoke_result_t<Job &>> submit(Job job)
    {
        return promised(m_pool, m_kind, std::move(job), m_atEnd);
    }
    int maxThreadCount() const { return m_pool->maxThreadCount(); }

    // Runs job (a callable taking nothing) on the pool of the program's own
    // background jobs that end with it (folder and drive listings, runs of
    // adb, cache sweeps), in place of Qt's global pool, which the
    // application waits for as the program ends: a listing of a hung network
    // folder would hold the closed program for ever. Returns its future (the
    // job's result, or only its end). That pool is never freed and its jobs
    // are never waited for beyond the end's moment; a job there must
    // therefore reach only what it holds itself (values, shared pointers),
    // and whoever waits for its result must be able to stop waiting. Its idle
    // workers end after 30 s. A job dropped at the end without running
    // leaves its future finished and cancelled, with a default-made result
    // (Result must have one), so no waiter is left hanging.
    template <typename Job>
    static QFuture<std::invoke_result_t<Job &>> run(Job job);

    // A thread whose owner went while it still ran (held up in a call that
    // does not answer): kept, never freed, until the process ends, and
    // counted by end() while it runs. kind lives as long as the process.
    static void outlive(QThread *thread, const char *kind);

    // The application's end: from now on no job starts, the background
    // pool's queue is dropped, and the running jobs of every pool and the
    // outlived threads get at most wait in all to end. Returns the kinds
    // still running then, each with its count ("video first frame (1)");
    // empty when none runs. Called once more by Qt's routines of the end
    // (with 1 s) when the program lets them run.
    static QStringList end(std::chrono::milliseconds wait);

private:
    static QThreadPool *background();
    // Starts job on pool, counted under kind while it runs: the one place
    // every job of these pools goes through. A job dropped without running
    // (its pool cleared, or the application ending) is only destroyed.
    static void startCounted(QThreadPool *pool, const char *kind, std::function<void()> job,
                             AtEnd atEnd = AtEnd::Moment);
    // Starts job on pool with a promise of its result (run, submit).
    template <typename Job>
    static QFuture<std::invoke_result_t<Job &>> promised(QThreadPool *pool, const char *kind, Job job,
                                                         AtEnd atEnd = AtEnd::Moment);

    // The promise of one job of run(), owned by the job: destroyed before
    // the job reported its end (the job dropped), it finishes the future as
    // cancelled.
    template <typename Result>
    struct Promise
    {
        QFutureInterface<Result> promise;
        Promise() { promise.reportStarted(); }
        Promise(const Promise &) = delete;
        Promise &operator=(const Promise &) = delete;
        ~Promise()
        {
            if (promise.isFinished())
                return;
            if constexpr (!std::is_void_v<Result>)
                promise.reportResult(Result());
            promise.reportCanceled();
            promise.reportFinished();
        }
    };

    QThreadPool *m_pool;   // owned; handed to its workers when they outlive the owner
    const char *m_kind;
    AtEnd m_atEnd;
};

template <typename Job>
QFuture<std::invoke_result_t<Job &>> DetachedPool::run(Job job)
{
    return promised(background(), "folder listing, adb run or cache sweep", std::move(job));
}

template <typename Job>
QFuture<std::invoke_result_t<Job &>> DetachedPool::promised(QThreadPool *pool, const char *kind, Job job,
                                                            AtEnd atEnd)
{
    using Result = std::invoke_result_t<Job &>;
    const auto promise = std::make_shared<Promise<Result>>();
    QFuture<Result> future = promise->promise.future();
    startCounted(pool, kind, [promise, job = std::move(job)]() mutable {
        if constexpr (std::is_void_v<Result>) {
            job();
        } else {
            const Result result = job();
            promise->promise.reportResult(result);
        }
        promise->promise.reportFinished();
    }, atEnd);
    return future;
}
