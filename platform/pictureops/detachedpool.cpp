#include "detachedpool.h"

#include <QCoreApplication>
#include <QList>
#include <QThread>
#include <QMutex>
#include <QMutexLocker>

#include <chrono>
#include <condition_variable>
#include <mutex>

namespace {

// Jobs of every pool still running. The libraries a job runs in free their
// own state as the process ends, so a job still inside one then can crash
// the ending program: the application's end waits a moment for the running
// jobs (settle), never longer than that, so a close still ends soon after
// whatever is being decoded, listed or run.
struct Running
{
    std::mutex mutex;
    std::condition_variable ended;
    int count = 0;
    bool closed = false; // the end has begun: no job starts any more
};

Running &running()
{
    static auto *const made = new Running; // never freed: jobs may outlive every static
    return *made;
}

// Counts a job in as it begins, unless the end has begun: checked under the
// same lock the end closes with, so a job either began before the end (and
// the end waits for it) or never begins.
bool enter()
{
    Running &r = running();
    std::lock_guard<std::mutex> lock(r.mutex);
    if (r.closed)
        return false;
    ++r.count;
    return true;
}

void leave()
{
    Running &r = running();
    std::lock_guard<std::mutex> lock(r.mutex);
    --r.count;
    r.ended.notify_all();
}

bool closed()
{
    Running &r = running();
    std::lock_guard<std::mutex> lock(r.mutex);
    return r.closed;
}

QThreadPool *backgroundPool()
{
    static QThreadPool *const pool = [] {
        auto *made = new QThreadPool;
        made->setMaxThreadCount(qMax(4, QThread::idealThreadCount()));
        // Its workers end 30 s after their last job, as Qt's global pool's
        // do: a program that listed a folder once keeps no threads for ever,
        // and the pool stays empty while the program only streams or records.
        made->setExpiryTimeout(30000);
        return made;
    }();
    return pool;
}

constexpr std::chrono::milliseconds kSettleAtEnd{1000};

// The application's end: no job starts from now on, the background pool's
// queue is dropped here (its jobs are destroyed on this thread, before the
// exit handlers run, not on a worker while they run), and the running jobs
// get their moment.
void settle()
{
    Running &r = running();
    {
        std::lock_guard<std::mutex> lock(r.mutex);
        r.closed = true;
    }
    backgroundPool()->clear();
    std::unique_lock<std::mutex> lock(r.mutex);
    r.ended.wait_for(lock, kSettleAtEnd, [&r] { return r.count == 0; });
}

// The pools whose owner went while a job still ran. Held from a pointer
// that is never freed: they stay reachable until the process ends.
void abandon(QThreadPool *pool)
{
    static QMutex mutex;
    static auto *abandoned = new QList<QThreadPool *>;
    QMutexLocker lock(&mutex);
    abandoned->append(pool);
}

} // namespace

DetachedPool::DetachedPool(int threads)
    : m_pool(new QThreadPool)
{
    m_pool->setMaxThreadCount(qMax(1, threads));
    m_pool->setExpiryTimeout(-1);
}

DetachedPool::~DetachedPool()
{
    m_pool->clear();
    if (m_pool->waitForDone(0))
        delete m_pool;
    else
        abandon(m_pool);
}

void DetachedPool::start(std::function<void()> job)
{
    startCounted(m_pool, std::move(job));
}

void DetachedPool::startCounted(QThreadPool *pool, std::function<void()> job)
{
    static std::once_flag registered;
    std::call_once(registered, [] { qAddPostRoutine(settle); });
    // Asked for once the end has begun: dropped here, on the asking thread.
    if (closed())
        return;
    pool->start([job = std::move(job)]() mutable {
        if (!enter()) {
            job = nullptr;
            return;
        }
        job();
        job = nullptr; // what it holds goes while it still counts as running
        leave();
    });
}

QThreadPool *DetachedPool::background()
{
    return backgroundPool();
}
