/*
 * Supplies the translated texts for failed camera file access and picks the one that fits. Opening
 * failures are told apart by looking at the path itself; save and export failures share
 * whyNotWritten(), which settles the reason shown below the line naming the file.
 */
#include "camerafileerror.h"

#include "atomicfilewriter.h"
#include "filedoor.h"

#include <QDir>
#include <QFileInfo>

QString CameraFileError::cannotOpen()
{
    return tr("无法打开文件");
}

QString CameraFileError::notRegularFile()
{
    return tr("不是普通文件");
}

QString CameraFileError::linkTargetMissing()
{
    return tr("链接指向的文件不存在");
}

QString CameraFileError::cannotOpen(const QString &path)
{
    // The broken link is tested first: exists() is false for it, so the later test would pass it
    // on to the general message. Folders are left out of the regular file test and get the general
    // message too.
    const QFileInfo info(path);
    // QFileInfo follows a link for exists() and isDir(), not for isSymLink()
    if (info.isSymLink() && !info.exists())
        return linkTargetMissing();
    if (info.exists() && !info.isDir() && !FileDoor::isRegularFile(path))
        return notRegularFile();
    return cannotOpen();
}

QString CameraFileError::cannotRead()
{
    return tr("读取文件失败");
}

QString CameraFileError::empty()
{
    return tr("文件是空的");
}

QString CameraFileError::damaged()
{
    return tr("文件不完整或已损坏");
}

QString CameraFileError::unknownModel()
{
    return tr("无法识别的设备型号");
}

QString CameraFileError::cannotWrite()
{
    return tr("无法写入文件");
}

QString CameraFileError::noPicture()
{
    return tr("图像为空，文件未保存");
}

QString CameraFileError::aboutFile(const QString &path, const QString &reason)
{
    return QDir::toNativeSeparators(path) + QStringLiteral(": ") + reason;
}

QString CameraFileError::trashRefused(const QString &refused)
{
    return tr("无法将 %1 移到回收站，未替换任何文件").arg(QDir::toNativeSeparators(refused));
}

namespace {

// A trash refusal recorded for path outranks the caller's reason; an empty reason becomes
// cannotWrite().
QString whyNotWritten(const QString &path, const QString &reason)
{
    const QString refused = AtomicFileWriter::takeTrashRefusal(path);
    if (!refused.isEmpty())
        return CameraFileError::trashRefused(refused);
    return reason.isEmpty() ? CameraFileError::cannotWrite() : reason;
}

} // namespace

QString CameraFileError::saveFailed(const QString &path, const QString &reason)
{
    // The path is filled in before the reason is appended, so a "%1" inside the reason stays as it
    // is.
    return tr("无法保存 %1").arg(QDir::toNativeSeparators(path)) + QLatin1Char('\n') + whyNotWritten(path, reason);
}

QString CameraFileError::exportFailed(const QString &path, const QString &reason)
{
    return tr("无法导出 %1").arg(QDir::toNativeSeparators(path)) + QLatin1Char('\n') + whyNotWritten(path, reason);
}
