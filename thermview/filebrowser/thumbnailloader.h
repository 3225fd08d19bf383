#pragma once

#include "detachedpool.h"

#include <QCache>
#include <QHash>
#include <QImage>
#include <QMutex>
#include <QObject>
#include <QSize>
#include <QString>

#include <deque>
#include <memory>

// Makes the file list's thumbnails on worker threads and keeps only the
// most recently shown ones, so that a folder of thousands of pictures costs
// neither the GUI thread's time nor memory for every tile.
//
// The list asks with thumbnail() whenever it paints a tile: a held picture
// comes back at once; otherwise a null image, and the picture is decoded
// (ThumbnailMaker::makeThumbnail, no widget involved) on the loader's own
// pool, handed back to the GUI thread by a queued signal and announced with
// thumbnailReady. At most capacity() pictures are held; the least recently
// asked for are dropped and decoded again when they are shown again.
//
// Requests are served newest first (the tiles on screen now), and only a
// capacity's worth wait: older ones are forgotten, being long out of view.
// GUI thread only; the destructor drops the waiting work and leaves the
// decodes running to end on their own, unannounced: it never waits for one.
class ThumbnailLoader : public QObject
{
    Q_OBJECT
public:
    static constexpr int DefaultCapacity = 256;

    explicit ThumbnailLoader(const QSize &size, QObject *parent = nullptr);
    ~ThumbnailLoader() override;

    // The thumbnail of path (row: the caller's tag, handed back with
    // thumbnailReady), or a null image while it is being made.
    QImage thumbnail(int row, const QString &path);

    void setCapacity(int images);
    int capacity() const { return m_cache.maxCost(); }
    // Pictures held now.
    int heldCount() const { return m_cache.count(); }
    // Decodes handed to the workers so far.
    qint64 decodeCount() const { return m_decodes; }
    // Requests not answered yet (waiting or being decoded).
    int pendingCount() const { return m_queued.size() + m_running; }

    // Forgets every picture and every waiting request; decodes still
    // running are not announced. For a new listing (files may have changed).
    void clear();

signals:
    void thumbnailReady(int row, const QString &path);
    // From the worker threads to the loader (queued).
    void decoded(quint64 generation, int row, const QString &path, const QImage &image);

private:
    struct Request
    {
        int row = 0;
        QString path;
    };

    void take(quint64 generation, int row, const QString &path, const QImage &image);
    void startWaiting();

    // What the workers reach the loader through; loader is null once the
    // loader is gone (guarded by mutex, held while a worker emits).
    struct Link
    {
        QMutex mutex;
        ThumbnailLoader *loader = nullptr;
    };

    QSize m_size;
    std::shared_ptr<Link> m_link;
    DetachedPool m_pool;
    QCache<QString, QImage> m_cache;
    std::deque<Request> m_queued;      // newest at the back
    QHash<QString, int> m_asked;       // paths waiting or being decoded
    int m_running = 0;
    quint64 m_generation = 0;
    qint64 m_decodes = 0;
};
