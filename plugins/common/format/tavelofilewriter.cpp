/*
 * Builds a photo in memory from the save input and puts it in place together with its voice note.
 * buildTrailer gathers the trailer's values, encode joins display picture, body and trailer and
 * then restores the stored bytes of unchanged fields, and write commits the result. The voice note
 * is copied before the photo is encoded, because the trailer carries a flag that depends on
 * whether the copy worked. Videos take another path: only their trailer is rewritten, through
 * VideoTrailerRewriter.
 */
#include "tavelofilewriter.h"

#include "atomicfilewriter.h"
#include "camerafileerror.h"
#include "cu.h"
#include "filedoor.h"
#include "fileidentity.h"
#include "meterlisttext.h"
#include "paramblockmapping.h"
#include "radiometricjpeg.h"
#include "storedfields.h"
#include "trailercodec.h"
#include "videotrailerrewriter.h"
#include "voicenote.h"

#include <QDebug>
#include <QFile>
#include <QFileInfo>

#include <memory>

AnalysisTrailer TaveloFileWriter::buildTrailer(const TaveloSaveInput &input, qint32 voiceFlag)
{
    AnalysisTrailer t;
    const AnalysisFileInfo &f = input.fileInfo;

    t.notes.notes = f.notes;
    // Brought to exactly 12 bytes whatever the input holds: 5 bytes get 7 zeros appended, 20 are
    // cut to the first 12.
    QByteArray reserved = input.notesReserved.left(12);
    reserved.append(QByteArray(12 - reserved.size(), '\0'));
    t.notes.reserved = reserved;
    t.notes.fuseLeftOffset = input.fuseLeftOffset;
    t.notes.fuseTopOffset = input.fuseTopOffset;
    t.notes.setViewTransform(input.viewTransform);
    if (TrailerLayout::forDevType(input.devType).hasMeterList())
        t.notes.meterText = MeterListText::format(input.meterList);

    ParamBlockMapping::writeFrom(input.record, &t.params);
    t.qrText = f.qrCode;

    CameraHeader &h = t.header;
    h.versionText = f.versionText;
    h.headerText2 = f.headerText2;
    // a file must name its model to be opened again
    h.deviceName = f.deviceName.isEmpty() ? CU::getKivdevName(input.devType) : f.deviceName;
    h.emissivityText = CameraHeader::emissivityToText(input.record.getEmissivity());
    // A raw time of any other length is not taken, and the header keeps its default value for the
    // field.
    if (f.shotTimeRaw.size() == 8)
        h.shotTimeRaw = f.shotTimeRaw;
    h.headerText6 = f.headerText6;
    // This throwaway header only runs the stored text through humidityWithUnit. If the result
    // equals the text in fileInfo, the user did not edit it and the stored form goes back, with or
    // without a unit; otherwise the edited text is written.
    CameraHeader stored;
    stored.humidity = input.storedHumidity;
    h.humidity = stored.humidityWithUnit() == f.humidity ? input.storedHumidity : f.humidity;
    h.ambientTempText = f.ambientTempText;
    h.irSizeText = f.irSizeText;
    t.voiceFlag = voiceFlag;
    return t;
}

QByteArray TaveloFileWriter::encodeTrailer(const TaveloSaveInput &input)
{
    return TrailerCodec::encode(buildTrailer(input, 0), TrailerLayout::forDevType(input.devType));
}

QByteArray TaveloFileWriter::encode(const TaveloSaveInput &input, qint32 voiceFlag, QString *errorMessage)
{
    const QSize irSize = CU::getKivIRSize(input.devType);
    const int n = irSize.width() * irSize.height();
    // encodeBody gets bare pointers and the count n, so both arrays must hold exactly n values
    // before it is called. A model without a frame size gives n <= 0 and is refused here too.
    if (n <= 0 || input.temperatures.size() != n || input.raw.size() != n) {
        if (errorMessage)
            *errorMessage = CameraFileError::cannotWrite();
        return QByteArray();
    }
    if (input.displayImage.isNull()) {
        camerafile::fail(errorMessage, CameraFileError::noPicture());
        return QByteArray();
    }
    const QByteArray display = RadiometricJpeg::encodeJpeg(input.displayImage);
    if (display.isEmpty()) {
        if (errorMessage)
            *errorMessage = CameraFileError::cannotWrite();
        return QByteArray();
    }
    QByteArray visible = input.visibleJpeg;
    // The image is encoded only when no original bytes came with the input. If that fails, the
    // photo is still written, without a visible picture.
    if (visible.isEmpty() && !input.visibleImage.isNull()) {
        visible = RadiometricJpeg::encodeJpeg(input.visibleImage);
        if (visible.isEmpty())
            visible = QByteArray(); // an unencodable picture is recorded as missing
    }
    QByteArray file = display;
    file += RadiometricJpeg::encodeBody(visible, input.temperatures.constData(), input.raw.constData(), n);
    const TrailerLayout layout = TrailerLayout::forDevType(input.devType);
    file += TrailerCodec::encode(buildTrailer(input, voiceFlag), layout);
    // Must come after the trailer is appended, since it works on the last bytes of file. With an
    // empty openedTrailer or storedTrailer it changes nothing, and the trailer stays as built from
    // the input.
    StoredFields::keepUnchangedTrailer(&file, input.openedTrailer, input.storedTrailer, layout);
    return file;
}

bool TaveloFileWriter::write(const QString &target, const TaveloSaveInput &input, QString *errorMessage,
                             bool *voiceWritten)
{
    auto fail = [errorMessage](const QString &message) {
        if (errorMessage)
            *errorMessage = message;
        return false;
    };

    // The new voice note is written whole beside its target first; the pair
    // then takes the target's names together (VoiceNote::commitPair), so
    // that whatever moment the process dies at, neither photo goes with a
    // note that is not its own.
    const QString voiceSource = input.fileInfo.voicePath;
    const QString voiceTarget = VoiceNote::pathFor(target);
    // A path that names no regular file counts as having no note: the photo is saved all the same,
    // with the flag 0.
    bool haveVoice = !voiceSource.isEmpty() && QFileInfo(voiceSource).isFile();
    const QString pairTag = AtomicFileWriter::newTag();
    std::unique_ptr<AtomicFileWriter> voiceCopy;
    // A note already beside the target that is the note itself (the
    // target's note a link to it, or the target the opened picture) stays
    // as it is: the new picture claims it.
    if (haveVoice && !FileIdentity::same(voiceSource, voiceTarget)) {
        QFile note;
        voiceCopy.reset(new AtomicFileWriter(voiceTarget, pairTag));
        // A failed copy does not fail the save. Dropping voiceCopy and clearing haveVoice makes
        // the photo go out alone with the flag 0.
        if (!FileDoor::openRegular(note, voiceSource) || !voiceCopy->open()
            || !voiceCopy->copyFrom(note, note.size())) {
            qWarning() << "voice note not copied to" << voiceTarget << voiceCopy->errorString();
            voiceCopy.reset();
            haveVoice = false;
        }
    }

    QString message;
    // Encoded only now that haveVoice is settled. An empty result returns before anything is
    // committed, so the target is still the old file.
    QByteArray bytes = encode(input, haveVoice ? 1 : 0, &message);
    if (bytes.isEmpty())
        return fail(message);

    AtomicFileWriter photo(target, pairTag);
    if (!photo.open() || !photo.write(bytes)) {
        qWarning() << "photo not written:" << target << photo.errorString();
        return fail(CameraFileError::cannotWrite());
    }
    // voiceCopy is null when there is no note to copy or the note is already in place; the photo
    // is then committed by itself.
    switch (VoiceNote::commitPair(photo, voiceCopy.get())) {
    case VoiceNote::PairCommit::Failed:
        qWarning() << "photo not written:" << target << photo.errorString();
        return fail(CameraFileError::cannotWrite());
    case VoiceNote::PairCommit::NoteMissing:
        // the note could not be put in place: the photo must not claim one
        qWarning() << "voice note not replaced:" << voiceTarget << voiceCopy->errorString();
        haveVoice = false;
        // The bytes encoded earlier carry the flag 1, so the whole file is encoded again with 0
        // and written over the target.
        bytes = encode(input, 0, &message);
        if (bytes.isEmpty() || !AtomicFileWriter::writeWhole(target, bytes))
            return fail(CameraFileError::cannotWrite());
        break;
    case VoiceNote::PairCommit::Whole:
        break;
    }
    // Set on success only; after a failure the caller's variable keeps its old value.
    if (voiceWritten)
        *voiceWritten = haveVoice;
    return true;
}

bool TaveloFileWriter::rewriteVideoTrailer(const QString &path, const QString &notes, const QString &qrText,
                                           const QString &voicePath, QString *errorMessage)
{
    // Uses the default layout, as no device type is passed in for a video.
    return VideoTrailerRewriter::rewrite(path, TrailerLayout(), notes, qrText, voicePath, errorMessage);
}

bool TaveloFileWriter::rewriteVideoTrailer(const QString &source, const QString &target, const QString &notes,
                                           const QString &qrText, const QString &voicePath,
                                           QString *errorMessage)
{
    return VideoTrailerRewriter::rewrite(source, target, TrailerLayout(), notes, qrText, voicePath, errorMessage);
}

bool TaveloFileWriter::saveVideo(const QString &source, const QString &target, const AnalysisFileInfo &texts,
                                 QString *errorMessage)
{
    // Of texts, only the notes, the QR text and the voice path are passed on; edits to its other
    // fields do not reach the video. When both paths name one file, the overload that takes a
    // single path does the rewrite in place.
    if (isSamePath(source, target))
        return rewriteVideoTrailer(target, texts.notes, texts.qrCode, texts.voicePath, errorMessage);
    return rewriteVideoTrailer(source, target, texts.notes, texts.qrCode, texts.voicePath, errorMessage);
}

bool TaveloFileWriter::isSamePath(const QString &a, const QString &b)
{
    return FileIdentity::same(a, b);
}
