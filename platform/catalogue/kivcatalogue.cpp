/*
 * Finds catalogue rows by scanning devices() for a type number or a file name; the size and name
 * getters go through deviceInfo() and give an empty value for an unknown type.
 */
#include "kivcatalogue.h"

namespace KivCatalogue {

const DeviceInfo *deviceInfo(int type)
{
    for (const DeviceInfo &info : devices()) {
        if (info.type == type)
            return &info;
    }
    return nullptr;
}

QSize fullIrSize(int type)
{
    const DeviceInfo *info = deviceInfo(type);
    // 0 x 0 still passes QSize::isValid(), so callers detect an unknown type with isEmpty().
    return info ? QSize(info->irW, info->irH) : QSize(0, 0);
}

QSize fullVisibleSize(int type)
{
    const DeviceInfo *info = deviceInfo(type);
    return info ? QSize(info->vimgW, info->vimgH) : QSize(0, 0);
}

QSize sceneSize(int type)
{
    const DeviceInfo *info = deviceInfo(type);
    return info ? QSize(info->screenW, info->screenH) : QSize(0, 0);
}

QString fileName(int type)
{
    const DeviceInfo *info = deviceInfo(type);
    return info ? QString::fromLatin1(info->fileName) : QString();
}

int typeForName(const QString &devName)
{
    QString name = devName;
    // Cut at the first NUL before trimming, since trimmed() keeps NULs: "AB \0x" becomes "AB ",
    // then "AB".
    const int nul = name.indexOf(QChar(0));
    if (nul >= 0)
        name.truncate(nul);
    name = name.trimmed();
    if (name.isEmpty())
        return -1;
    for (const DeviceInfo &info : devices()) {
        if (name.compare(QLatin1String(info.fileName), Qt::CaseInsensitive) == 0)
            return info.type;
    }
    return -1;
}

} // namespace KivCatalogue
