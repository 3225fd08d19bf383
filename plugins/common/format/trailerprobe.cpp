#include "trailerprobe.h"

#include "camerafileerror.h"
#include "cameramodeltable.h"
#include "filedoor.h"
#include "formatrules.h"
#include "kivcatalogue.h"
#include "lorvanfile.h"
#include "obranofile.h"
#include "radiometricjpeg.h"
#include "textslot.h"

#include <QBuffer>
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

int modelAt(QIODevice &file, CameraModelTable::EndSlot slot)
{
    QByteArray bytes;
    if (!TrailerProbe::readAtEnd(file, slot.fromEnd, slot.size, &bytes))
        return -1;
    const QString name = TextSlot::decode(bytes.constData(), bytes.size());
    if (name.isEmpty())
        return -1;
    return KivCatalogue::typeForName(name);
}

// The name slot each step reads.
struct StepSlot
{
    TrailerProbe::Step step;
    CameraModelTable::EndSlot slot;
};
constexpr StepSlot kStepSlots[] = {
    {TrailerProbe::ModelAtE72, CameraModelTable::kTrailer.modelName},
    {TrailerProbe::ModelAtE73, CameraModelTable::kFlagByteTrailer.modelName},
    {TrailerProbe::ModelAtE28, CameraModelTable::kJsonTail.modelName},
};

// The first known model the steps find, and the slot it lies in; -1 when
// none is found.
int findModel(QIODevice &file, TrailerProbe::Steps steps, CameraModelTable::EndSlot *where)
{
    for (const StepSlot &step : kStepSlots) {
        if (!steps.testFlag(step.step))
            continue;
        const int type = modelAt(file, step.slot);
        if (type >= 0) {
            if (where)
                *where = step.slot;
            return type;
        }
    }
    return -1;
}

// bytes at offset from the front of file, or empty when it is shorter
QByteArray readAt(QIODevice &file, qint64 offset, int size)
{
    if (offset < 0 || file.size() < offset + size || !file.seek(offset))
        return QByteArray();
    const QByteArray bytes = file.read(size);
    return bytes.size() == size ? bytes : QByteArray();
}

// Whether a video's container, by the sizes its own start gives, was cut:
// it runs past the end of the file (cut in its body), or fewer bytes than
// the trailer of its layout follow it (cut in the trailer). An ".avi" is a
// RIFF file ("RIFF", its size, "AVI "; a size of 0 tells nothing), an
// ".mp4" a chain of boxes (size, type; "ftyp" first) to the trailer.
bool videoCutShort(QIODevice &file, bool avi)
{
    const qint64 size = file.size();
    const qint64 trailer = avi ? CameraModelTable::kTrailer.endSize : CameraModelTable::kFlagByteTrailer.endSize;
    qint64 end = 0;
    if (avi) {
        const QByteArray head = readAt(file, 0, 12);
        if (head.isEmpty() || !head.startsWith("RIFF") || head.mid(8, 4) != "AVI ")
            return false;
        const quint32 riffSize = qFromLittleEndian<quint32>(head.constData() + 4);
        if (riffSize == 0)
            return false;
        end = 8 + qint64(riffSize);
        if (end > size)
            return true;
    } else {
        const QByteArray first = readAt(file, 0, 8);
        if (first.isEmpty() || first.mid(4, 4) != "ftyp")
            return false;
        // a box of size 1 gives its size in 8 bytes more; 0 (to the end of
        // the file) or less than its header is no box: the trailer begins
        for (int boxes = 0; boxes < 100000 && end + 8 <= size; ++boxes) {
            const QByteArray header = readAt(file, end, 16);
            const QByteArray box = header.isEmpty() ? readAt(file, end, 8) : header;
            qint64 boxSize = qFromBigEndian<quint32>(box.constData());
            if (boxSize == 1) {
                if (header.isEmpty())
                    return true;
                boxSize = qFromBigEndian<qint64>(header.constData() + 8);
            }
            if (boxSize < 8)
                break;
            if (boxSize > size - end)
                return true;
            end += boxSize;
        }
    }
    return end < size && size - end < trailer;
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
    return findModel(file, steps, nullptr);
}

int TrailerProbe::probeDevType(const QString &path, Steps steps)
{
    QFile file;
    if (!FileDoor::openRegular(file, path))
        return -1;
    return probeDevType(file, steps);
}

QDateTime TrailerProbe::probeShotTime(QIODevice &file, int devType)
{
    return readShotTime(file, CameraModelTable::layoutOf(devType));
}

QDateTime TrailerProbe::readShotTime(QIODevice &file, const CameraModelTable::LayoutInfo &layout)
{
    QByteArray bytes;
    if (!readAtEnd(file, layout.shotTime.fromEnd, layout.shotTime.size, &bytes))
        return QDateTime();
    qint64 ms = 0;
    switch (layout.timeCoding) {
    case CameraModelTable::TimeCoding::BigEndianMs:
        ms = qFromBigEndian<qint64>(bytes.constData());
        break;
    case CameraModelTable::TimeCoding::LittleEndianMs:
        ms = qFromLittleEndian<qint64>(bytes.constData());
        break;
    case CameraModelTable::TimeCoding::LittleEndianSeconds: {
        const qint64 seconds = qFromLittleEndian<qint64>(bytes.constData());
        // a garbage count must not overflow the multiplication
        if (seconds > std::numeric_limits<qint64>::max() / 1000
            || seconds < std::numeric_limits<qint64>::min() / 1000)
            return QDateTime();
        ms = seconds * 1000;
        break;
    }
    }
    return QDateTime::fromMSecsSinceEpoch(ms, Qt::UTC);
}

QDateTime TrailerProbe::probeShotTime(const QString &path, int devType)
{
    QFile file;
    if (!FileDoor::openRegular(file, path))
        return QDateTime();
    return probeShotTime(file, devType);
}

qint64 TrailerProbe::minimumFileSize(int devType, bool isVideo)
{
    const QSize ir = KivCatalogue::irSize(devType);
    if (ir.isEmpty())
        return 0;
    const qint64 n = qint64(ir.width()) * ir.height();
    const CameraModelTable::LayoutInfo &layout = CameraModelTable::layoutOf(devType);
    switch (layout.layout) {
    case CameraModelTable::Layout::BmpTail:
        return layout.endSize;
    case CameraModelTable::Layout::JsonTail: {
        const QSize v = KivCatalogue::visibleSize(devType);
        return layout.endSize + 8 * n + 3 * qint64(v.width()) * v.height();
    }
    case CameraModelTable::Layout::Trailer:
    case CameraModelTable::Layout::FlagByteTrailer:
        break;
    }
    // a photo holds 8 bytes a pixel and 8 more in front of the trailer, a
    // video only the trailer
    return isVideo ? layout.endSize : layout.endSize + 8 * n + 8;
}

bool TrailerProbe::holdsModelCutShort(QIODevice &file)
{
    const auto isAPlace = [](int distance) {
        for (const StepSlot &step : kStepSlots) {
            if (step.slot.fromEnd == distance)
                return true;
        }
        return false;
    };
    for (const StepSlot &step : kStepSlots) {
        // cut by k bytes, the slot now ends fromEnd - k bytes before the end;
        // a model at one of the places itself is a whole file of that layout
        for (int distance = step.slot.fromEnd - 1; distance >= step.slot.size; --distance) {
            if (!isAPlace(distance) && modelAt(file, CameraModelTable::EndSlot{distance, step.slot.size}) >= 0)
                return true;
        }
    }
    return false;
}

bool TrailerProbe::holdsModelCutShort(const QByteArray &bytes)
{
    QByteArray copy = QByteArray::fromRawData(bytes.constData(), bytes.size());
    QBuffer buffer(&copy);
    return buffer.open(QIODevice::ReadOnly) && holdsModelCutShort(buffer);
}

QString TrailerProbe::noModelMessage(const char *end, qint64 available)
{
    // the places lie within the last 73 bytes
    const int n = int(qMin<qint64>(available, 128));
    const QByteArray bytes = QByteArray::fromRawData(end - n, n);
    return holdsModelCutShort(bytes) ? CameraFileError::damaged() : CameraFileError::unknownModel();
}

bool TrailerProbe::looksLikeCutCameraFile(QIODevice &file, const QString &path)
{
    if (holdsModelCutShort(file))
        return true;
    if (path.endsWith(QLatin1String(".jpg")))
        return RadiometricJpeg::looksLikeCutCameraFile(file) || LorvanFile::looksLikeCutFile(file)
            || RadiometricJpeg::cutInsidePicture(file);
    if (path.endsWith(QLatin1String(".avi")) || path.endsWith(QLatin1String(".mp4")))
        return videoCutShort(file, path.endsWith(QLatin1String(".avi")));
    return path.endsWith(QLatin1String(".bmp")) && ObranoFile::looksLikeCutFile(file);
}

TrailerProbe::Result TrailerProbe::probe(QIODevice &file, const QString &name)
{
    return verdict(file, name, true);
}

int TrailerProbe::recognisedType(QIODevice &file, const QString &name)
{
    return verdict(file, name, false).devType;
}

TrailerProbe::Result TrailerProbe::verdict(QIODevice &file, const QString &name, bool whyNot)
{
    Result result;
    if (file.size() == 0) {
        result.status = Status::Empty;
        return result;
    }
    const QString suffix = lowerSuffix(name);
    const Steps steps = analysisPageSteps(suffix);
    if (!steps)
        return result;
    // the rules below go by the ending alone, in lower case
    const QString plainName = QLatin1String("file") + suffix;
    // A model away from where its own layout keeps it is a file cut (or
    // grown) at its end, which its reader refuses, whether or not the
    // ending's steps look there; only the models of the BMP tail write
    // ".bmp" files.
    const auto ownPlace = [](int type, const CameraModelTable::EndSlot &where) {
        const CameraModelTable::EndSlot &own = CameraModelTable::layoutOf(type).modelName;
        return where.fromEnd == own.fromEnd && where.size == own.size;
    };
    CameraModelTable::EndSlot where{0, 0};
    const int type = findModel(file, steps, &where);
    if (type < 0) {
        if (!whyNot)
            return result;
        const int elsewhere = findModel(file, AllSteps, &where);
        // a camera file whose end was cut off names no model any more:
        // damaged, not foreign
        if ((elsewhere >= 0 && !ownPlace(elsewhere, where)) || looksLikeCutCameraFile(file, plainName))
            result.status = Status::Damaged;
        return result;
    }
    const bool bmp = suffix == QLatin1String(".bmp");
    if (!ownPlace(type, where)
        || (bmp && CameraModelTable::layoutOf(type).layout != CameraModelTable::Layout::BmpTail)) {
        result.status = Status::Damaged;
        return result;
    }
    // a photo or picture larger than any reader takes (one grown, or a
    // sparse file) is no camera file of that model: damaged, as the readers
    // say of it (FormatRules::readWholeFile), on every page alike
    if (!FormatRules::isVideoPath(plainName) && file.size() > FormatRules::MaxPictureFileSize) {
        result.status = Status::Damaged;
        return result;
    }
    result.status = Status::Recognised;
    result.devType = type;
    return result;
}

TrailerProbe::Result TrailerProbe::probe(const QString &path)
{
    QFile file;
    if (!FileDoor::openRegular(file, path)) {
        Result result;
        result.status = Status::CannotOpen;
        return result;
    }
    return probe(file, path);
}

QString TrailerProbe::messageFor(Status status, const QString &path)
{
    switch (status) {
    case Status::Recognised:
        break;
    case Status::Damaged:
        return CameraFileError::damaged();
    case Status::Unknown:
        return CameraFileError::unknownModel();
    case Status::CannotOpen:
        return CameraFileError::cannotOpen(path);
    case Status::Empty:
        return CameraFileError::empty();
    }
    return QString();
}
