#include "detachedpool.h"

#include <QList>
#include <QThread>
#include <QMutex>
#include <QMutexLocker>

namespace {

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
    m_pool->start(std::move(job));
}

QThreadPool *DetachedPool::background()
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
