#include "superresolutionmodelfiles.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMutex>
#include <QMutexLocker>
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

int SuperResolutionModelFiles::prepareFolder(const QString &folder)
{
    if (!QDir().mkpath(folder))
        return 0;
    int copied = 0;
    const QString shipped = shippedFolder();
    for (const char *name : {ModelFileName, ParamFileName}) {
        const QString from = shipped + QLatin1Char('/') + QLatin1String(name);
        const QString to = folder + QLatin1Char('/') + QLatin1String(name);
        if (!QFileInfo::exists(from) || QFileInfo::exists(to))
            continue;
        // QFile::copy writes a temporary file beside the target and renames
        // it, so an interrupted copy leaves no partial model behind.
        if (QFile::copy(from, to))
            ++copied;
    }
    return copied;
}
