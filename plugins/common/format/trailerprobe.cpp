#include "trailerprobe.h"

#include "formatrules.h"
#include "kivcatalogue.h"
#include "textslot.h"

#include <QFile>
#include <QFileInfo>
#include <QtEndian>

#include <limits>

namespace {

QString lowerSuffix(const QString &path)
{
    const int slash = qMax(path.lastIndexOf(QLatin1Char('/')), path.lastIndexOf(QLatin1Char('\\')));
    const int dot = path.lastIndexOf(QLatin1Char('.'));
    if (dot <= slash)
        return QString();
    return path.mid(dot).toLower();
}

int modelAt(QIODevice &file, qint64 distance, int size)
{
    QByteArray bytes;
    if (!TrailerProbe::readAtEnd(file, distance, size, &bytes))
        return -1;
    const QString name = TextSlot::decode(bytes.constData(), bytes.size());
    if (name.isEmpty())
        return -1;
    return KivCatalogue::typeForName(name);
}

} // namespace

TrailerProbe::Steps TrailerProbe::analysisPageSteps(const QString &path)
{
    const QString suffix = lowerSuffix(path);
    if (suffix == QLatin1String(".jpg"))
        return AllSteps;
    if (suffix == QLatin1String(".avi") || suffix == QLatin1String(".bmp"))
        return ModelAtE72;
    if (suffix == QLatin1String(".mp4"))
        return ModelAtE73;
    return Steps();
}

TrailerProbe::Steps TrailerProbe::listerSteps(const QString &path)
{
    const QString suffix = lowerSuffix(path);
    if (suffix == QLatin1String(".jpg") || suffix == QLatin1String(".avi")
        || suffix == QLatin1String(".mp4"))
        return AllSteps;
    if (suffix == QLatin1String(".bmp"))
        return ModelAtE72;
    return Steps();
}

bool TrailerProbe::readAtEnd(QIODevice &file, qint64 distance, int size, QByteArray *out)
{
    const qint64 fileSize = file.size();
    if (size < 0 || distance < size || fileSize < distance)
        return false;
    if (!file.seek(fileSize - distance))
        return false;
    const QByteArray bytes = file.read(size);
    if (bytes.size() != size)
        return false;
    if (out)
        *out = bytes;
    return true;
}

int TrailerProbe::probeDevType(QIODevice &file, Steps steps)
{
    int type = -1;
    if (steps.testFlag(ModelAtE72))
        type = modelAt(file, 72, 10);
    if (type < 0 && steps.testFlag(ModelAtE73))
        type = modelAt(file, 73, 10);
    if (type < 0 && steps.testFlag(ModelAtE28))
        type = modelAt(file, 28, 12);
    return type < 0 ? -1 : type;
}

int TrailerProbe::probeDevType(const QString &path, Steps steps)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return -1;
    return probeDevType(file, steps);
}

QDateTime TrailerProbe::probeShotTime(QIODevice &file, int devType)
{
    QByteArray bytes;
    qint64 ms = 0;
    switch (devType) {
    case 9:
    case 10:
        if (!readAtEnd(file, 53, 8, &bytes))
            return QDateTime();
        ms = qFromBigEndian<qint64>(bytes.constData());
        break;
    case 2: {
        if (!readAtEnd(file, 52, 8, &bytes))
            return QDateTime();
        const qint64 seconds = qFromLittleEndian<qint64>(bytes.constData());
        // a garbage count must not overflow the multiplication
        if (seconds > std::numeric_limits<qint64>::max() / 1000
            || seconds < std::numeric_limits<qint64>::min() / 1000)
            return QDateTime();
        ms = seconds * 1000;
        break;
    }
    case 7:
        if (!readAtEnd(file, 48, 8, &bytes))
            return QDateTime();
        ms = qFromLittleEndian<qint64>(bytes.constData());
        break;
    default:
        if (!readAtEnd(file, 52, 8, &bytes))
            return QDateTime();
        ms = qFromBigEndian<qint64>(bytes.constData());
        break;
    }
    return QDateTime::fromMSecsSinceEpoch(ms, Qt::UTC);
}

QDateTime TrailerProbe::probeShotTime(const QString &path, int devType)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QDateTime();
    return probeShotTime(file, devType);
}

qint64 TrailerProbe::minimumFileSize(int devType, bool isVideo)
{
    const QSize ir = KivCatalogue::irSize(devType);
    if (ir.isEmpty())
        return 0;
    const qint64 n = qint64(ir.width()) * ir.height();
    switch (devType) {
    case 2:
        return 2793346;
    case 7: {
        const QSize v = KivCatalogue::visibleSize(devType);
        return 616 + 8 * n + 3 * qint64(v.width()) * v.height();
    }
    case 9:
    case 10:
        return isVideo ? 4063 : 4063 + 8 * n + 8;
    default:
        return isVideo ? 4062 : 4062 + 8 * n + 8;
    }
}

TrailerProbe::Result TrailerProbe::probe(QIODevice &file, Steps steps, bool isVideo)
{
    Result result;
    const qint64 size = file.size();
    qint64 shortest = std::numeric_limits<qint64>::max();
    if (steps.testFlag(ModelAtE72))
        shortest = qMin<qint64>(shortest, 72);
    if (steps.testFlag(ModelAtE73))
        shortest = qMin<qint64>(shortest, 73);
    if (steps.testFlag(ModelAtE28))
        shortest = qMin<qint64>(shortest, 28);
    if (!steps)
        return result;
    if (size < shortest) {
        result.status = Status::Damaged;
        return result;
    }
    const int type = probeDevType(file, steps);
    if (type < 0)
        return result;
    result.devType = type;
    result.status = size < minimumFileSize(type, isVideo) ? Status::Damaged : Status::Recognised;
    return result;
}

TrailerProbe::Result TrailerProbe::probe(const QString &path)
{
    // only a regular file: a FIFO named like a camera file would block
    // open() for ever
    QFile file(path);
    if (!QFileInfo(path).isFile() || !file.open(QIODevice::ReadOnly)) {
        Result result;
        result.status = Status::CannotOpen;
        return result;
    }
    return probe(file, listerSteps(path), FormatRules::isVideoPath(path));
}
