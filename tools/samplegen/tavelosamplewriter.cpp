#include "tavelosamplewriter.h"

#include "atomicfilewriter.h"
#include "cameraheader.h"
#include "cu.h"
#include "displaypicture.h"
#include "framestats.h"
#include "imageanalysisthreadtavelo.h"
#include "paramblockmapping.h"
#include "samplevoicenote.h"
#include "tavelofilewriter.h"
#include "tavelosidepanelreader.h"
#include "voicenote.h"

#include <QDir>

namespace {

MaxMinCenterInfo extremes(const SampleScene &scene)
{
    const int w = scene.irSize.width(), h = scene.irSize.height();
    MaxMinCenterInfo info;
    info.irWidth = w;
    info.irHeight = h;
    info.minTemp = 10000.0f;
    info.maxTemp = -100.0f;
    for (int i = 0; i < w * h; ++i) {
        const float t = scene.temperatures[i];
        if (t < info.minTemp) {
            info.minTemp = t;
            info.minPos = QPointF(i % w, i / w);
        }
        if (t > info.maxTemp) {
            info.maxTemp = t;
            info.maxPos = QPointF(i % w, i / w);
        }
    }
    info.centrePos = QPointF(w / 2, h / 2);
    info.centreTemp = scene.temperatures[(h / 2) * w + w / 2];
    return info;
}

} // namespace

bool TaveloSampleWriter::saveInput(const TaveloSample &sample, TaveloSaveInput *out, QString *errorMessage)
{
    const SampleScene &scene = sample.scene;
    const QSize irSize = CU::getKivIRSize(sample.devType);
    const int n = irSize.width() * irSize.height();
    if (irSize.isEmpty() || scene.irSize != irSize || scene.temperatures.size() != n
        || scene.raw.size() != n) {
        if (errorMessage)
            *errorMessage = QStringLiteral("%1: the scene is not %2 x %3 pixels, as device type %4 needs")
                                .arg(sample.fileName)
                                .arg(irSize.width())
                                .arg(irSize.height())
                                .arg(sample.devType);
        return false;
    }

    ImageInfoRecord record;
    record.setDevType(sample.devType);
    record.setMaxMinCenterInfo(extremes(scene));
    record.setMarkFlags(sample.markFlags);
    record.setImageMode(0);
    record.setColorIndex(sample.colorIndex);
    record.setScaleMode(sample.scaleMode);
    ScaleStateRecord scale;
    scale.scaleIndex = sample.scaleMode;
    scale.seekMax = sample.seekMax;
    scale.seekMin = sample.seekMin;
    scale.imgMinTemp = record.getMinTemp();
    scale.imgMaxTemp = record.getMaxTemp();
    record.setScaleState(scale);
    ImageModelInfo model;
    model.pipRect = ParamBlockMapping::defaultPipFrame();
    model.fusionTransparency = 0.5f;
    record.setImageModelInfo(model);
    record.setEmissivity(sample.emissivity);
    record.setToolList(sample.tools);

    // the thermal picture exactly as the analysis window's worker renders it
    ImageAnalysisThreadTavelo worker;
    if (!worker.setFrames(irSize.width(), irSize.height(), scene.temperatures, scene.raw)) {
        if (errorMessage)
            *errorMessage = QStringLiteral("%1: the frames were not accepted").arg(sample.fileName);
        return false;
    }
    worker.setDevType(sample.devType);
    worker.setEmissivity(sample.emissivity);
    worker.updateColorIndex(sample.colorIndex);
    worker.changeSeekMaxMin(qint8(sample.scaleMode), sample.seekMax, sample.seekMin, sample.enUp, sample.enDown);
    FrameStats stats;
    const QImage thermal = worker.renderImage(&stats);

    TaveloSaveInput input;
    input.devType = sample.devType;
    input.displayImage = DisplayPicture::compose(thermal, sample.tools, sample.colorIndex, stats.minTemp,
                                                 stats.maxTemp);
    input.visibleImage = scene.visible;
    input.temperatures = scene.temperatures;
    input.raw = scene.raw;
    input.record = record;
    input.meterList = sample.meterList;

    AnalysisFileInfo &f = input.fileInfo;
    f.notes = sample.notes;
    f.qrCode = sample.qrText;
    f.versionText = QStringLiteral("V1.3.2");
    f.headerText2 = QStringLiteral("1.0");
    f.deviceName = CU::getKivdevName(sample.devType);
    CameraHeader header;
    // the camera's wall-clock time stored as if it were UTC
    const QDateTime wall = sample.shotTime;
    header.setShotTimeMs(QDateTime(wall.date(), wall.time(), Qt::UTC).toMSecsSinceEpoch());
    f.shotTimeRaw = header.shotTimeRaw;
    f.headerText6 = QStringLiteral("0");
    f.humidity = sample.humidity;
    f.ambientTempText = sample.ambientTempText;
    f.irSizeText = QStringLiteral("%1*%2").arg(irSize.width()).arg(irSize.height());
    *out = input;
    return true;
}

bool TaveloSampleWriter::write(const QString &folder, const TaveloSample &sample, QStringList *written,
                               QString *errorMessage)
{
    auto fail = [errorMessage](const QString &message) {
        if (errorMessage)
            *errorMessage = message;
        return false;
    };
    TaveloSaveInput input;
    if (!saveInput(sample, &input, errorMessage))
        return false;

    const QString target = QDir(folder).filePath(sample.fileName);
    if (sample.withVoiceNote) {
        // written as the photo's own note first, so the writer keeps it
        // in place and flags it
        const QString note = VoiceNote::pathFor(target);
        QString error;
        if (!AtomicFileWriter::writeWhole(note, SampleVoiceNote::wav(), &error))
            return fail(QStringLiteral("%1: %2").arg(QDir::toNativeSeparators(note), error));
        if (written)
            written->append(note);
        input.fileInfo.voicePath = note;
    }

    QString message;
    bool voiceWritten = false;
    if (!TaveloFileWriter::write(target, input, &message, &voiceWritten))
        return fail(QStringLiteral("%1: %2").arg(QDir::toNativeSeparators(target), message));
    if (sample.withVoiceNote && !voiceWritten)
        return fail(QStringLiteral("%1: the voice note was not kept").arg(QDir::toNativeSeparators(target)));
    if (written)
        written->append(target);
    return verify(target, sample, errorMessage);
}

bool TaveloSampleWriter::verify(const QString &path, const TaveloSample &sample, QString *errorMessage)
{
    auto fail = [&](const QString &what) {
        if (errorMessage)
            *errorMessage = QStringLiteral("%1: %2").arg(QDir::toNativeSeparators(path), what);
        return false;
    };
    TaveloSideInfo side;
    QString message;
    if (!TaveloSidePanelReader::read(path, &side, &message))
        return fail(message);
    if (side.devType != sample.devType)
        return fail(QStringLiteral("reads back as device type %1").arg(side.devType));
    if (side.fileInfo.voicePath.isEmpty() == sample.withVoiceNote)
        return fail(QStringLiteral("the voice note does not read back"));
    ImageAnalysisThreadTavelo worker;
    ImageInfoRecord record;
    record.setEmissivity(side.emissivity);
    QImage visible;
    if (!worker.readRadiometricData(path, side.devType, &record, &visible, side.viewTransform, &message))
        return fail(message);
    if (visible.isNull() != sample.scene.visible.isNull())
        return fail(QStringLiteral("the visible picture does not read back"));
    return true;
}
