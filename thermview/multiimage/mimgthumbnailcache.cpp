#include "mimgthumbnailcache.h"
#include "filedoor.h"

#include "pictureops.h"

#include "mimgdelegate.h"

#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QPixmap>

QVector<QIcon> MImgThumbnailCache::icons(const QStringList &paths, bool *changed)
{
    QVector<QIcon> result;
    result.reserve(paths.size());
    for (const QString &path : paths)
        result.append(icon(path, changed));
    m_recheck = false;
    for (auto it = m_thumbnails.begin(); it != m_thumbnails.end();)
        it = paths.contains(it.key()) ? std::next(it) : m_thumbnails.erase(it);
    return result;
}

QIcon MImgThumbnailCache::icon(const QString &path, bool *changed)
{
    auto cached = m_thumbnails.find(path);
    if (cached != m_thumbnails.end() && !m_recheck)
        return cached->icon;
    const QFileInfo info(path);
    Thumbnail &entry = m_thumbnails[path];
    if (entry.size == info.size() && entry.modified == info.lastModified())
        return entry.icon;
    *changed = true;
    entry.size = info.size();
    entry.modified = info.lastModified();
    // a file the list holds may since have become a pipe or a link to one
    QFile file;
    if (!FileDoor::openRegular(file, path)) {
        entry.icon = QIcon();
        return entry.icon;
    }
    QImageReader reader(&file);
    const QSize full = reader.size();
    const QSize tile(MimgDelegate::TileWidth - 4, MimgDelegate::TileHeight - 4);
    if (full.isValid() && (full.width() > tile.width() || full.height() > tile.height()))
        reader.setScaledSize(full.scaled(tile, Qt::KeepAspectRatio));
    const QImage image = reader.read();
    entry.icon = image.isNull() ? QIcon() : QIcon(PictureOps::pixmap(image));
    return entry.icon;
}
