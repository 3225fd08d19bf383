#include "analysisfileprobe.h"

#include "obranofile.h"
#include "radiometricjpeg.h"
#include "trailerprobe.h"

#include <QFile>
#include <QFileInfo>
#include <QtEndian>

#include <limits>

namespace {

enum class ShotTimeRule { BigEndianMs, LittleEndianMs, LittleEndianSeconds, ModificationTime };

// The shot time at distance bytes before the end; invalid when the file is
// too short for it or the count is out of range.
QDateTime readShotTime(QFile &file, qint64 distance, ShotTimeRule rule)
{
    QByteArray bytes;
    if (rule == ShotTimeRule::ModificationTime || !TrailerProbe::readAtEnd(file, distance, 8, &bytes))
        return QDateTime();
    qint64 ms = 0;
    switch (rule) {
    case ShotTimeRule::BigEndianMs:
        ms = qFromBigEndian<qint64>(bytes.constData());
        break;
    case ShotTimeRule::LittleEndianMs:
        ms = qFromLittleEndian<qint64>(bytes.constData());
        break;
    case ShotTimeRule::LittleEndianSeconds: {
        const qint64 seconds = qFromLittleEndian<qint64>(bytes.constData());
        // a garbage count must not overflow the multiplication
        if (seconds > std::numeric_limits<qint64>::max() / 1000
            || seconds < std::numeric_limits<qint64>::min() / 1000)
            return QDateTime();
        ms = seconds * 1000;
        break;
    }
    case ShotTimeRule::ModificationTime:
        break;
    }
    return QDateTime::fromMSecsSinceEpoch(ms, Qt::UTC);
}

} // namespace

AnalysisFileProbe::Result AnalysisFileProbe::probe(const QString &path)
{
    Result result;
    // The portrait models (9 and 10) name their pictures ".JPG" as well;
    // every other model's pictures end in ".jpg" exactly.
    const bool jpgName = path.endsWith(QLatin1String(".jpg"));
    const bool anyCaseJpgName = path.endsWith(QLatin1String(".jpg"), Qt::CaseInsensitive);
    TrailerProbe::Steps steps;
    if (anyCaseJpgName)
        steps = TrailerProbe::AllSteps;
    else if (path.endsWith(QLatin1String(".bmp")) || path.endsWith(QLatin1String(".avi")))
        steps = TrailerProbe::ModelAtE72;
    else if (path.endsWith(QLatin1String(".mp4")))
        steps = TrailerProbe::ModelAtE73;
    else
        return result;

    // A FIFO or device named like a camera file would block open() or read
    // forever: only a regular file is opened.
    if (!QFileInfo(path).isFile()) {
        result.outcome = CannotOpen;
        return result;
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        result.outcome = CannotOpen;
        return result;
    }
    result.fileSize = file.size();
    result.modifyTime = QFileInfo(path).lastModified();

    const int devType = TrailerProbe::probeDevType(file, steps);
    if (devType < 0) {
        // a camera file whose end was cut off names no model any more:
        // damaged, not foreign
        const bool cut = jpgName ? RadiometricJpeg::looksLikeCutCameraFile(file)
                                 : path.endsWith(QLatin1String(".bmp")) && ObranoFile::looksLikeCutFile(file);
        result.outcome = cut ? Damaged : NotRecognised;
        return result;
    }
    if (!jpgName && anyCaseJpgName && devType != 9 && devType != 10) {
        result = Result();
        return result;
    }
    // Only the Obrano cameras write ".bmp" files: one whose header names
    // another model is not what it claims to be.
    if (path.endsWith(QLatin1String(".bmp")) && devType != 2) {
        result.outcome = Damaged;
        return result;
    }
    result.outcome = Recognised;
    result.devType = devType;

    qint64 distance = 52;
    ShotTimeRule rule = ShotTimeRule::BigEndianMs;
    if (anyCaseJpgName) {
        if (devType == 9 || devType == 10) {
            distance = 53;
        } else if (devType == 7) {
            distance = 48;
            rule = ShotTimeRule::LittleEndianMs;
        }
    } else if (path.endsWith(QLatin1String(".bmp"))) {
        rule = ShotTimeRule::LittleEndianSeconds;
    } else if (path.endsWith(QLatin1String(".mp4"))) {
        rule = ShotTimeRule::ModificationTime;
    }
    result.shotTime = readShotTime(file, distance, rule);
    if (!result.shotTime.isValid())
        result.shotTime = result.modifyTime;
    return result;
}

bool AnalysisFileProbe::isVideoName(const QString &fileName)
{
    return fileName.endsWith(QLatin1String(".avi"), Qt::CaseInsensitive)
        || fileName.endsWith(QLatin1String(".mp4"), Qt::CaseInsensitive);
}
