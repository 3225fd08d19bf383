#include "dudavezlister.h"

#include <trailerprobe.h>

#include <QDir>
#include <QFile>

namespace DudavezLister {

namespace {

constexpr qint64 kQrFromEnd = 2062;
constexpr int kQrBlockSize = 1970;

// The endings are compared with their letter case, as the analysis page
// compares them: a file the lister shows must open there.
TrailerProbe::Steps stepsForName(const QString &name)
{
    if (name.endsWith(QLatin1String(".jpg")) || name.endsWith(QLatin1String(".avi"))
        || name.endsWith(QLatin1String(".mp4")))
        return TrailerProbe::listerSteps(name);
    if (name.endsWith(QLatin1String(".bmp")))
        return TrailerProbe::listerSteps(name);
    return TrailerProbe::Steps();
}

} // namespace

QStringList nameFilters()
{
    return {QStringLiteral("*.jpg"), QStringLiteral("*.avi"), QStringLiteral("*.bmp"), QStringLiteral("*.mp4")};
}

QList<KivFileInfo> listDudavezFiles(const QString &dirPath, const QStringList &filters, int wanted)
{
    QList<KivFileInfo> found;
    if (dirPath.isEmpty())
        return found;
    QDir dir(dirPath);
    if (!dir.exists())
        return found;
    const QFileInfoList entries = dir.entryInfoList(filters, QDir::Files, QDir::Time);
    for (const QFileInfo &entry : entries) {
        QFile file(entry.absoluteFilePath());
        if (!file.open(QIODevice::ReadOnly))
            continue;
        const TrailerProbe::Steps steps = stepsForName(entry.fileName());
        const int type = steps ? TrailerProbe::probeDevType(file, steps) : -1;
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
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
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
