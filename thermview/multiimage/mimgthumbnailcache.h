#pragma once

#include "detachedpool.h"

#include <QDateTime>
#include <QHash>
#include <QIcon>
#include <QImage>
#include <QMutex>
#include <QObject>
#include <QStringList>
#include <QVector>

#include <memory>

// The pictures of the multi-image page's picture column, by file path. A
// file's picture is made on the cache's own worker thread (tilePicture),
// never on the GUI thread, once, and made again only when the file changed
// (its size or time of change), which is looked at again after recheck():
// the page asks for that whenever files are loaded. Each request has a
// ticket; a picture made for a request since replaced (the file changed
// again, or left the column) is dropped where it arrives. Closing the page
// never waits for a picture being made.
//
// GUI thread only (tilePicture: any thread).
class MImgThumbnailCache : public QObject
{
    Q_OBJECT
public:
    explicit MImgThumbnailCache(QObject *parent = nullptr);
    ~MImgThumbnailCache() override;

    // Files may have changed on disk since their pictures were made.
    void recheck() { m_recheck = true; }
    // The pictures of paths in order as made so far (a null icon for one
    // still being made: pictureReady brings it); a picture is asked for
    // where a file is new or changed (*changed is then set); pictures of
    // other files are dropped.
    QVector<QIcon> icons(const QStringList &paths, bool *changed);
    // Pictures asked for and not yet come.
    int picturesPending() const;

    // The column's picture of the image file at path, decoded to the tile's
    // size; null for a file that cannot be read as a picture.
    static QImage tilePicture(const QString &path);

signals:
    // From the worker thread (queued to the cache): the picture of path made
    // for request number ticket.
    void pictureMade(quint64 ticket, const QString &path, const QImage &picture);
    // The picture of path came (a null icon: the file is no picture).
    void pictureReady(const QString &path, const QIcon &icon);

private:
    // What the worker reaches the cache through; cache is null once the
    // cache is gone (guarded by mutex, held while the worker emits).
    struct Link
    {
        QMutex mutex;
        MImgThumbnailCache *cache = nullptr;
    };
    struct Thumbnail
    {
        QDateTime modified;
        qint64 size = -1;
        QIcon icon;
        quint64 ticket = 0; // the request still awaited, 0 when none
    };

    QIcon icon(const QString &path, bool *changed);
    void takePicture(quint64 ticket, const QString &path, const QImage &picture);

    QHash<QString, Thumbnail> m_thumbnails;
    bool m_recheck = true;
    quint64 m_lastTicket = 0;
    std::shared_ptr<Link> m_link;
    DetachedPool m_worker;
};
