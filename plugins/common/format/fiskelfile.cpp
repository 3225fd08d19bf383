/*
 * Turns a Fiskel photo into fields and back, and reads or replaces the trailer of a video. A photo
 * is, front to back, the display picture, a length, the visible picture, the same length again,
 * one 8-byte record per pixel (temperature, raw value) and the trailer. decode therefore walks
 * from the end: the trailer's device name gives the sensor size, and the other offsets follow from
 * it. encode writes the same order and then puts stored trailer bytes back where nothing changed.
 * loadRecord and storeRecord carry the fields to and from the analysis record, loadTexts and
 * storeTexts the texts.
 */
#include "fiskelfile.h"

#include "analysistrailer.h"
#include "atomicfilewriter.h"
#include "bytereader.h"
#include "bytewriter.h"
#include "camerafileerror.h"
#include "endianarray.h"
#include "filedoor.h"
#include "formatrules.h"
#include "frameextremes.h"
#include "storedtoolcorners.h"
#include "kivcatalogue.h"
#include "tempunits.h"
#include "radiometricjpeg.h"
#include "storedfields.h"
#include "storedvieworientation.h"
#include "textslot.h"
#include "trailercodec.h"

#include <QFile>
#include <QFileInfo>
#include <QtEndian>

#include <cmath>

namespace {

const TrailerLayout kLayout(TrailerLayout::FlagByte);

using camerafile::fail;

// The model's type number, or -1 when the device name belongs to no Fiskel model. The header is
// located from the end of the bytes given, so the caller must have checked that a whole trailer is
// there.
int fiskelTypeOf(const QByteArray &trailer)
{
    const CameraHeader h = TrailerCodec::decodeHeader(trailer.constData() + trailer.size() - kLayout.headerFromEnd());
    const int type = KivCatalogue::typeForName(h.deviceName);
    return FiskelFile::isFiskelType(type) ? type : -1;
}

// Why a file whose trailer names no Fiskel model is refused: one cut by a
// byte at its end holds the model one byte nearer the end, where the
// 4,062-byte trailer keeps it, and is damaged rather than foreign.
QString noModelMessage(const QByteArray &bytes)
{
    constexpr TrailerLayout standard;
    if (bytes.size() >= standard.headerFromEnd()) {
        const CameraHeader h = TrailerCodec::decodeHeader(bytes.constData() + bytes.size() - standard.headerFromEnd());
        if (FiskelFile::isFiskelType(KivCatalogue::typeForName(h.deviceName)))
            return CameraFileError::damaged();
    }
    return CameraFileError::unknownModel();
}

// The fields a save puts back as stored when the window left them alone
// (StoredFields). Not among them, as every save writes them anew: notes
// bytes 476-487 and 521-1,475 and parameter offsets 12-147, 168 and
// 176-187 (all zero).
QVector<StoredFields::Field> fiskelKeptFields()
{
    // Each pair is an offset and a length within the notes: {488, 4} covers bytes 488-491.
    const QVector<StoredFields::Field> notes{{0, 476}, {488, 4}, {492, 4}, {496, 24}, {520, 1}};
    const int params = kLayout.size() - kLayout.paramFromEnd();
    const int toolSlots = kLayout.size() - kLayout.toolSlotsFromEnd();
    QVector<StoredFields::Field> fields;
    for (const StoredFields::Field &f : StoredFields::trailerFields(kLayout, notes)) {
        if (f.offset >= params && f.offset < toolSlots) {
            // Fields are four bytes wide and numbered from 1: parameter offset 12 gives 12 / 4 + 1
            // = 4, offset 168 gives 43 and offset 176 gives 45. Fields 1 to 3, 38 to 42 and 44
            // pass the test and stay in the list.
            const int number = (f.offset - params) / 4 + 1;
            if (number == 4 || (number >= 5 && number <= 37) || number == 43 || number >= 45)
                continue;
        }
        fields << f;
    }
    return fields;
}

} // namespace

// Only the first four stored values, the linear part, take part; the two translation values are
// ignored.
QTransform FiskelFile::viewTransform() const
{
    const auto &m = transformValues;
    return StoredViewOrientation::accept(m[0], m[1], m[2], m[3], "Fiskel file");
}

// Stores the linear part in the order viewTransform reads it and drops any translation of t.
void FiskelFile::setViewTransform(const QTransform &t)
{
    transformValues = {float(t.m11()), float(t.m12()), float(t.m21()), float(t.m22()), 0.0f, 0.0f};
}

QString FiskelFile::humidityText() const
{
    return header.humidityWithUnit();
}

// The text may end in a four-character unit mark, "_0_0", "_1_0" or "_2_0", whose first digit is
// the unit. "25.0_1_0" is cut to "25.0" and converted from unit 1; a text without a mark counts as
// unit 0. A text that is no finite number gives 0.
float FiskelFile::ambientTempC() const
{
    QString text = header.ambientTempText;
    int unit = 0;
    if (text.endsWith(QLatin1String("_1_0")))
        unit = 1;
    else if (text.endsWith(QLatin1String("_2_0")))
        unit = 2;
    if (text.endsWith(QLatin1String("_0_0")) || unit != 0)
        text.chop(4);
    bool ok = false;
    const float value = text.trimmed().toFloat(&ok);
    if (!ok || !std::isfinite(value))
        return 0.0f;
    return TempUnits::toCelsius(value, static_cast<sw_temp_units>(unit));
}

// A slot whose name gives no tool type is passed over, so a place in the returned list is not a
// slot number.
QVector<FiskelFile::Tool> FiskelFile::tools() const
{
    QVector<Tool> list;
    for (const ToolSlot &slot : toolSlots) {
        const int type = FormatRules::toolTypeForName(slot.name);
        if (type < 0)
            continue;
        Tool t;
        t.name = slot.name;
        t.type = type;
        t.index = FormatRules::toolIndexForName(slot.name);
        // A slot of {10, 20, 30, 40} gives a line from (10, 20) to (30, 40), but for any other
        // tool a box with corners (10, 20) and (40, 60). The corner is added up in double, so that
        // extreme stored numbers cannot overflow an integer.
        const auto &r = slot.rect;
        // a line's slot holds its two end points, every other tool's its box
        if (type == 1)
            t.polygon << QPointF(r[0], r[1]) << QPointF(r[2], r[3]);
        else
            t.polygon << QPointF(r[0], r[1]) << QPointF(double(r[0]) + r[2], double(r[1]) + r[3]);
        list.append(t);
    }
    return list;
}

bool FiskelFile::decode(const QByteArray &bytes, FiskelFile *out, QString *errorMessage)
{
    return decode(bytes, out, errorMessage, DecodeParts::Everything);
}

// Each offset is checked before anything is read through it, and *out is assigned only at the very
// end, so a refused file leaves the caller's object as it was. parts decides how much of the pixel
// records and the visible picture is copied; the structure checks and the trailer fields are the
// same for all.
bool FiskelFile::decode(const QByteArray &bytes, FiskelFile *out, QString *errorMessage, DecodeParts parts)
{
    const qint64 size = bytes.size();
    if (size < TrailerSize)
        return fail(errorMessage, CameraFileError::damaged());
    const QByteArray trailerBytes = bytes.right(TrailerSize);
    const int type = fiskelTypeOf(trailerBytes);
    if (type < 0)
        return fail(errorMessage, noModelMessage(bytes));
    const QSize ir = KivCatalogue::irSize(type);
    const qint64 n = qint64(ir.width()) * ir.height();
    // 8 bytes per pixel record and 8 for the two length fields. This makes pixelStart at least 8,
    // so the length just in front of the records can be read.
    if (size < TrailerSize + 8 * n + 8)
        return fail(errorMessage, CameraFileError::damaged());
    // Counted from the end, as nothing in the length fields tells how long the display picture is.
    // A sensor of 160 x 120 would have 19,200 records, 153,600 bytes, in front of the trailer.
    const qint64 pixelStart = size - TrailerSize - 8 * n;
    const char *data = bytes.constData();
    const qint32 length = qFromBigEndian<qint32>(data + pixelStart - 4);
    // the picture and its own length field lie in front of the copy
    if (length < 0 || qint64(length) > pixelStart - 8)
        return fail(errorMessage, CameraFileError::damaged());
    // The check above keeps pictureStart at 4 or more, so the leading length lies inside the file:
    // with pixelStart 1,008 and length 1,000 the picture starts at 4 and its length field at 0.
    const qint64 pictureStart = pixelStart - 4 - length;
    const quint32 leading = qFromBigEndian<quint32>(data + pictureStart - 4);
    // a missing picture (the live page writes one when the camera sent
    // none) is the shared mark: length 0xFFFFFFFF, no bytes, copy 0
    const bool noPicture = length == 0 && leading == RadiometricJpeg::NoPicture;
    // The two lengths must agree, which shows that the walk back has landed on the start of the
    // picture; the mark of a missing picture is the one pair allowed to differ.
    if (leading != quint32(length) && !noPicture)
        return fail(errorMessage, CameraFileError::damaged());

    AnalysisTrailer t;
    if (!TrailerCodec::decode(trailerBytes, kLayout, &t))
        return fail(errorMessage, CameraFileError::damaged());

    FiskelFile f;
    f.storedTrailer = trailerBytes;
    f.devType = type;
    f.irSize = ir;
    // The floats are uninitialised here, so each mode that allocates them must write all n below.
    // With Fields the vector stays empty and no pixel record is read.
    if (parts != DecodeParts::Fields)
        f.temperatures = EndianArray::uninitialisedFloats(int(n));
    float *temps = f.temperatures.data();
    const char *p = data + pixelStart;
    // A missing picture leaves visibleJpeg null, while one stored with length 0 becomes an empty
    // array that is not null; encode relies on the difference to write the right mark.
    if (parts == DecodeParts::Everything) {
        if (!noPicture)
            f.visibleJpeg = QByteArray(data + pictureStart, length);
        f.raw.resize(int(n));
        qint32 *raw = f.raw.data();
        for (int i = 0; i < n; ++i, p += 8) {
            temps[i] = qFromBigEndian<float>(p);
            raw[i] = qFromBigEndian<qint32>(p + 4);
        }
    } else if (parts == DecodeParts::Measurements) {
        // Stride 8 takes the temperature of each record and skips its raw value. raw and
        // visibleJpeg stay empty in this mode, and the extremes come from the same pass over the
        // memory.
        f.frameExtremes = EndianArray::fromBigEndian32WithExtremes(p, int(n), 8, temps);
    }
    f.notes = t.notes.notes;
    f.imgLeftOffset = t.notes.fuseLeftOffset;
    f.imgTopOffset = t.notes.fuseTopOffset;
    f.transformValues = t.notes.transform;
    f.isOpenSuper = t.notes.openSuperFlag != 0;

    const ParamBlock &pb = t.params;
    // One bit for each mark: 5 is 1 + 4 and shows the value and the maximum. encodeTrailer packs
    // the same bits.
    const quint32 marks = quint32(pb.field(1));
    f.showValue = marks & 0x1;
    f.showMin = marks & 0x2;
    f.showMax = marks & 0x4;
    f.showCenter = marks & 0x8;
    // The mode is taken from field 38 alone, although encodeTrailer writes it to field 2 as well.
    // A number outside 0-3 becomes 0, and only mode 3 takes the stored picture frame further down.
    f.imageMode = pb.field(38);
    if (f.imageMode < 0 || f.imageMode > 3)
        f.imageMode = 0;
    // Memory holds the program's colour number and the file the camera's; encodeTrailer maps it
    // back with mardoToDev.
    f.colorIndex = KivCatalogue::mardoToPc(pb.field(3));
    f.scaleMode = pb.field(4);
    if (f.scaleMode < 0 || f.scaleMode > 5)
        f.scaleMode = 0;
    if (f.imageMode == 3)
        // a damaged frame must not overflow QRect's edges
        f.pipRect = QRect(qBound(-100000, pb.field(39), 100000), qBound(-100000, pb.field(40), 100000),
                          qBound(-100000, pb.field(41), 100000), qBound(-100000, pb.field(42), 100000));
    else
        f.pipRect = defaultPipFrame();
    // The stored fraction becomes a whole percentage: 0.37 gives 37. Bounding to -1..2 before the
    // multiplication keeps qRound within int for huge values, so 1e30 becomes 2, then 200, then
    // 100. NaN or infinity gives 50.
    const float fuse = pb.floatField(44);
    f.fuseValue = std::isfinite(fuse) ? qBound(0, qRound(qBound(-1.0f, fuse, 2.0f) * 100), 100) : 50;
    for (int i = 0; i < 6; ++i) {
        f.toolSlots[i] = pb.tools[i];
        // bytes 44-55 are not read: what a camera left there is no pair
        f.toolSlots[i].pairText.clear();
    }
    f.qrText = t.qrText;
    f.header = t.header;
    f.trailerFlag = t.flagByte == '1';
    // Kept as a number from here on; encodeTrailer writes the header's text anew from it.
    f.emissivity = FormatRules::parseEmissivity(t.header.emissivityText);
    *out = f;
    return true;
}

// Accepts the ending .jpg in any case, and no other: "A.JPG" passes, "a.jpeg" and a name without a
// dot do not.
bool FiskelFile::isPhotoName(const QString &path)
{
    const int dot = path.lastIndexOf(QLatin1Char('.'));
    return dot >= 0 && path.mid(dot).compare(QLatin1String(".jpg"), Qt::CaseInsensitive) == 0;
}

bool FiskelFile::read(const QString &path, FiskelFile *out, QString *errorMessage)
{
    QByteArray bytes;
    if (!FormatRules::readWholeFile(path, &bytes, errorMessage))
        return false;
    return decode(bytes, out, errorMessage);
}

// An empty result means refusal, which write reports as a failed write. Both pixel vectors must
// have the size of the model's sensor, so an object decoded for Measurements or Fields only, whose
// raw is empty, cannot be encoded.
QByteArray FiskelFile::encode(const FiskelFile &file, const QByteArray &displayJpeg)
{
    const QSize ir = KivCatalogue::irSize(file.devType);
    const int n = ir.width() * ir.height();
    if (!isFiskelType(file.devType) || file.temperatures.size() != n || file.raw.size() != n)
        return QByteArray();
    // The exact length of the file: 8 bytes for the two length fields and 8 for each pixel.
    ByteWriter w(displayJpeg.size() + file.visibleJpeg.size() + 8 + n * 8 + TrailerSize);
    w.writeBytes(displayJpeg);
    // a missing picture (null) keeps its mark; an empty one read as such
    // stays empty
    w.writeBeU32(file.visibleJpeg.isNull() ? RadiometricJpeg::NoPicture : quint32(file.visibleJpeg.size()));
    w.writeBytes(file.visibleJpeg);
    // For a missing picture this copy is 0 behind the leading mark, the pair decode recognises.
    w.writeBeI32(file.visibleJpeg.size());
    for (int i = 0; i < n; ++i) {
        w.writeBeF32(file.temperatures[i]);
        w.writeBeI32(file.raw[i]);
    }
    // The trailer is first built whole from the fields. The ranges of fiskelKeptFields that did
    // not change then get their stored bytes back, so that what decode bounded or replaced, such
    // as a picture frame outside mode 3, does not alter the file by a mere save.
    QByteArray trailer = encodeTrailer(file);
    StoredFields::keepUnchanged(&trailer, file.openedTrailer, file.storedTrailer, fiskelKeptFields());
    w.writeBytes(trailer);
    return w.data();
}

// The counterpart of the field part of decode, built from the fields alone without a look at
// storedTrailer; encode merges the stored bytes in afterwards.
QByteArray FiskelFile::encodeTrailer(const FiskelFile &file)
{
    AnalysisTrailer t;
    t.notes.notes = file.notes;
    t.notes.fuseLeftOffset = file.imgLeftOffset;
    t.notes.fuseTopOffset = file.imgTopOffset;
    t.notes.transform = file.transformValues;
    // decode carries the stored translation values along, so they are cleared here as well as in
    // setViewTransform.
    t.notes.transform[4] = 0.0f;
    t.notes.transform[5] = 0.0f;
    t.notes.openSuperFlag = file.isOpenSuper ? 1 : 0;
    ParamBlock &pb = t.params;
    pb.setField(1, (file.showValue ? 1 : 0) | (file.showMin ? 2 : 0) | (file.showMax ? 4 : 0)
                       | (file.showCenter ? 8 : 0));
    pb.setField(2, file.imageMode);
    pb.setField(3, KivCatalogue::mardoToDev(file.colorIndex));
    pb.setField(4, file.scaleMode);
    pb.setField(38, file.imageMode);
    pb.setField(39, file.pipRect.x());
    pb.setField(40, file.pipRect.y());
    pb.setField(41, file.pipRect.width());
    pb.setField(42, file.pipRect.height());
    pb.setFloatField(44, file.fuseValue / 100.0f);
    // bytes 44-55 of a slot hold no pair in this family: written zero
    for (int i = 0; i < 6; ++i) {
        pb.tools[i] = file.toolSlots[i];
        pb.tools[i].pairText.clear();
    }
    t.qrText = file.qrText;
    t.header = file.header;
    // decode recognises the family by this name alone; without one the written file would be
    // refused on the next read.
    if (t.header.deviceName.isEmpty())
        t.header.deviceName = KivCatalogue::fileName(file.devType);
    t.header.emissivityText = CameraHeader::emissivityToText(file.emissivity);
    t.flagByte = file.trailerFlag ? '1' : '0';
    t.voiceFlag = 0;
    return TrailerCodec::encode(t, kLayout);
}

// The whole file is built in memory before the path is touched, so a refusal by hasPicture or
// encode leaves an existing file as it is.
bool FiskelFile::write(const QString &path, const FiskelFile &file, const QByteArray &displayJpeg,
                       QString *errorMessage)
{
    if (!camerafile::hasPicture(displayJpeg, errorMessage))
        return false;
    const QByteArray bytes = encode(file, displayJpeg);
    if (bytes.isEmpty())
        return fail(errorMessage, CameraFileError::cannotWrite());
    if (!AtomicFileWriter::writeWhole(path, bytes))
        return fail(errorMessage, CameraFileError::cannotWrite());
    return true;
}

// Looks only at the end of bytes, so it takes a whole file or just its last TrailerSize bytes, as
// read passes them. *out is assigned only on success.
bool FiskelVideoTrailer::decode(const QByteArray &bytes, FiskelVideoTrailer *out, QString *errorMessage)
{
    if (bytes.size() < FiskelFile::TrailerSize)
        return fail(errorMessage, CameraFileError::damaged());
    const QByteArray trailerBytes = bytes.right(FiskelFile::TrailerSize);
    const int type = fiskelTypeOf(trailerBytes);
    if (type < 0)
        return fail(errorMessage, noModelMessage(bytes));
    AnalysisTrailer t;
    if (!TrailerCodec::decode(trailerBytes, kLayout, &t))
        return fail(errorMessage, CameraFileError::damaged());
    FiskelVideoTrailer v;
    v.notes = t.notes.notes;
    v.qrText = t.qrText;
    v.header = t.header;
    // The header is also kept as raw bytes, which rewrite hands to the new trailer instead of
    // encoding the decoded texts again.
    v.headerBytes = trailerBytes.mid(FiskelFile::TrailerSize - kLayout.headerFromEnd(), TrailerLayout::HeaderSize);
    v.devType = type;
    v.trailerFlag = t.flagByte == '1';
    *out = v;
    return true;
}

// Seeks to the trailer and reads nothing else, so the length of the video does not matter.
bool FiskelVideoTrailer::read(const QString &path, FiskelVideoTrailer *out, QString *errorMessage)
{
    QFile file;
    if (!FileDoor::openRegular(file, path))
        return fail(errorMessage, CameraFileError::cannotOpen());
    const qint64 size = file.size();
    if (size < FiskelFile::TrailerSize)
        return fail(errorMessage, CameraFileError::damaged());
    if (!file.seek(size - FiskelFile::TrailerSize))
        return fail(errorMessage, CameraFileError::cannotRead());
    const QByteArray bytes = file.read(FiskelFile::TrailerSize);
    if (bytes.size() != FiskelFile::TrailerSize)
        return fail(errorMessage, CameraFileError::cannotRead());
    return decode(bytes, out, errorMessage);
}

QByteArray FiskelVideoTrailer::encode(const QString &notes, const QString &qrText,
                                      const QByteArray &headerBytes)
{
    return TrailerCodec::encodeVideoTrailer(notes, qrText, headerBytes, kLayout, 0);
}

// Copies everything in front of the trailer unchanged and appends a trailer with the new texts and
// the old header. The source is read first, so one that is no Fiskel video is refused before the
// target's writer is opened.
bool FiskelVideoTrailer::rewrite(const QString &source, const QString &target, const QString &notes,
                                 const QString &qrText, QString *errorMessage)
{
    FiskelVideoTrailer old;
    if (!read(source, &old, errorMessage))
        return false;
    QFile in;
    if (!FileDoor::openRegular(in, source))
        return fail(errorMessage, CameraFileError::cannotOpen());
    const qint64 body = in.size() - FiskelFile::TrailerSize;
    AtomicFileWriter out(target);
    // The order matters: the chain stops at the first step that fails, so commit is reached only
    // when body and trailer have both been written.
    if (!out.open() || !out.copyFrom(in, body)
        || !out.write(encode(notes, qrText, old.headerBytes)) || !out.commit())
        return fail(errorMessage, CameraFileError::cannotWrite());
    return true;
}

// Packs the known tools into the first slots without gaps, unlike storedPlaces, and sets no label
// places.
ToolListRecord FiskelFile::toolList() const
{
    ToolListRecord record;
    int slot = 0;
    for (const Tool &tool : tools()) {
        if (slot >= ToolListRecord::SlotCount)
            break;
        QPolygonF polygon = tool.polygon;
        // A tool of type 0 shrinks to the centre of its box: corners (10, 20) and (14, 26) give
        // (12, 23) twice, a rectangle without size.
        if (tool.type == 0 && polygon.size() == 2)
            polygon = QPolygonF() << polygon.boundingRect().center() << polygon.boundingRect().center();
        record.toolNames[size_t(slot)] = tool.name;
        // The rectangle spans the two points in their order, so a line running from right to left
        // has a negative width and keeps its direction.
        record.toolRects[size_t(slot)] = QRectF(polygon.value(0), polygon.value(1));
        ++slot;
    }
    return record;
}

// Every slot stays at its own number, with its label place and even when its name gives no tool
// type. The rectangles are as stored, with no shrinking to a centre as in toolList.
ToolListRecord FiskelFile::storedPlaces() const
{
    ToolListRecord record;
    for (int i = 0; i < ToolListRecord::SlotCount; ++i) {
        const ToolSlot &slot = toolSlots[size_t(i)];
        record.toolNames[size_t(i)] = slot.name;
        const auto &r = slot.rect;
        // A line's slot holds end points, so its width is the difference: {10, 20, 30, 40} becomes
        // 20 x 20 at (10, 20), where a box would be 30 x 40.
        record.toolRects[size_t(i)] = FormatRules::toolTypeForName(slot.name) == 1
                                          ? QRectF(QPointF(r[0], r[1]), QPointF(r[2], r[3]))
                                          : QRectF(r[0], r[1], r[2], r[3]);
        record.labelRects[size_t(i)] =
            QRectF(slot.labelRect[0], slot.labelRect[1], slot.labelRect[2], slot.labelRect[3]);
    }
    return record;
}

// Takes the window's settings into the fields that encode writes. The texts are not touched here;
// storeTexts brings those.
void FiskelFile::storeRecord(const ImageInfoRecord &record)
{
    emissivity = record.getEmissivity();
    header.emissivityText = CameraHeader::emissivityToText(emissivity);
    showCenter = record.isShowCenter();
    showMax = record.isShowMax();
    showMin = record.isShowMin();
    showValue = record.isShowValue();
    imageMode = record.getImageMode();
    colorIndex = record.getColorIndex();
    scaleMode = record.getScaleMode();
    pipRect = record.getImageModelInfo().pipRect;

    const ToolListRecord &tools = record.getToolList();
    for (int i = 0; i < ToolListRecord::SlotCount; ++i) {
        // Each slot is replaced as a whole, so a record slot without a name removes the tool that
        // was there.
        ToolSlot slot;
        slot.name = tools.toolNames[size_t(i)];
        if (!slot.name.isEmpty()) {
            const QRectF r = tools.toolRects[size_t(i)];
            // a line is written as its two end points (x, y, right, bottom)
            const bool line = FormatRules::toolTypeForName(slot.name) == 1;
            slot.rect = StoredToolCorners::slot(r, line, StoredToolCorners::Rounding::NearestEach);
            // Labels are stored as position and size for every tool, lines included. lround takes
            // halves away from zero: 2.5 becomes 3 and -2.5 becomes -3.
            const QRectF l = tools.labelRects[size_t(i)];
            slot.labelRect = {qint32(std::lround(l.x())), qint32(std::lround(l.y())),
                              qint32(std::lround(l.width())), qint32(std::lround(l.height()))};
        }
        toolSlots[size_t(i)] = slot;
    }
}

// Needs the temperatures and a sensor size: after a decode for Fields only, the vector is empty
// and the centre pixel below does not exist.
void FiskelFile::loadRecord(ImageInfoRecord *record) const
{
    const int w = irSize.width();
    const int h = irSize.height();
    // -100 and 10000 without a number
    const FrameExtremes e = FrameExtremes::of(temperatures.constData(), temperatures.size());
    // The indexes are negative when the frame holds no number; the positions then fall back to
    // pixel 0.
    const int maxAt = e.maxAt, minAt = e.minAt;
    record->setEmissivity(emissivity);
    record->setMaxTemp(maxAt >= 0 ? temperatures.at(maxAt) : -100.0f);
    record->setMinTemp(minAt >= 0 ? temperatures.at(minAt) : 10000.0f);
    // The index runs row by row: 330 at a width of 160 is column 330 % 160 = 10, row 330 / 160 =
    // 2.
    record->setMaxPos(QPointF(qMax(maxAt, 0) % w, qMax(maxAt, 0) / w));
    record->setMinPos(QPointF(qMax(minAt, 0) % w, qMax(minAt, 0) / w));
    record->setCenterPos(QPointF(w / 2, h / 2));
    // The same pixel as the centre position above: for 160 x 120 it is (80, 60), index 60 * 160 +
    // 80 = 9,680. With even sides this is the lower right of the four middle pixels.
    record->setCenterTemp(temperatures.at((h / 2) * w + w / 2));
    record->setImageMode(imageMode);
    record->setColorIndex(colorIndex);
    // the files do not carry the colour-scale mode: automatic on every load
    record->setScaleMode(0);
    record->setShowCenter(showCenter);
    record->setShowMax(showMax);
    record->setShowMin(showMin);
    record->setShowValue(showValue);
    ImageModelInfo model;
    model.imageMode = imageMode;
    model.pipRect = imageMode == 3 ? pipRect : defaultPipFrame();
    model.fusionTransparency = fuseValue / 100.0f;
    record->setImageModelInfo(model);
    record->setToolList(toolList());
}

void FiskelFile::loadTexts(AnalysisFileInfo *info) const
{
    info->notes = notes;
    info->qrCode = qrText;
    info->versionText = header.versionText;
    info->headerText2 = header.headerText2;
    info->deviceName = header.deviceName;
    info->shotTimeRaw = header.shotTimeRaw;
    info->headerText6 = header.headerText6;
    info->humidity = humidityText();
    info->ambientTempText = header.ambientTempText;
    info->irSizeText = header.irSizeText;
}

// Only the notes and the QR text come back from the window; the other texts loadTexts hands out
// stay as the camera wrote them.
void FiskelFile::storeTexts(const AnalysisFileInfo &info)
{
    notes = info.notes;
    qrText = info.qrCode;
}

// Leaves headerText2 and headerText6 of info as they were, unlike the photo's loadTexts, which
// sets both.
void FiskelVideoTrailer::loadTexts(AnalysisFileInfo *info) const
{
    info->notes = notes;
    info->qrCode = qrText;
    info->versionText = header.versionText;
    info->deviceName = header.deviceName;
    info->shotTimeRaw = header.shotTimeRaw;
    info->humidity = header.humidityWithUnit();
    info->ambientTempText = header.ambientTempText;
    info->irSizeText = header.irSizeText;
}
