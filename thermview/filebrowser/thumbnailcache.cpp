#include "thumbnailcache.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include <sys/stat.h>
#include <unistd.h>

namespace ThumbnailCache {

QString folderPath()
{
    return QStandardPaths::writableLocation(QStandardPaths::CacheLocation) + QStringLiteral("/thumbnails");
}

QString adbThumbnailPrefix()
{
    return QStringLiteral("adbthumb_");
}

QString ensureFolder()
{
    const QString path = folderPath();
    const QFileInfo info(path);
    if (info.isSymLink())
        return QString();
    if (!info.exists() && !QDir().mkpath(path))
        return QString();
    // lstat, not stat: the folder itself must be ours and a real folder.
    struct stat status {};
    if (::lstat(QFile::encodeName(path).constData(), &status) != 0 || !S_ISDIR(status.st_mode)
        || status.st_uid != ::getuid())
        return QString();
    if ((status.st_mode & 0777) != 0700 && ::chmod(QFile::encodeName(path).constData(), 0700) != 0)
        return QString();
    return path;
}

int removeAdbThumbnails(const QString &folder)
{
    if (folder.isEmpty() || QFileInfo(folder).isSymLink())
        return 0;
    QDir dir(folder);
    int removed = 0;
    const QStringList names = dir.entryList({adbThumbnailPrefix() + QLatin1Char('*')},
                                            QDir::Files | QDir::NoSymLinks | QDir::Hidden);
    for (const QString &name : names) {
        if (dir.remove(name))
            ++removed;
    }
    return removed;
}

} // namespace ThumbnailCache
