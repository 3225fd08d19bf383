/*
 * Turns what a camera file or its path supplies into something the codecs can use: an emissivity
 * out of range becomes the default, a tool name that fits no pattern becomes -1. No state is
 * shared. readWholeFile works through a range reader with an upper limit, and when that reader
 * does not open, openRefusal looks at the path again to choose the message.
 */
#include "formatrules.h"

#include "camerafileerror.h"
#include "filedoor.h"
#include "filerangereader.h"
#include "kivcatalogue.h"

#include <QFileInfo>

#include <algorithm>
#include <cmath>
#include <limits>

float FormatRules::sanitizeEmissivity(float value)
{
    // NaN compares false with both bounds, so only isfinite stops it. Exactly 0.01 is refused,
    // exactly 1 is kept.
    if (!std::isfinite(value) || value <= 0.01f || value > 1.0f)
        return DefaultEmissivity;
    return value;
}

float FormatRules::parseEmissivity(const QString &text)
{
    bool ok = false;
    const float value = text.trimmed().toFloat(&ok);
    return ok ? sanitizeEmissivity(value) : DefaultEmissivity;
}

bool FormatRules::readWholeFile(const QString &path, QByteArray *out, QString *errorMessage,
                                qint64 maxSize)
{
    // Only a regular file of at most maxSize bytes is read, in one read: a
    // named pipe would block the opening or the read, a device may never end.
    const qint64 limit = std::min<qint64>(maxSize, std::numeric_limits<int>::max());
    FileRangeReader file(path, 0, limit);
    if (!file.isOpen())
        return camerafile::fail(errorMessage, openRefusal(path, limit));
    // The limit is capped at the largest int, so this cast cannot wrap.
    QByteArray bytes(int(file.size()), Qt::Uninitialized);
    if (!file.read(0, file.size(), bytes.data()))
        return camerafile::fail(errorMessage, CameraFileError::cannotRead());
    *out = bytes;
    return true;
}

QString FormatRules::openRefusal(const QString &path, qint64 maxSize)
{
    // a regular file too large for its limit is no camera file: damaged, as
    // a file too short is; anything else cannot be opened as one
    const QFileInfo info(path);
    return FileDoor::isRegularFile(path) && info.size() > maxSize ? CameraFileError::damaged()
                                                                  : CameraFileError::cannotOpen();
}

QString FormatRules::lowerSuffix(const QString &path)
{
    const int slash = qMax(path.lastIndexOf(QLatin1Char('/')), path.lastIndexOf(QLatin1Char('\\')));
    const int dot = path.lastIndexOf(QLatin1Char('.'));
    // A dot in a folder name starts no suffix: in "a.b/c" the dot is at 1 and the slash at 3. With
    // neither present both are -1, and the result is empty too.
    if (dot <= slash)
        return QString();
    return path.mid(dot).toLower();
}

bool FormatRules::isPicturePath(const QString &path)
{
    const QString s = lowerSuffix(path);
    return s == QLatin1String(".jpg") || s == QLatin1String(".jpeg") || s == QLatin1String(".bmp");
}

bool FormatRules::isVideoPath(const QString &path)
{
    const QString s = lowerSuffix(path);
    return s == QLatin1String(".mp4") || s == QLatin1String(".avi");
}

int FormatRules::toolTypeForName(const QString &name)
{
    if (name.isEmpty())
        return -1;
    switch (name.at(0).unicode()) {
    case 'P': return 0;
    case 'L': return 1;
    case 'C': return 2;
    case 'R': return 3;
    default: return -1;
    }
}

int FormatRules::toolIndexForName(const QString &name)
{
    // At most three digits follow the letter, so the value stays at or below 999: "P12" gives 1 *
    // 10 + 2 = 12, while "P" alone gives -1.
    if (name.size() < 2 || name.size() > 4)
        return -1;
    int value = 0;
    for (int i = 1; i < name.size(); ++i) {
        const QChar c = name.at(i);
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return -1;
        value = value * 10 + (c.unicode() - '0');
    }
    return value;
}

QSize FormatRules::sceneSize(int devType)
{
    const QSize size = KivCatalogue::sceneSize(devType);
    return size.isEmpty() ? QSize(640, 480) : size;
}
