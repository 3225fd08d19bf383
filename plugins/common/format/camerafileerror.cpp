#include "camerafileerror.h"

#include <QDir>

QString CameraFileError::cannotOpen()
{
    return tr("无法打开文件");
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

QString CameraFileError::saveFailed(const QString &path, const QString &reason)
{
    return tr("无法保存 %1").arg(QDir::toNativeSeparators(path)) + QLatin1Char('\n')
        + (reason.isEmpty() ? cannotWrite() : reason);
}

QString CameraFileError::exportFailed(const QString &path, const QString &reason)
{
    return tr("无法导出 %1").arg(QDir::toNativeSeparators(path)) + QLatin1Char('\n')
        + (reason.isEmpty() ? cannotWrite() : reason);
}
