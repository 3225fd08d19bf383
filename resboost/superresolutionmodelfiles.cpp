#include "superresolutionmodelfiles.h"

#include "filedoor.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMutex>
#include <QMutexLocker>
#include "atomicfilewriter.h"
#include <QStandardPaths>

#include <cstring>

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

// Whether the two files hold the same bytes. The copy is read on every
// first enlargement of a process, so the files are compared block by block
// as they are read, with no digest worked out over either.
bool sameContent(const QString &a, const QString &b)
{
    QFile fileA, fileB;
    if (!FileDoor::openRegular(fileA, a) || !FileDoor::openRegular(fileB, b) || fileA.size() != fileB.size())
        return false;
    constexpr qint64 Block = 64 * 1024;
    QByteArray blockA(int(Block), Qt::Uninitialized), blockB(int(Block), Qt::Uninitialized);
    for (;;) {
        const qint64 readA = fileA.read(blockA.data(), Block);
        const qint64 readB = fileB.read(blockB.data(), Block);
        if (readA < 0 || readA != readB || std::memcmp(blockA.constData(), blockB.constData(), size_t(readA)) != 0)
            return false;
        if (readA == 0)
            return fileA.atEnd() && fileB.atEnd();
    }
}

// Writes a copy of from over to, whole or not at all: the copy goes to a
// temporary file beside to and replaces it only once complete.
bool replaceWithCopy(const QString &from, const QString &to)
{
    QFile in;
    AtomicFileWriter out(to);
    if (!FileDoor::openRegular(in, from) || !out.open())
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
