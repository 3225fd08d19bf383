#include "superresolutionmodelfiles.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMutex>
#include <QMutexLocker>
#include "atomicfilewriter.h"
#include <QStandardPaths>

const char SuperResolutionModelFiles::ModelFileName[] = "unit_srx4_160_realesr.bin";
const char SuperResolutionModelFiles::ParamFileName[] = "unit_srx4_160_realesr.param.bin";

namespace {

QMutex &folderMutex()
{
    static QMutex mutex;
    return mutex;
}

QString &folderOverride()
{
    static QString folder;
    return folder;
}

} // namespace

void SuperResolutionModelFiles::setApplicationFolder(const QString &folder)
{
    QMutexLocker lock(&folderMutex());
    folderOverride() = folder;
}

QString SuperResolutionModelFiles::applicationFolder()
{
    {
        QMutexLocker lock(&folderMutex());
        if (!folderOverride().isEmpty())
            return folderOverride();
    }
    return QCoreApplication::applicationDirPath();
}

QString SuperResolutionModelFiles::shippedFolder()
{
    return applicationFolder() + QStringLiteral("/models/SR_x4");
}

QString SuperResolutionModelFiles::cpuModelFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + QLatin1Char('/')
           + QStringLiteral("unit/SR_x4");
}

QString SuperResolutionModelFiles::gpuModelFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + QStringLiteral("/SR_x4");
}

namespace {

// The SHA-256 of a file's bytes; empty when it cannot be read.
QByteArray checksumOf(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QByteArray();
    QCryptographicHash hash(QCryptographicHash::Sha256);
    if (!hash.addData(&file))
        return QByteArray();
    return hash.result();
}

bool sameContent(const QString &a, const QString &b)
{
    if (QFileInfo(a).size() != QFileInfo(b).size())
        return false;
    const QByteArray sumA = checksumOf(a);
    return !sumA.isEmpty() && sumA == checksumOf(b);
}

// Writes a copy of from over to, whole or not at all: the copy goes to a
// temporary file beside to and replaces it only once complete.
bool replaceWithCopy(const QString &from, const QString &to)
{
    QFile in(from);
    AtomicFileWriter out(to);
    if (!in.open(QIODevice::ReadOnly) || !out.open())
        return false;
    // the new copy goes with out on any failure
    return out.copyFrom(in, in.size()) && in.atEnd() && out.commit();
}

} // namespace

int SuperResolutionModelFiles::prepareFolder(const QString &folder)
{
    if (!QDir().mkpath(folder))
        return 0;
    int copied = 0;
    const QString shipped = shippedFolder();
    for (const char *name : {ModelFileName, ParamFileName}) {
        const QString from = shipped + QLatin1Char('/') + QLatin1String(name);
        const QString to = folder + QLatin1Char('/') + QLatin1String(name);
        if (!QFileInfo::exists(from))
            continue;
        // a damaged copy, or one of an older model, is replaced by the
        // shipped file; an identical copy is reused as it is
        if (QFileInfo::exists(to) && sameContent(from, to))
            continue;
        if (replaceWithCopy(from, to))
            ++copied;
    }
    return copied;
}
