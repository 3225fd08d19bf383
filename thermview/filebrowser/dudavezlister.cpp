#include "dudavezlister.h"

#include "filedoor.h"

#include <trailerprobe.h>

#include <QDir>
#include <QFile>

#include <algorithm>
#include <vector>

#include <sys/stat.h>

namespace DudavezLister {

namespace {

constexpr qint64 kQrFromEnd = 2062;
constexpr int kQrBlockSize = 1970;

// The endings are compared with their letter case, and the file judged by
// the analysis page's own verdict: a file the lister shows must open there,
// and one the page calls damaged is not shown.
bool listedEnding(const QString &name)
{
    return name.endsWith(QLatin1String(".jpg")) || name.endsWith(QLatin1String(".avi"))
        || name.endsWith(QLatin1String(".mp4")) || name.endsWith(QLatin1String(".bmp"));
}

} // namespace

QStringList nameFilters()
{
    return {QStringLiteral("*.jpg"), QStringLiteral("*.avi"), QStringLiteral("*.bmp"), QStringLiteral("*.mp4")};
}

QList<KivFileInfo> listDudavezFiles(const QString &dirPath, const QStringList &filters, int wanted,
                                   QStringList *refused)
{
    QList<KivFileInfo> found;
    if (dirPath.isEmpty())
        return found;
    QDir dir(dirPath);
    if (!dir.exists())
        return found;
    // Newest first, then by name: sorted here on the raw modification times,
    // which costs one stat per file instead of a local-time conversion per
    // comparison.
    struct Entry
    {
        QFileInfo info;
        qint64 mtimeNs;
    };
    std::vector<Entry> entries;
    // System too: a named pipe, a device, a socket and a link to one are
    // found, to be refused by name (a link naming nothing is passed over)
    for (const QFileInfo &info : dir.entryInfoList(filters, QDir::Files | QDir::System, QDir::NoSort)) {
        struct stat status {};
        const bool there = ::stat(QFile::encodeName(info.absoluteFilePath()).constData(), &status) == 0;
        if (!there || S_ISDIR(status.st_mode))
            continue;
        if (!S_ISREG(status.st_mode)) {
            if (refused)
                refused->append(info.absoluteFilePath());
            continue;
        }
        entries.push_back({info, qint64(status.st_mtim.tv_sec) * 1000000000 + status.st_mtim.tv_nsec});
    }
    if (refused)
        refused->sort();
    std::sort(entries.begin(), entries.end(), [](const Entry &a, const Entry &b) {
        if (a.mtimeNs != b.mtimeNs)
            return a.mtimeNs > b.mtimeNs;
        return a.info.fileName() < b.info.fileName();
    });
    for (const Entry &item : entries) {
        const QFileInfo &entry = item.info;
        // Unbuffered: the probe reads a few bytes at the end, not a buffer's worth.
        QFile file;
        if (!FileDoor::openRegular(file, entry.absoluteFilePath(), QIODevice::Unbuffered))
            continue;
        const int type = listedEnding(entry.fileName()) ? TrailerProbe::recognisedType(file, entry.fileName()) : -1;
        file.close();
        if (type == -1 || (wanted != 11 && wanted != type))
            continue;
        found.append(KivFileInfo{entry, type});
    }
    return found;
}

QString readQrText(const QString &path, bool *ok)
{
    if (ok)
        *ok = false;
    QFile file;
    if (!FileDoor::openRegular(file, path))
        return QString();
    QByteArray block;
    if (!TrailerProbe::readAtEnd(file, kQrFromEnd, kQrBlockSize, &block))
        return QString();
    if (ok)
        *ok = true;
    const int nul = block.indexOf('\0');
    if (nul >= 0)
        block.truncate(nul);
    return QString::fromUtf8(block);
}

QList<KivFileInfo> filterByQr(const QList<KivFileInfo> &files, const QString &qrValue)
{
    QList<KivFileInfo> kept;
    for (const KivFileInfo &entry : files) {
        bool ok = false;
        const QString text = readQrText(entry.info.absoluteFilePath(), &ok);
        if (ok && !text.isEmpty() && text == qrValue)
            kept.append(entry);
    }
    return kept;
}

} // namespace DudavezLister
