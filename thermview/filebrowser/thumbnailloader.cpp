#include "thumbnailloader.h"

#include "thumbnailmaker.h"

#include <QMutexLocker>
#include <QRunnable>
#include <QThread>

ThumbnailLoader::ThumbnailLoader(const QSize &size, QObject *parent)
    : QObject(parent)
    , m_size(size)
    , m_link(std::make_shared<Link>())
    // Leave a core to the GUI thread and the lister; decoding is CPU-bound.
    , m_pool(qBound(1, QThread::idealThreadCount() - 1, 4), "file browser thumbnail")
{
    m_link->loader = this;
    m_cache.setMaxCost(DefaultCapacity);
    connect(this, &ThumbnailLoader::decoded, this, &ThumbnailLoader::take, Qt::QueuedConnection);
}

ThumbnailLoader::~ThumbnailLoader()
{
    {
        // No worker emits into a loader that is gone: a decode that ends
        // from now on is dropped where it ends.
        QMutexLocker lock(&m_link->mutex);
        m_link->loader = nullptr;
    }
    // A decode running now (a huge picture, a file that never answers) is
    // not waited for (m_pool): closing the window ends the program at once.
}

void ThumbnailLoader::setCapacity(int images)
{
    m_cache.setMaxCost(qMax(1, images));
}

QImage ThumbnailLoader::thumbnail(int row, const QString &path)
{
    if (const QImage *held = m_cache.object(path))
        return *held;
    if (!m_asked.contains(path)) {
        m_asked.insert(path, row);
        m_queued.push_back({row, path});
        // Requests beyond what could be held belong to tiles long scrolled
        // past: they are asked for again if they come back into view.
        while (int(m_queued.size()) > capacity()) {
            m_asked.remove(m_queued.front().path);
            m_queued.pop_front();
        }
        startWaiting();
    }
    return QImage();
}

void ThumbnailLoader::startWaiting()
{
    while (m_running < m_pool.maxThreadCount() && !m_queued.empty()) {
        const Request request = m_queued.back();
        m_queued.pop_back();
        ++m_running;
        ++m_decodes;
        const quint64 generation = m_generation;
        const QSize size = m_size;
        const std::shared_ptr<Link> link = m_link;
        m_pool.start([link, generation, request, size] {
            const QImage thumbnail = ThumbnailMaker::makeThumbnail(request.path, size);
            QMutexLocker lock(&link->mutex);
            if (link->loader)
                emit link->loader->decoded(generation, request.row, request.path, thumbnail);
        });
    }
}

void ThumbnailLoader::take(quint64 generation, int row, const QString &path, const QImage &image)
{
    --m_running;
    if (generation == m_generation) {
        m_asked.remove(path);
        // Held as a copy made here: the worker's picture lies in that
        // thread's malloc arena between the decode's large passing buffers,
        // and a picture held there keeps the arena from giving those back.
        // Four workers so held up to twice the cache's own size for good.
        m_cache.insert(path, new QImage(image.copy()), 1);
        emit thumbnailReady(row, path);
    }
    startWaiting();
}

void ThumbnailLoader::clear()
{
    // Decodes already handed to the pool still come back (and keep the
    // running count true); their generation marks them as stale.
    ++m_generation;
    m_cache.clear();
    m_queued.clear();
    m_asked.clear();
}
