#include "detachedpool.h"

#include <QCoreApplication>
#include <QList>
#include <QThread>
#include <QMutex>
#include <QMutexLocker>

#include <chrono>
#include <condition_variable>
#include <map>
#include <mutex>
#include <string>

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
    int count = 0; // the running jobs the end gives its moment
    std::map<std::string, int> byKind; // every running job by kind, for the end's report
    bool closed = false; // the end has begun: no job starts any more
    QList<QPair<QThread *, const char *>> outlived; // threads whose owner went first
};

Running &running()
{
    static auto *const made = new Running; // never freed: jobs may outlive every static
    return *made;
}

// Counts a job in as it begins, unless the end has begun: checked under the
// same lock the end closes with, so a job either began before the end (and
// the end waits for it) or never begins.
bool enter(const char *kind, bool awaited)
{
    Running &r = running();
    std::lock_guard<std::mutex> lock(r.mutex);
    if (r.closed)
        return false;
    if (awaited)
        ++r.count;
    ++r.byKind[kind];
    return true;
}

void leave(const char *kind, bool awaited)
{
    Running &r = running();
    std::lock_guard<std::mutex> lock(r.mutex);
    if (awaited)
        --r.count;
    if (--r.byKind[kind] == 0)
        r.byKind.erase(kind);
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

// The application's end when the program did not end itself before
// (DetachedPool::end): the same moment, from Qt's routines of the end.
void settle()
{
    DetachedPool::end(kSettleAtEnd);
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

DetachedPool::DetachedPool(int threads, const char *kind, AtEnd atEnd)
    : m_pool(new QThreadPool)
    , m_kind(kind)
    , m_atEnd(atEnd)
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
    startCounted(m_pool, m_kind, std::move(job), m_atEnd);
}

void DetachedPool::startCounted(QThreadPool *pool, const char *kind, std::function<void()> job, AtEnd atEnd)
{
    static std::once_flag registered;
    std::call_once(registered, [] { qAddPostRoutine(settle); });
    // Asked for once the end has begun: dropped here, on the asking thread.
    if (closed())
        return;
    const bool awaited = atEnd == AtEnd::Moment;
    pool->start([kind, awaited, job = std::move(job)]() mutable {
        if (!enter(kind, awaited)) {
            job = nullptr;
            return;
        }
        job();
        job = nullptr; // what it holds goes while it still counts as running
        leave(kind, awaited);
    });
}

void DetachedPool::outlive(QThread *thread, const char *kind)
{
    Running &r = running();
    std::lock_guard<std::mutex> lock(r.mutex);
    r.outlived.append(qMakePair(thread, kind));
}

QStringList DetachedPool::end(std::chrono::milliseconds wait)
{
    using Clock = std::chrono::steady_clock;
    const Clock::time_point deadline = Clock::now() + wait;
    Running &r = running();
    QList<QPair<QThread *, const char *>> threads;
    {
        std::lock_guard<std::mutex> lock(r.mutex);
        r.closed = true;
        threads = r.outlived;
    }
    // Dropped here, on this thread, not on a worker while the process ends.
    backgroundPool()->clear();
    QStringList still;
    {
        std::unique_lock<std::mutex> lock(r.mutex);
        r.ended.wait_until(lock, deadline, [&r] { return r.count == 0; });
        for (const auto &kind : r.byKind)
            still.append(QStringLiteral("%1 (%2)").arg(QString::fromStdString(kind.first)).arg(kind.second));
    }
    std::map<std::string, int> threadKinds;
    for (const auto &thread : threads) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
        if (!thread.first->wait(ulong(qMax<qint64>(0, left.count()))))
            ++threadKinds[thread.second];
    }
    for (const auto &kind : threadKinds)
        still.append(QStringLiteral("%1 (%2)").arg(QString::fromStdString(kind.first)).arg(kind.second));
    return still;
}

QThreadPool *DetachedPool::background()
{
    return backgroundPool();
}
