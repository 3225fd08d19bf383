/*
 * Pictures are decoded on a worker thread and stored in a hash by file path on the GUI thread.
 * icons() looks up each path, queues a decode for a new or changed file and then drops entries no
 * longer listed. The worker's result comes back as a queued signal to takePicture(), which stores
 * it only if the entry still awaits that ticket. The worker holds the shared Link, not the cache,
 * so the cache can be destroyed first.
 */
#include "mimgthumbnailcache.h"
#include "filedoor.h"

#include "pictureops.h"

#include "mimgdelegate.h"

#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QMutexLocker>
#include <QPixmap>

MImgThumbnailCache::MImgThumbnailCache(QObject *parent)
    : QObject(parent)
    , m_link(std::make_shared<Link>())
    , m_worker(1, "page 3 thumbnail")
{
    m_link->cache = this;
    connect(this, &MImgThumbnailCache::pictureMade, this, &MImgThumbnailCache::takePicture, Qt::QueuedConnection);
}

MImgThumbnailCache::~MImgThumbnailCache()
{
    // A picture still being made is dropped where it ends, never waited for.
    QMutexLocker lock(&m_link->mutex);
    // The lock lets an emit in progress finish first. The worker's own share of the Link keeps the
    // mutex alive afterwards.
    m_link->cache = nullptr;
}

QVector<QIcon> MImgThumbnailCache::icons(const QStringList &paths, bool *changed)
{
    QVector<QIcon> result;
    result.reserve(paths.size());
    for (const QString &path : paths)
        result.append(icon(path, changed));
    // Cleared only after the loop, so one recheck covers the whole list.
    m_recheck = false;
    for (auto it = m_thumbnails.begin(); it != m_thumbnails.end();)
        it = paths.contains(it.key()) ? std::next(it) : m_thumbnails.erase(it);
    return result;
}

int MImgThumbnailCache::picturesPending() const
{
    int pending = 0;
    for (const Thumbnail &entry : m_thumbnails)
        pending += entry.ticket != 0 ? 1 : 0;
    return pending;
}

QIcon MImgThumbnailCache::icon(const QString &path, bool *changed)
{
    auto cached = m_thumbnails.find(path);
    if (cached != m_thumbnails.end() && !m_recheck)
        return cached->icon;
    const QFileInfo info(path);
    Thumbnail &entry = m_thumbnails[path];
    // A new entry has size -1, which no file reports, so it always leads to a request.
    if (entry.size == info.size() && entry.modified == info.lastModified())
        return entry.icon;
    *changed = true;
    entry.size = info.size();
    entry.modified = info.lastModified();
    entry.icon = QIcon();
    const quint64 ticket = ++m_lastTicket;
    entry.ticket = ticket;
    const std::shared_ptr<Link> link = m_link;
    m_worker.start([link, ticket, path] {
        // Decoded before locking, so the destructor never waits for a decode.
        const QImage picture = tilePicture(path);
        QMutexLocker lock(&link->mutex);
        if (link->cache)
            emit link->cache->pictureMade(ticket, path, picture);
    });
    return entry.icon;
}

void MImgThumbnailCache::takePicture(quint64 ticket, const QString &path, const QImage &picture)
{
    auto entry = m_thumbnails.find(path);
    if (entry == m_thumbnails.end() || entry->ticket != ticket)
        return;
    // Cleared for a null picture too, so an unreadable file is not asked for again until it
    // changes.
    entry->ticket = 0;
    entry->icon = picture.isNull() ? QIcon() : QIcon(PictureOps::pixmap(picture));
    emit pictureReady(path, entry->icon);
}

QImage MImgThumbnailCache::tilePicture(const QString &path)
{
    // a file the list holds may since have become a pipe or a link to one
    QFile file;
    if (!FileDoor::openRegular(file, path))
        return QImage();
    QImageReader reader(&file);
    const QSize tile(MimgDelegate::TileWidth - 4, MimgDelegate::TileHeight - 4);
    return PictureOps::readScaled(reader, tile);
}
