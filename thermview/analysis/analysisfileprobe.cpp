#include "analysisfileprobe.h"

#include "filedoor.h"

#include <camerafileerror.h>

#include "cameramodeltable.h"
#include "kivcatalogue.h"
#include "trailerprobe.h"

#include <QFile>
#include <QFileInfo>

AnalysisFileProbe::Result AnalysisFileProbe::probe(const QString &path)
{
    Result result;
    result.path = path;
    // Some models name their pictures ".JPG" as well (their catalogue row
    // says so); every other model's pictures end in ".jpg" exactly.
    const bool jpgName = path.endsWith(QLatin1String(".jpg"));
    const bool anyCaseJpgName = path.endsWith(QLatin1String(".jpg"), Qt::CaseInsensitive);
    if (!anyCaseJpgName && !path.endsWith(QLatin1String(".bmp")) && !path.endsWith(QLatin1String(".avi"))
        && !path.endsWith(QLatin1String(".mp4")))
        return result;

    // A FIFO or device named like a camera file (or a link to one) would
    // block open() or read for ever: the door opens a regular file only.
    QFile file;
    if (!FileDoor::openRegular(file, path)) {
        result.outcome = CannotOpen;
        return result;
    }
    result.fileSize = file.size();
    result.modifyTime = QFileInfo(path).lastModified();

    // what the file is, the file lister's and the windows' verdict
    const TrailerProbe::Result verdict = TrailerProbe::probe(file, path);
    switch (verdict.status) {
    case TrailerProbe::Status::Recognised:
        break;
    case TrailerProbe::Status::Empty:
        result.outcome = Empty;
        return result;
    case TrailerProbe::Status::Damaged:
        result.outcome = Damaged;
        return result;
    case TrailerProbe::Status::CannotOpen:
        result.outcome = CannotOpen;
        return result;
    case TrailerProbe::Status::Unknown:
        result.outcome = NotRecognised;
        return result;
    }
    const int devType = verdict.devType;
    const KivCatalogue::DeviceInfo *model = KivCatalogue::deviceInfo(devType);
    if (!jpgName && anyCaseJpgName && !(model && model->upperCaseJpg)) {
        result = Result();
        result.path = path;
        return result;
    }
    const CameraModelTable::LayoutInfo &ownLayout = CameraModelTable::layoutOf(devType);
    result.outcome = Recognised;
    result.devType = devType;

    // The shot time: a ".bmp" and a ".jpg" keep it where their model's
    // layout says (no JPEG carries the BMP tail: one naming such a model
    // reads as the trailer), an ".avi" in the trailer; an ".mp4" keeps none.
    const CameraModelTable::LayoutInfo *layout = &CameraModelTable::kTrailer;
    if (path.endsWith(QLatin1String(".bmp"))
        || (anyCaseJpgName && ownLayout.layout != CameraModelTable::Layout::BmpTail))
        layout = &ownLayout;
    if (!path.endsWith(QLatin1String(".mp4")))
        result.shotTime = TrailerProbe::readShotTime(file, *layout);
    if (!result.shotTime.isValid())
        result.shotTime = result.modifyTime;
    return result;
}

bool AnalysisFileProbe::isVideoName(const QString &fileName)
{
    return fileName.endsWith(QLatin1String(".avi"), Qt::CaseInsensitive)
        || fileName.endsWith(QLatin1String(".mp4"), Qt::CaseInsensitive);
}

QString AnalysisFileProbe::refusal(const Result &result)
{
    switch (result.outcome) {
    case CannotOpen:
        return CameraFileError::cannotOpen(result.path);
    case Empty:
        return CameraFileError::empty();
    case Damaged:
        return CameraFileError::damaged();
    case Recognised:
        return QString();
    default:
        return CameraFileError::unknownModel();
    }
}
