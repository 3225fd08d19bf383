#pragma once

#include "pictureops_global.h"

#include <QFuture>
#include <QFutureInterface>
#include <QThreadPool>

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
class PICTUREOPS_EXPORT DetachedPool
{
public:
    explicit DetachedPool(int threads);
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
        return promised(m_pool, std::move(job));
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

private:
    static QThreadPool *background();
    // Starts job on pool, counted while it runs: the one place every job of
    // these pools goes through. A job dropped without running (its pool
    // cleared, or the application ending) is only destroyed.
    static void startCounted(QThreadPool *pool, std::function<void()> job);
    // Starts job on pool with a promise of its result (run, submit).
    template <typename Job>
    static QFuture<std::invoke_result_t<Job &>> promised(QThreadPool *pool, Job job);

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
};

template <typename Job>
QFuture<std::invoke_result_t<Job &>> DetachedPool::run(Job job)
{
    return promised(background(), std::move(job));
}

template <typename Job>
QFuture<std::invoke_result_t<Job &>> DetachedPool::promised(QThreadPool *pool, Job job)
{
    using Result = std::invoke_result_t<Job &>;
    const auto promise = std::make_shared<Promise<Result>>();
    QFuture<Result> future = promise->promise.future();
    startCounted(pool, [promise, job = std::move(job)]() mutable {
        if constexpr (std::is_void_v<Result>) {
            job();
        } else {
            const Result result = job();
            promise->promise.reportResult(result);
        }
        promise->promise.reportFinished();
    });
    return future;
}
