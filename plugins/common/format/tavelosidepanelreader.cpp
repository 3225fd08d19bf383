/*
 * Turns the last 4,062 bytes of a photo or video into a TaveloSideInfo. The path overload opens
 * the file and hands it to the device overload, which finds the trailer in memory or copies it,
 * decodes the header to learn the model, and only then decodes the whole trailer in that model's
 * layout. The result is built in a local and assigned to out at the very end, so a failure at any
 * step leaves out as it was.
 */
#include "tavelosidepanelreader.h"

#include "camerafileerror.h"
#include "cu.h"
#include "filedoor.h"
#include "memorydevice.h"
#include "meterlisttext.h"
#include "radiometricjpeg.h"
#include "textslot.h"
#include "trailercodec.h"
#include "trailerprobe.h"
#include "voicenote.h"

#include <QFile>

bool TaveloSidePanelReader::read(const QString &path, TaveloSideInfo *out, QString *errorMessage)
{
    auto fail = [errorMessage](const QString &message) {
        if (errorMessage)
            *errorMessage = message;
        return false;
    };
    QFile file;
    if (!FileDoor::openRegular(file, path))
        return fail(CameraFileError::cannotOpen());
    return read(file, path, out, errorMessage);
}

bool TaveloSidePanelReader::read(QIODevice &file, const QString &path, TaveloSideInfo *out,
                                 QString *errorMessage)
{
    auto fail = [errorMessage](const QString &message) {
        if (errorMessage)
            *errorMessage = message;
        return false;
    };
    const TrailerLayout standard;
    const qint64 size = file.size();
    // Checked first because the trailer's start is counted back from the end: with fewer than
    // 4,062 bytes the offset below would be negative.
    if (size < standard.size())
        return fail(CameraFileError::damaged());
    // the trailer where it lies when the file is in memory, else a copy
    QByteArray copy;
    const char *bytes = nullptr;
    // A file of 10,000 bytes has its trailer at 5,938. The pointer goes into the device's own
    // bytes, so the device must stay unchanged while bytes is in use.
    if (const QByteArray *inMemory = bytesInMemory(file)) {
        bytes = inMemory->constData() + (size - standard.size());
    } else {
        if (!file.seek(size - standard.size()))
            return fail(CameraFileError::cannotRead());
        copy = file.read(standard.size());
        if (copy.size() != standard.size())
            return fail(CameraFileError::cannotRead());
        bytes = copy.constData();
    }

    // The model decides the layout of the notes block (a model with meters
    // stores their list there), so it is read first.
    const CameraHeader header = TrailerCodec::decodeHeader(bytes + standard.size() - standard.headerFromEnd());
    const int type = CU::getKivdevType(header.deviceName);
    if (!isTaveloType(type)) {
        // no model at the end of a JPEG that goes on past its picture: the
        // end of a camera file was cut off
        if (TrailerProbe::probeDevType(file) < 0 && RadiometricJpeg::looksLikeCutCameraFile(file))
            return fail(CameraFileError::damaged());
        return fail(CameraFileError::unknownModel());
    }
    // A model without a usable infrared frame size is refused like an unknown one, so a filled out
    // has a positive irWidth and irHeight.
    const QSize irSize = CU::getKivIRSize(type);
    if (irSize.width() <= 0 || irSize.height() <= 0)
        return fail(CameraFileError::unknownModel());

    // The meter-list form is also 4,062 bytes, so the bytes already read serve for it. The
    // flag-byte form is 4,063, one more than was read, and is refused here.
    const TrailerLayout layout = TrailerLayout::forDevType(type);
    if (layout.size() != standard.size())
        return fail(CameraFileError::cannotRead());
    AnalysisTrailer trailer;
    TrailerCodec::decodeAt(bytes, layout, &trailer);

    TaveloSideInfo info;
    info.devType = type;
    info.irWidth = irSize.width();
    info.irHeight = irSize.height();
    info.emissivity = header.emissivity();
    info.ambientTemp = header.ambientTempCelsius();
    info.t20Camera = header.isT20Camera();

    AnalysisFileInfo &f = info.fileInfo;
    f.versionText = header.versionText;
    f.headerText2 = header.headerText2;
    f.deviceName = header.deviceName;
    f.shotTimeRaw = header.shotTimeRaw;
    f.headerText6 = header.headerText6;
    f.humidity = header.humidityWithUnit();
    f.ambientTempText = header.ambientTempText;
    f.irSizeText = header.irSizeText;
    f.qrCode = trailer.qrText;
    f.notes = trailer.notes.notes;
    // Both must hold: the flag in the trailer and the note beside the photo. Otherwise voicePath
    // stays empty.
    if (trailer.voiceFlag == 1 && VoiceNote::existsFor(path))
        f.voicePath = VoiceNote::pathFor(path);

    // A deep copy, since bytes points into the device's memory or into the local copy, and info
    // outlives this call.
    info.storedTrailer = QByteArray(bytes, standard.size());
    info.notesReserved = trailer.notes.reserved;
    info.storedHumidity = header.humidity;
    info.fuseLeftOffset = trailer.notes.fuseLeftOffset;
    info.fuseTopOffset = trailer.notes.fuseTopOffset;
    info.viewTransform = trailer.notes.viewTransform();
    if (layout.hasMeterList())
        info.meterList = MeterListText::parse(trailer.notes.meterText);

    *out = info;
    return true;
}
