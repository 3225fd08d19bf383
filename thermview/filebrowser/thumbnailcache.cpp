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

namespace {

// path as a real folder of ours with mode 0700, made when missing.
bool makePrivateFolder(const QString &path)
{
    const QFileInfo info(path);
    if (info.isSymLink())
        return false;
    if (!info.exists() && !QDir().mkpath(path))
        return false;
    // lstat, not stat: the folder itself must be ours and a real folder.
    struct stat status {};
    if (::lstat(QFile::encodeName(path).constData(), &status) != 0 || !S_ISDIR(status.st_mode)
        || status.st_uid != ::getuid())
        return false;
    return (status.st_mode & 0777) == 0700 || ::chmod(QFile::encodeName(path).constData(), 0700) == 0;
}

} // namespace

QString adbThumbnailFolder(const QString &cacheFolder)
{
    if (cacheFolder.isEmpty())
        return QString();
    const QString path = cacheFolder + QStringLiteral("/adb");
    return makePrivateFolder(path) ? path : QString();
}

QString ensureFolder()
{
    const QString path = folderPath();
    return makePrivateFolder(path) ? path : QString();
}

int removeAdbThumbnails(const QString &cacheFolder)
{
    if (cacheFolder.isEmpty())
        return 0;
    const QString folder = cacheFolder + QStringLiteral("/adb");
    if (QFileInfo(cacheFolder).isSymLink() || QFileInfo(folder).isSymLink() || !QFileInfo(folder).isDir())
        return 0;
    QDir dir(folder);
    int removed = 0;
    const QStringList names = dir.entryList(QDir::Files | QDir::NoSymLinks | QDir::Hidden);
    for (const QString &name : names) {
        // file-door: the program's own thumbnail cache folder (checked not to be a link above)
        if (dir.remove(name))
            ++removed;
    }
    return removed;
}

} // namespace ThumbnailCache
