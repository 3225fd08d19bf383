/*
 * Turns a camera photo into temperature frames, a filled record and a visible picture, and renders
 * those frames on each tick. The side panel is read first because it names the model, whose frame
 * size and trailer layout the pixel reading needs. Reading is static and works on the caller's
 * buffers; installFrames is the step that hands the result to the worker. Results gather in locals
 * and reach the caller's record and pictures after the last check that can fail. Rewriting the
 * alignment file's offsets is a separate job that shares none of this state.
 */
#include "imageanalysisthreadtavelo.h"

#include "atomicfilewriter.h"
#include "camerafileerror.h"
#include "cu.h"
#include "filedoor.h"
#include "formatrules.h"
#include "frameextremes.h"
#include "kivcatalogue.h"
#include "paramblockmapping.h"
#include "radiometricjpeg.h"
#include "tavelosidepanelreader.h"
#include "cachedframerenderer.h"
#include "trailercodec.h"

#include <QBuffer>
#include <QDebug>
#include <QFile>
#include <QStringList>
#include <QTextStream>

#include <cmath>
#include <limits>

bool ImageAnalysisThreadTavelo::readRadiometricData(const QString &path, int devType, ImageInfoRecord *record,
                                                    QImage *visibleImage, const QTransform &transform,
                                                    QString *errorMessage, QByteArray *visibleJpeg)
{
    // Returns false so that a check can report and leave in one statement; errorMessage may be
    // null, and the text is then dropped.
    auto fail = [errorMessage](const QString &message) {
        if (errorMessage)
            *errorMessage = message;
        return false;
    };
    // Checked before the file is opened, so an unknown model is reported as such even when the
    // path cannot be opened either. isEmpty is true as soon as one side is zero or less.
    if (CU::getKivIRSize(devType).isEmpty())
        return fail(CameraFileError::unknownModel());
    QFile file;
    if (!FileDoor::openRegular(file, path))
        return fail(CameraFileError::cannotOpen());
    return readRadiometricData(file, devType, record, visibleImage, transform, errorMessage, visibleJpeg);
}

bool ImageAnalysisThreadTavelo::readRadiometricData(const QString &path, bool photo, TaveloSideInfo *side,
                                                    ImageInfoRecord *record, QImage *visibleImage,
                                                    QString *errorMessage, QByteArray *visibleJpeg)
{
    // Locals take the results so that a failure in either step below leaves the caller's values
    // alone. The record starts as a copy because the reader updates it rather than building it
    // from nothing.
    TaveloSideInfo readSide;
    ImageInfoRecord readRecord = *record;
    QImage visible;
    QByteArray jpeg;
    if (!readFile(path, photo, &readSide, &readRecord, &m_readBody, &visible, errorMessage, &jpeg))
        return false;
    if (photo && !installFrames(readSide.devType, m_readBody, readRecord, readSide.viewTransform)) {
        if (errorMessage)
            *errorMessage = CameraFileError::damaged();
        return false;
    }
    *side = readSide;
    // For a file that is not a photo only side is filled; the record and both picture outputs keep
    // what the caller had in them.
    if (photo) {
        *record = readRecord;
        *visibleImage = visible;
        if (visibleJpeg)
            *visibleJpeg = jpeg;
    }
    return true;
}

bool ImageAnalysisThreadTavelo::readFile(const QString &path, bool photo, TaveloSideInfo *side,
                                         ImageInfoRecord *record, RadiometricJpeg::Body *frames,
                                         QImage *visibleImage, QString *errorMessage, QByteArray *visibleJpeg)
{
    auto fail = [errorMessage](const QString &message) {
        if (errorMessage)
            *errorMessage = message;
        return false;
    };
    TaveloSideInfo readSide;
    // Without a photo there are no frames to read, so the side panel is taken straight from the
    // file and the other outputs stay untouched.
    if (!photo) {
        QFile file;
        if (!FileDoor::openRegular(file, path))
            return fail(CameraFileError::cannotOpen());
        if (!TaveloSidePanelReader::read(file, path, &readSide, errorMessage))
            return false;
        *side = readSide;
        return true;
    }
    // Both readers take the photo where it lies in memory, read under the
    // size limit every family's photo is read under: a larger file is
    // refused before anything of it is held.
    QByteArray whole;
    if (!FormatRules::readWholeFile(path, &whole, errorMessage))
        return false;
    QBuffer bytes;
    // setData has to come before open, since QBuffer refuses new data while it is open. The byte
    // array is implicitly shared, so this does not copy the photo, and clearing whole merely drops
    // the second reference.
    bytes.setData(whole);
    whole.clear();
    bytes.open(QIODevice::ReadOnly);
    if (!TaveloSidePanelReader::read(bytes, path, &readSide, errorMessage))
        return false;
    ImageInfoRecord readRecord = *record;
    // Applied before the frames are read, so that the photo's parameter block, read later, has the
    // last word over the side panel's values.
    readSide.applyTo(&readRecord);
    // The side-panel reader has moved the position in the same buffer, so it is rewound before the
    // second reader starts.
    if (!bytes.seek(0)
        || !readFrames(bytes, readSide.devType, frames, &readRecord, visibleImage, errorMessage, visibleJpeg))
        return false;
    *side = readSide;
    *record = readRecord;
    return true;
}

bool ImageAnalysisThreadTavelo::readRadiometricData(QIODevice &file, int devType, ImageInfoRecord *record,
                                                    QImage *visibleImage, const QTransform &transform,
                                                    QString *errorMessage, QByteArray *visibleJpeg)
{
    ImageInfoRecord next = *record;
    QImage visible;
    QByteArray jpeg;
    if (!readFrames(file, devType, &m_readBody, &next, &visible, errorMessage, &jpeg))
        return false;
    // The last step that can fail; the caller's record and pictures are assigned only once the
    // worker has accepted the frames.
    if (!installFrames(devType, m_readBody, next, transform)) {
        if (errorMessage)
            *errorMessage = CameraFileError::damaged();
        return false;
    }
    *record = next;
    *visibleImage = visible;
    if (visibleJpeg)
        *visibleJpeg = jpeg;
    return true;
}

// Reads the pixel records, then the trailer, and checks both against devType before touching
// record or visibleImage. The frames buffer is filled along the way, so its contents mean nothing
// after a false return.
bool ImageAnalysisThreadTavelo::readFrames(QIODevice &file, int devType, RadiometricJpeg::Body *frames,
                                           ImageInfoRecord *record, QImage *visibleImage,
                                           QString *errorMessage, QByteArray *visibleJpeg)
{
    auto fail = [errorMessage](const QString &message) {
        if (errorMessage)
            *errorMessage = message;
        return false;
    };
    const QSize irSize = CU::getKivIRSize(devType);
    const int w = irSize.width(), h = irSize.height();
    // Besides naming the failure, this keeps w from being zero in the divisions below and the
    // centre index inside the frame.
    if (w <= 0 || h <= 0)
        return fail(CameraFileError::unknownModel());

    const TrailerLayout layout = TrailerLayout::forDevType(devType);
    RadiometricJpeg::Body &body = *frames;
    QString message;
    if (!RadiometricJpeg::readBody(file, w, h, layout, &body, &message))
        return fail(message);
    AnalysisTrailer trailer;
    if (!TrailerCodec::readTrailer(file, layout, &trailer, &message))
        return fail(message);
    // a file cut short or foreign names another model (or none) at E-72
    if (CU::getKivdevType(trailer.header.deviceName) != devType)
        return fail(CameraFileError::damaged());
    // a frame size stated in the header must be the model's (the camera's
    // size, also in the fuzz target's copy of this reader, whose frames are
    // kFrameDivisor times smaller each way)
    const QSize stated = trailer.header.irSize();
    // A header without a size gives an invalid QSize, which skips the check; a stated 0 x 0 counts
    // as valid and is refused.
    if (stated.isValid() && stated != irSize * KivCatalogue::kFrameDivisor)
        return fail(CameraFileError::damaged());
    // Only a warning, since the temperatures are still usable. For a photo held in a QBuffer the
    // cast gives null, and the logged name is empty.
    if (!body.visibleConsistent)
        qWarning() << "visible picture larger than any camera writes, ignored:"
                   << (qobject_cast<QFile *>(&file) ? static_cast<QFile &>(file).fileName() : QString());

    // everything is read: fill the record from here on
    ImageInfoRecord next = *record;
    const int n = w * h;
    MaxMinCenterInfo info;
    info.irWidth = w;
    info.irHeight = h;
    info.minTemp = 10000.0f;
    info.maxTemp = -100.0f;
    info.centreTemp = 0.0f;
    const float *temps = body.temperatures.constData();
    // scanned from the first number on, however hot or cold the scene; a
    // frame without a number keeps the start values above
    const FrameExtremes extremes = FrameExtremes::of(temps, n);
    // A negative index means that no number was found. Otherwise the index is split into column
    // and row: at width 320, index 1000 is column 40, row 3.
    if (extremes.minAt >= 0) {
        info.minTemp = temps[extremes.minAt];
        info.minPos = QPointF(extremes.minAt % w, extremes.minAt / w);
    }
    if (extremes.maxAt >= 0) {
        info.maxTemp = temps[extremes.maxAt];
        info.maxPos = QPointF(extremes.maxAt % w, extremes.maxAt / w);
    }
    // With even sides this is the lower right of the four middle pixels: for 320 x 240 it is index
    // 120 * 320 + 160 = 38560.
    info.centreTemp = temps[(h / 2) * w + w / 2];
    info.centrePos = QPointF(w / 2, h / 2);
    next.setMaxMinCenterInfo(info);
    next.setDevType(devType);
    ParamBlockMapping::readInto(trailer.params, viewSize(), &next);
    // Tested after the parameter block has been read, because the block may have set it. Zero,
    // negative, non-finite and above-one values give way to the default; exactly 1 is kept.
    const float e = next.getEmissivity();
    if (!(std::isfinite(e) && e > 0.0f && e <= 1.0f))
        next.setEmissivity(ImageInfoRecord::DefaultEmissivity);

    *record = next;
    *visibleImage = RadiometricJpeg::decodeVisible(body.visibleJpeg);
    if (visibleJpeg)
        *visibleJpeg = visibleImage->isNull() ? QByteArray() : body.visibleJpeg;
    return true;
}

bool ImageAnalysisThreadTavelo::installFrames(int devType, const RadiometricJpeg::Body &frames,
                                              const ImageInfoRecord &record, const QTransform &transform)
{
    const QSize irSize = CU::getKivIRSize(devType);
    // setFrames comes first because it can refuse; settings and rotation are applied only to
    // frames that were accepted.
    if (!setFrames(irSize.width(), irSize.height(), frames.temperatures, frames.raw))
        return false;
    installFileSettings(devType, record.getEmissivity(), record.getColorIndex());
    updateRotateMode(transform);
    return true;
}

QImage ImageAnalysisThreadTavelo::renderImage(FrameStats *stats)
{
    const CachedFrameRenderer::Frames frames = currentFrames();
    // A copy: the mode change below holds for this picture only, and the worker's stored
    // parameters stay as they are.
    RenderParams p = renderParams();
    const KivCatalogue::AnalysisFacts &facts = KivCatalogue::analysisFacts(devType());
    if (!facts.automaticScale && p.scaleMode == 0)
        p.scaleMode = 1;
    const bool known = KivCatalogue::rendersRawFrame(devType(), frames.width, frames.height);
    return m_render.render(frames, p, known, stats);
}

void ImageAnalysisThreadTavelo::renderTick()
{
    // a model without the automatic mode stays in mode 1
    if (!KivCatalogue::analysisFacts(devType()).automaticScale && params().scaleMode == 0)
        params().scaleMode = 1;
    FrameStats stats;
    emitPicture(renderImage(&stats), stats);
}

// Lines are matched by their beginning and replaced whole: with fuseAlginX 12, "ImgLeftOffset:5"
// becomes "ImgLeftOffset:12". Other lines keep their text and place, and an offset line that is
// absent is not added.
void ImageAnalysisThreadTavelo::setFuseAlginXAndY(const QString &filePath, int fuseAlginX, int fuseAlginY)
{
    QFile file;
    if (!FileDoor::openRegular(file, filePath, QIODevice::Text))
        return;
    QStringList lines;
    QTextStream in(&file);
    // Set before the first read and matched by toUtf8 below, so that non-ASCII text in the
    // untouched lines survives the rewrite.
    in.setCodec("UTF-8");
    while (!in.atEnd()) {
        const QString line = in.readLine();
        if (line.startsWith(QLatin1String("ImgLeftOffset")))
            lines << QStringLiteral("ImgLeftOffset:%1").arg(fuseAlginX);
        else if (line.startsWith(QLatin1String("ImgTopOffset")))
            lines << QStringLiteral("ImgTopOffset:%1").arg(fuseAlginY);
        else
            lines << line;
    }
    // Closed before the same path is written, since on Windows an open handle can stop a file from
    // being replaced.
    file.close();
    if (lines.isEmpty())
        return;
    QString text;
    // readLine strips the line ends, so each is put back here; a last line that had none gains
    // one.
    for (const QString &line : lines)
        text += line + QLatin1Char('\n');
    QString error;
    // The slot returns nothing, so a failed write shows only in the log.
    if (!AtomicFileWriter::writeWhole(filePath, text.toUtf8(), &error))
        qWarning() << "alignment file not rewritten:" << filePath << error;
}
