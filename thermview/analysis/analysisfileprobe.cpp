#include "analysisfileprobe.h"

#include "cameramodeltable.h"
#include "kivcatalogue.h"
#include "trailerprobe.h"

#include <QFile>
#include <QFileInfo>

AnalysisFileProbe::Result AnalysisFileProbe::probe(const QString &path)
{
    Result result;
    // Some models name their pictures ".JPG" as well (their catalogue row
    // says so); every other model's pictures end in ".jpg" exactly.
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
    if (result.fileSize == 0) {
        result.outcome = Empty;
        return result;
    }

    const int devType = TrailerProbe::probeDevType(file, steps);
    if (devType < 0) {
        // a camera file whose end was cut off names no model any more:
        // damaged, not foreign
        result.outcome = TrailerProbe::looksLikeCutCameraFile(file, path) ? Damaged : NotRecognised;
        return result;
    }
    const KivCatalogue::DeviceInfo *model = KivCatalogue::deviceInfo(devType);
    if (!jpgName && anyCaseJpgName && !(model && model->upperCaseJpg)) {
        result = Result();
        return result;
    }
    // Only the models of the BMP tail write ".bmp" files: one whose header
    // names another model is not what it claims to be.
    const CameraModelTable::LayoutInfo &ownLayout = CameraModelTable::layoutOf(devType);
    if (path.endsWith(QLatin1String(".bmp")) && ownLayout.layout != CameraModelTable::Layout::BmpTail) {
        result.outcome = Damaged;
        return result;
    }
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
