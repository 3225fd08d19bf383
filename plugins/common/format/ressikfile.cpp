/*
 * Turns a Ressik image file into a RessikFile object and back. Decoding goes from the file's end:
 * the header in the trailer names the model, the model gives the frame size, and only then can the
 * pixel records be found. Fields that this family uses in its own way, and the tool slots, are
 * kept beside the image record and written over the shared parameter mapping on saving. Both save
 * paths encode the whole file in memory first; the stepped one also commits an optional voice note
 * together with the picture. A changed image record has to pass through storeRecord before a save,
 * or its tools are not written.
 */
#include "ressikfile.h"

#include "analysisfileinfo.h"
#include "atomicfilewriter.h"
#include "bytereader.h"
#include "bytewriter.h"
#include "camerafileerror.h"
#include "filedoor.h"
#include "formatrules.h"
#include "kivcatalogue.h"
#include "tempunits.h"
#include "paramblockmapping.h"
#include "radiometricjpeg.h"
#include "storedfields.h"
#include "storedvieworientation.h"
#include "textslot.h"
#include "trailercodec.h"
#include "trailerprobe.h"
#include "trailerlayout.h"
#include "voicenote.h"

#include <QDebug>
#include <QFile>
#include <QtEndian>

#include <cmath>
#include <limits>
#include <memory>

namespace {

constexpr int RessikNotesTextSlot = 476;
constexpr int RessikTransformOffset = 476;

using camerafile::fail;

// The text ends in a unit mark of four characters whose first digit is the unit's index:
// "77.0_1_0" is split into 77.0 and unit 1, then converted to Celsius. A text with no known mark,
// or with something other than a finite number in front of it, gives 25.
float ambientCelsius(const QString &text)
{
    static const char *const suffixes[] = {"_0_0", "_1_0", "_2_0"};
    for (int unit = 0; unit < 3; ++unit) {
        if (text.endsWith(QLatin1String(suffixes[unit]))) {
            bool ok = false;
            const float value = text.left(text.size() - 4).trimmed().toFloat(&ok);
            if (!ok || !std::isfinite(value))
                return 25.0f;
            return TempUnits::toCelsius(value, static_cast<sw_temp_units>(unit));
        }
    }
    return 25.0f;
}

} // namespace

QTransform RessikFile::viewTransform() const
{
    const auto &m = transformValues;
    return StoredViewOrientation::accept(m[0], m[1], m[2], m[3], "Ressik file");
}

void RessikFile::setViewTransform(const QTransform &t)
{
    // The order must match the one viewTransform hands to StoredViewOrientation::accept. The
    // translation of t is dropped: the last two values become zero.
    transformValues = {float(t.m11()), float(t.m12()), float(t.m21()), float(t.m22()), 0.0f, 0.0f};
}

AnalysisFileInfo RessikFile::fileInfo() const
{
    AnalysisFileInfo info;
    info.notes = notes;
    info.qrCode = qrText;
    info.versionText = header.versionText;
    info.headerText2 = header.headerText2;
    info.deviceName = header.deviceName;
    info.shotTimeRaw = header.shotTimeRaw;
    // The milliseconds are read as UTC, so the time shown does not shift with the time zone of the
    // computer.
    info.shotTime = QDateTime::fromMSecsSinceEpoch(header.shotTimeMs(), Qt::UTC);
    info.headerText6 = header.headerText6;
    info.humidity = header.humidityWithUnit();
    info.ambientTempText = header.ambientTempText;
    info.irSizeText = header.irSizeText;
    return info;
}

void RessikFile::computeExtremes()
{
    const int w = irSize.width(), h = irSize.height();
    MaxMinCenterInfo info;
    info.irWidth = w;
    info.irHeight = h;
    // from the first number on, however hot or cold the scene
    info.minTemp = std::numeric_limits<float>::infinity();
    info.maxTemp = -std::numeric_limits<float>::infinity();
    // The smaller of the two sizes bounds the scan, so a frame decoded without temperatures, or
    // with too few, is never read past its end.
    const int n = qMin(temperatures.size(), w * h);
    // Indexes are kept and turned into positions after the scan: index 650 in a frame 640 wide is
    // column 10, row 1. An index still at -1 means that no finite pixel was met.
    int minAt = -1, maxAt = -1;
    for (int i = 0; i < n; ++i) {
        const float t = temperatures[i];
        // a NaN or infinite pixel is no reading
        if (!std::isfinite(t))
            continue;
        // The comparison is strict, so among equal extremes the first in row order keeps the
        // position. The two tests are independent because the first finite pixel has to set both.
        if (t < info.minTemp) {
            info.minTemp = t;
            minAt = i;
        }
        if (t > info.maxTemp) {
            info.maxTemp = t;
            maxAt = i;
        }
    }
    // a frame without a number keeps the values that say so
    if (minAt >= 0)
        info.minPos = QPointF(minAt % w, minAt / w);
    else
        info.minTemp = 10000.0f;
    if (maxAt >= 0)
        info.maxPos = QPointF(maxAt % w, maxAt / w);
    else
        info.maxTemp = -100.0f;
    // For a 640 x 480 frame this is 240 * 640 + 320 = 153920, the pixel right of and below the
    // exact middle, since both sides are even.
    const int centre = (h / 2) * w + w / 2;
    info.centreTemp = centre < n ? temperatures[centre] : 0.0f;
    info.centrePos = QPointF(w / 2, h / 2);
    record.setMaxMinCenterInfo(info);
}

bool RessikFile::decode(const QByteArray &bytes, RessikFile *out, QString *errorMessage)
{
    return decode(bytes, out, errorMessage, DecodeParts::Everything);
}

bool RessikFile::decode(const QByteArray &bytes, RessikFile *out, QString *errorMessage, DecodeParts parts)
{
    constexpr int T = TrailerLayout::StandardSize;
    // This check has to come before the trailer pointer is formed, which would otherwise point in
    // front of the buffer.
    if (bytes.size() < T)
        return fail(errorMessage, CameraFileError::damaged());
    const char *trailer = bytes.constData() + bytes.size() - T;
    // The header is decoded by itself ahead of the full trailer, because the device name in it
    // decides the frame size that decodeBody needs.
    const CameraHeader header = TrailerCodec::decodeHeader(trailer + T - TrailerLayout().headerFromEnd());
    const int type = KivCatalogue::typeForName(header.deviceName);
    if (!isRessikType(type))
        return fail(errorMessage, TrailerProbe::noModelMessage(bytes.constData() + bytes.size(), bytes.size()));
    const QSize ir = KivCatalogue::irSize(type);

    RadiometricJpeg::Body body;
    // decodeBody sets the message itself, so its failure is passed on as it is. With fewer parts
    // asked for, some of the body's vectors come back empty.
    if (!RadiometricJpeg::decodeBody(bytes, ir.width(), ir.height(), TrailerLayout(), &body,
                                     errorMessage, parts))
        return false;
    AnalysisTrailer t;
    if (!TrailerCodec::decode(QByteArray::fromRawData(trailer, T), TrailerLayout(), &t))
        return fail(errorMessage, CameraFileError::damaged());

    // Everything is gathered in a local object and assigned to out at the end, so a failed decode
    // leaves the caller's object as it was.
    RessikFile f;
    f.devType = type;
    f.irSize = ir;
    f.temperatures = body.temperatures;
    f.frameExtremes = body.frameExtremes;
    f.raw = body.raw;
    f.visibleJpeg = body.visibleJpeg;
    // A deep copy, unlike the fromRawData views around it: those borrow the caller's bytes and may
    // not outlive this call, while the stored trailer is needed again by encode.
    f.storedTrailer = QByteArray(trailer, T);
    f.notes = TextSlot::decode(trailer, RessikNotesTextSlot);
    ByteReader r(QByteArray::fromRawData(trailer + RessikTransformOffset, 24));
    for (float &v : f.transformValues)
        r.readLeF32(&v);
    f.qrText = t.qrText;
    f.header = t.header;
    f.voiceFlag = t.voiceFlag;
    f.emissivity = FormatRules::parseEmissivity(t.header.emissivityText);
    f.ambientTempC = ambientCelsius(t.header.ambientTempText);

    f.record.setDevType(type);
    f.record.setEmissivity(f.emissivity);
    ParamBlockMapping::readInto(t.params, QSize(640, 480), &f.record);
    // The slots are kept as stored, beside the tool list that readInto made from them, so a file
    // saved without a change to its tools gets the same slots back.
    for (int i = 0; i < 6; ++i)
        f.toolSlots[i] = t.params.tools[i];
    const ParamBlock &p = t.params;
    // Fields 43 and 45 to 47, reserved values in the shared mapping, hold this family's fusion
    // settings: 43 and 47 as float bits, 45 and 46 as whole numbers. The ratio comes from the
    // record because readInto has already brought it into range.
    f.fusion.distanceCm = p.floatField(43);
    if (!std::isfinite(f.fusion.distanceCm))
        f.fusion.distanceCm = 0.0f;
    f.fusion.ratio = f.record.getImageModelInfo().fusionTransparency;
    f.fusion.offsetY = p.field(45);
    f.fusion.offsetX = p.field(46);
    // A scale outside 0.1 to 4 falls back to the default: a field of zero bits reads as 0.0 and so
    // gives DefaultVisibleScale.
    const float scale = p.floatField(47);
    f.fusion.visibleScale = (std::isfinite(scale) && scale >= 0.1f && scale <= 4.0f)
                                ? scale : DefaultVisibleScale;
    // The other parts skip this scan; for Measurements the extremes taken during the conversion
    // are in frameExtremes.
    if (parts == DecodeParts::Everything)
        f.computeExtremes();
    *out = f;
    return true;
}

bool RessikFile::read(const QString &path, RessikFile *out, QString *errorMessage)
{
    QByteArray bytes;
    if (!FormatRules::readWholeFile(path, &bytes, errorMessage))
        return false;
    return decode(bytes, out, errorMessage);
}

QByteArray RessikFile::encode(const RessikFile &file, const QByteArray &displayJpeg)
{
    const QSize ir = KivCatalogue::irSize(file.devType);
    const int n = ir.width() * ir.height();
    // An empty result is the only sign of failure here, and both write functions test for it. The
    // vectors must match the model's frame exactly, since encodeBody reads n values from each
    // pointer.
    if (!isRessikType(file.devType) || file.temperatures.size() != n || file.raw.size() != n)
        return QByteArray();

    ByteWriter w(displayJpeg.size() + file.visibleJpeg.size() + n * 8 + TrailerLayout::StandardSize + 8);
    w.writeBytes(displayJpeg);
    // encodeBody writes the missing-picture mark for a null array only. An empty array that is not
    // null would be stored as a picture of length 0, hence the explicit QByteArray().
    w.writeBytes(RadiometricJpeg::encodeBody(file.visibleJpeg.isEmpty() ? QByteArray() : file.visibleJpeg,
                                             file.temperatures.constData(), file.raw.constData(), n));
    QByteArray trailer = encodeTrailer(file);
    // the notes block as this family uses it: text and the four values of
    // the transform; dx, dy and the rest of the block every save writes zero
    const QVector<StoredFields::Field> notes{{0, TrailerLayout::NotesMaxBytes + 1}, {RessikTransformOffset, 16}};
    StoredFields::keepUnchanged(&trailer, file.openedTrailer, file.storedTrailer,
                                StoredFields::trailerFields(TrailerLayout(), notes));
    w.writeBytes(trailer);
    return w.data();
}

QByteArray RessikFile::encodeTrailer(const RessikFile &file)
{
    // The blocks carry no offsets of their own, so they must be written in this order and each at
    // its full size; a short one would shift all that follow.
    ByteWriter w(TrailerLayout::StandardSize);
    // notes block
    ByteWriter notes(TrailerLayout::NotesBlockSize);
    notes.writeText(file.notes, RessikNotesTextSlot, TrailerLayout::NotesMaxBytes);
    for (int i = 0; i < 4; ++i)
        notes.writeLeF32(file.transformValues[i]);
    notes.writeZeros(TrailerLayout::NotesBlockSize - notes.size());
    w.writeBytes(notes.data());
    // parameter block
    ParamBlock params;
    ImageInfoRecord record = file.record;
    ParamBlockMapping::writeFrom(record, &params);
    // These calls must follow writeFrom, which fills the same fields from the record; the file's
    // own fusion values are the ones to be saved.
    params.setFloatField(43, file.fusion.distanceCm);
    params.setFloatField(44, file.fusion.ratio);
    params.setField(45, file.fusion.offsetY);
    params.setField(46, file.fusion.offsetX);
    params.setFloatField(47, file.fusion.visibleScale);
    for (int i = 0; i < 6; ++i)
        params.tools[i] = file.toolSlots[i];
    w.writeBytes(TrailerCodec::encodeParamBlock(params));
    w.writeText(file.qrText, TrailerLayout::QrBlockSize, TrailerLayout::QrMaxBytes);
    CameraHeader header = file.header;
    // decode recognises the model by this name, so a header without one gets the name belonging to
    // devType.
    if (header.deviceName.isEmpty())
        header.deviceName = KivCatalogue::fileName(file.devType);
    // The number wins over the text kept in the header, so a changed emissivity needs to be set
    // only in file.emissivity.
    header.emissivityText = CameraHeader::emissivityToText(file.emissivity);
    w.writeBytes(TrailerCodec::encodeHeader(header));
    w.writeBeI32(file.voiceFlag);
    return w.data();
}

bool RessikFile::write(const QString &path, const RessikFile &file, const QByteArray &displayJpeg,
                       QString *errorMessage)
{
    if (!camerafile::hasPicture(displayJpeg, errorMessage))
        return false;
    const QByteArray bytes = encode(file, displayJpeg);
    if (bytes.isEmpty())
        return fail(errorMessage, CameraFileError::cannotWrite());
    QString why;
    if (!AtomicFileWriter::writeWhole(path, bytes, &why))
        return fail(errorMessage, CameraFileError::cannotWrite());
    return true;
}

bool RessikFile::writeInSteps(const QString &path, const RessikFile &file, const QByteArray &displayJpeg,
                              const std::function<void()> &pause, QString *errorMessage,
                              const QString &voiceNote)
{
    if (!camerafile::hasPicture(displayJpeg, errorMessage))
        return false;
    QByteArray bytes = encode(file, displayJpeg);
    const int pixelCount = file.temperatures.size();
    const qint64 pixelBytes = qint64(pixelCount) * 8;
    // What remains in front of the pixel records: both pictures and the length fields. An empty
    // encode result makes it negative.
    const qint64 head = bytes.size() - TrailerLayout::StandardSize - pixelBytes;
    if (bytes.isEmpty() || pixelCount <= 0 || head < 0) {
        return fail(errorMessage, CameraFileError::cannotWrite());
    }
    // 37 fields of 4 bytes, 148 bytes; the step after it writes the rest of the field area.
    constexpr int FirstFields = 37 * 4;
    struct Step
    {
        qint64 length;
        bool pauseAfter;
    };
    // The lengths must add up to the whole encoded file, which the assertion after the loop
    // checks. A change to the layout has to be followed here.
    const Step steps[] = {
        {head, false},   // display picture and visible picture
        {pixelBytes, true},
        {TrailerLayout::NotesBlockSize, true},
        {FirstFields, true},
        {TrailerLayout::ParamFieldAreaSize - FirstFields, true},
        {TrailerLayout::ToolSlotCount * TrailerLayout::ToolSlotSize, true},
        {TrailerLayout::QrBlockSize + TrailerLayout::HeaderSize, true},
        {TrailerLayout::VoiceFlagSize, false},
    };
    // The note goes whole beside its new name first; the pair then takes
    // the target's names together (VoiceNote::commitPair).
    const QString pairTag = AtomicFileWriter::newTag();
    std::unique_ptr<AtomicFileWriter> noteCopy;
    if (!voiceNote.isEmpty()) {
        QFile note;
        noteCopy.reset(new AtomicFileWriter(VoiceNote::pathFor(path), pairTag));
        // Any failure in this chain drops only the note; the picture is still saved, with its
        // voice flag cleared below.
        if (!FileDoor::openRegular(note, voiceNote) || !noteCopy->open() || !noteCopy->copyFrom(note, note.size())) {
            qWarning() << "voice note not copied to" << noteCopy->target() << noteCopy->errorString();
            noteCopy.reset();
        }
    }
    // the voice flag, the file's last field, claims a note only beside one
    const auto setVoiceFlag = [&bytes](bool on) {
        qToBigEndian<qint32>(on ? 1 : 0, bytes.data() + bytes.size() - TrailerLayout::VoiceFlagSize);
    };
    // Without a voice note passed in, the flag stays as encoded from file.voiceFlag.
    if (!voiceNote.isEmpty())
        setVoiceFlag(bool(noteCopy));
    AtomicFileWriter writer(path, pairTag);
    // the writer's reasons are the system's, in its language: logged, and
    // the user is told ours
    const auto writeFailed = [&writer, errorMessage] {
        qWarning() << "Ressik file not written:" << writer.target() << writer.errorString();
        return fail(errorMessage, CameraFileError::cannotWrite());
    };
    if (!writer.open())
        return writeFailed();
    qint64 at = 0;
    for (const Step &step : steps) {
        if (!writer.write(bytes.mid(int(at), int(step.length))))
            return writeFailed();
        at += step.length;
        // An empty std::function throws when called, so a caller without a pause is catered for
        // here.
        if (step.pauseAfter && pause)
            pause();
    }
    Q_ASSERT(at == bytes.size());
    switch (VoiceNote::commitPair(writer, noteCopy.get())) {
    case VoiceNote::PairCommit::Failed:
        return writeFailed();
    case VoiceNote::PairCommit::NoteMissing:
        // the note could not be put in place: the file must not claim one
        setVoiceFlag(false);
        // The bytes handed to the writer may already carry flag 1, so the whole file is written
        // once more with the flag cleared.
        if (!AtomicFileWriter::writeWhole(path, bytes))
            return fail(errorMessage, CameraFileError::cannotWrite());
        break;
    case VoiceNote::PairCommit::Whole:
        break;
    }
    return true;
}

void RessikFile::storeRecord(const ImageInfoRecord &windowRecord)
{
    record = windowRecord;
    // The window's record may carry another emissivity; the file's own value, which encodeTrailer
    // writes to the header, is put back so that the two agree.
    record.setEmissivity(emissivity);
    // A scratch block, used for its tool slots alone. encodeTrailer takes the tools from toolSlots
    // and not from the record, so they are rebuilt here. With NearestCorner a corner at 10.6 is
    // stored as 11, where truncation would give 10.
    ParamBlock toolBlock;
    // scene units: a tool drawn between whole units keeps its place
    ParamBlockMapping::toolsToSlots(record.getToolList(), &toolBlock, ParamBlockMapping::Rounding::NearestCorner);
    for (int i = 0; i < 6; ++i)
        toolSlots[size_t(i)] = toolBlock.tools[size_t(i)];
}
