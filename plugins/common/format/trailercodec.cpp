/*
 * Converts between the trailer's bytes and its structs. A block has one write helper and one read
 * helper, which the public block functions and the whole-trailer functions share, so both sides of
 * a pair must change together. Blocks follow one another as notes, parameters, QR text, header,
 * optional flag byte and voice flag. Numbers in the notes block are little-endian, while the
 * parameter block and the voice flag are big-endian. readTrailer finds the bytes at the end of a
 * device and passes them to decodeAt.
 */
#include "trailercodec.h"

#include "bytewriter.h"
#include "camerafileerror.h"
#include "memorydevice.h"
#include "textslot.h"

#include <QIODevice>
#include <QtEndian>

#include <cstring>

namespace {

constexpr int NotesTextSlot = 476;
constexpr int TransformOffset = 496;
constexpr int MeterTextOffset = 500;
constexpr int MeterTextSlot = 943;
constexpr int MeterTransformOffset = 1452;
constexpr int OpenSuperOffset = 520;
constexpr int ToolNameSlot = 12;

void writeTransform(ByteWriter &w, const std::array<float, 6> &t)
{
    for (float v : t)
        w.writeLeF32(v);
}

// Goes through an integer and memcpy because p may be unaligned and the host's byte order may
// differ from the file's.
float leFloatAt(const char *p)
{
    const quint32 bits = qFromLittleEndian<quint32>(p);
    float v;
    std::memcpy(&v, &bits, sizeof v);
    return v;
}

std::array<float, 6> readTransform(const char *p)
{
    std::array<float, 6> t{};
    for (int i = 0; i < 6; ++i)
        t[size_t(i)] = leFloatAt(p + 4 * i);
    return t;
}

// The blocks written into one writer, so that a whole trailer is built in
// one buffer.
void writeNotesBlock(ByteWriter &w, const NotesBlock &notes, const TrailerLayout &layout)
{
    // Offsets in the block count from its own start, so the padding below stays right even if the
    // writer already holds other bytes.
    const int start = w.size();
    // At most 475 bytes go into the 476-byte slot, so the notes text keeps a terminating NUL.
    w.writeText(notes.notes, NotesTextSlot, TrailerLayout::NotesMaxBytes);
    w.writeBytesPadded(notes.reserved, 12);
    w.writeLeI32(notes.fuseLeftOffset);
    w.writeLeI32(notes.fuseTopOffset);
    if (layout.hasMeterList()) {
        // The four bytes from 496 to 500 stay zero in this form; the transform goes behind the
        // meter text instead.
        w.writeZeros(MeterTextOffset - TransformOffset);
        w.writeText(notes.meterText, MeterTextSlot, TrailerLayout::MeterTextMaxBytes);
        // The meter slot ends at 500 + 943 = 1443, so 9 zero bytes lead up to the transform at
        // 1452.
        w.writeZeros(start + MeterTransformOffset - w.size());
        writeTransform(w, notes.transform);
    } else {
        writeTransform(w, notes.transform);
        if (layout.hasFlagByte())
            w.writeU8(notes.openSuperFlag);
    }
    // Fills up to 1,476 bytes: 956 zeros after a standard transform, 955 after the flag byte, and
    // none in the meter form, whose transform ends exactly at 1476.
    w.writeZeros(start + TrailerLayout::NotesBlockSize - w.size());
}

void writeParamBlock(ByteWriter &w, const ParamBlock &params)
{
    for (quint32 field : params.fields)
        w.writeBeU32(field);
    // A slot takes 12 + 16 + 16 + 12 = 56 bytes, in the order readParamBlock walks them.
    for (const ToolSlot &slot : params.tools) {
        w.writeText(slot.name, ToolNameSlot, TrailerLayout::ToolNameMaxBytes);
        for (qint32 v : slot.rect)
            w.writeBeI32(v);
        for (qint32 v : slot.labelRect)
            w.writeBeI32(v);
        w.writeText(slot.pairText, ToolNameSlot, TrailerLayout::ToolNameMaxBytes);
    }
}

void writeHeader(ByteWriter &w, const CameraHeader &header)
{
    // Slot size and text limit are equal here, so a text of 10 bytes fills its slot without a NUL;
    // decoding is bounded by the slot size.
    constexpr int S = TrailerLayout::HeaderTextSize;
    w.writeText(header.versionText, S, S);
    w.writeText(header.headerText2, S, S);
    w.writeText(header.deviceName, S, S);
    w.writeText(header.emissivityText, S, S);
    w.writeBytesPadded(header.shotTimeRaw, 8);
    w.writeText(header.headerText6, S, S);
    w.writeText(header.humidity, S, S);
    w.writeText(header.ambientTempText, S, S);
    w.writeText(header.irSizeText, S, S);
}

// The same as decodeNotesBlock, decodeParamBlock and decodeHeader, into
// fields that the caller owns. readNotesBlock leaves the fields only
// another layout stores (the meter text, the flag byte) as they are.
void readNotesBlock(const char *block, const TrailerLayout &layout, NotesBlock *notes)
{
    notes->notes = TextSlot::decode(block, NotesTextSlot);
    // Raw bytes with an explicit length, so NULs among them are kept.
    notes->reserved = QByteArray(block + 476, 12);
    notes->fuseLeftOffset = qFromLittleEndian<qint32>(block + 488);
    notes->fuseTopOffset = qFromLittleEndian<qint32>(block + 492);
    if (layout.hasMeterList()) {
        notes->meterText = TextSlot::decode(block + MeterTextOffset, MeterTextSlot);
        notes->transform = readTransform(block + MeterTransformOffset);
    } else {
        notes->transform = readTransform(block + TransformOffset);
        if (layout.hasFlagByte())
            notes->openSuperFlag = static_cast<quint8>(block[OpenSuperOffset]);
    }
}

void readParamBlock(const char *block, ParamBlock *params)
{
    const char *p = block;
    for (quint32 &field : params->fields) {
        field = qFromBigEndian<quint32>(p);
        p += 4;
    }
    for (ToolSlot &slot : params->tools) {
        slot.name = TextSlot::decode(p, ToolNameSlot);
        p += ToolNameSlot;
        for (qint32 &v : slot.rect) {
            v = qFromBigEndian<qint32>(p);
            p += 4;
        }
        for (qint32 &v : slot.labelRect) {
            v = qFromBigEndian<qint32>(p);
            p += 4;
        }
        slot.pairText = TextSlot::decode(p, ToolNameSlot);
        p += ToolNameSlot;
    }
    // 47 fields of 4 bytes and 6 slots of 56 make 188 + 336 = 524. The check runs in debug builds
    // only.
    Q_ASSERT(p - block == TrailerLayout::ParamBlockSize);
}

// The fixed offsets mirror the order in writeHeader: four texts of 10 bytes, 8 raw bytes at 40,
// then four more texts from 48 to 88.
void readHeader(const char *block, CameraHeader *h)
{
    constexpr int S = TrailerLayout::HeaderTextSize;
    h->versionText = TextSlot::decode(block, S);
    h->headerText2 = TextSlot::decode(block + 10, S);
    h->deviceName = TextSlot::decode(block + 20, S);
    h->emissivityText = TextSlot::decode(block + 30, S);
    h->shotTimeRaw = QByteArray(block + 40, 8);
    h->headerText6 = TextSlot::decode(block + 48, S);
    h->humidity = TextSlot::decode(block + 58, S);
    h->ambientTempText = TextSlot::decode(block + 68, S);
    h->irSizeText = TextSlot::decode(block + 78, S);
}

} // namespace

QByteArray TrailerCodec::encodeNotesBlock(const NotesBlock &notes, const TrailerLayout &layout)
{
    ByteWriter w(TrailerLayout::NotesBlockSize);
    writeNotesBlock(w, notes, layout);
    return w.data();
}

NotesBlock TrailerCodec::decodeNotesBlock(const char *block, const TrailerLayout &layout)
{
    NotesBlock notes;
    readNotesBlock(block, layout, &notes);
    return notes;
}

QByteArray TrailerCodec::encodeParamBlock(const ParamBlock &params)
{
    ByteWriter w(TrailerLayout::ParamBlockSize);
    writeParamBlock(w, params);
    return w.data();
}

ParamBlock TrailerCodec::decodeParamBlock(const char *block)
{
    ParamBlock params;
    readParamBlock(block, &params);
    return params;
}

QByteArray TrailerCodec::encodeHeader(const CameraHeader &header)
{
    ByteWriter w(TrailerLayout::HeaderSize);
    writeHeader(w, header);
    return w.data();
}

CameraHeader TrailerCodec::decodeHeader(const char *block)
{
    CameraHeader h;
    readHeader(block, &h);
    return h;
}

// The blocks add up to 1476 + 524 + 1970 + 88 = 4058 bytes; the voice flag makes 4062, and the
// flag byte, where present, 4063.
QByteArray TrailerCodec::encode(const AnalysisTrailer &trailer, const TrailerLayout &layout)
{
    ByteWriter w(layout.size());
    writeNotesBlock(w, trailer.notes, layout);
    writeParamBlock(w, trailer.params);
    w.writeText(trailer.qrText, TrailerLayout::QrBlockSize, TrailerLayout::QrMaxBytes);
    writeHeader(w, trailer.header);
    if (layout.hasFlagByte())
        w.writeU8(static_cast<quint8>(trailer.flagByte));
    w.writeBeI32(trailer.voiceFlag);
    Q_ASSERT(w.size() == layout.size());
    return w.data();
}

bool TrailerCodec::decode(const QByteArray &bytes, const TrailerLayout &layout, AnalysisTrailer *out)
{
    // The exact size is required because decodeAt reads by offset without any bounds check.
    if (!out || bytes.size() != layout.size())
        return false;
    decodeAt(bytes.constData(), layout, out);
    return true;
}

// The caller must guarantee layout.size() readable bytes at p.
void TrailerCodec::decodeAt(const char *p, const TrailerLayout &layout, AnalysisTrailer *out)
{
    // every field of out is written
    readNotesBlock(p, layout, &out->notes);
    // readNotesBlock skips what this layout does not store, so a reused out would otherwise keep
    // the values of an earlier file.
    if (!layout.hasMeterList())
        out->notes.meterText = QString();
    if (!layout.hasFlagByte())
        out->notes.openSuperFlag = 0;
    p += TrailerLayout::NotesBlockSize;
    readParamBlock(p, &out->params);
    p += TrailerLayout::ParamBlockSize;
    out->qrText = TextSlot::decode(p, TrailerLayout::QrBlockSize);
    p += TrailerLayout::QrBlockSize;
    readHeader(p, &out->header);
    p += TrailerLayout::HeaderSize;
    // Only the flag-byte layout steps over a byte here; that step puts p on the voice flag in both
    // layouts.
    out->flagByte = layout.hasFlagByte() ? *p++ : '0';
    out->voiceFlag = qFromBigEndian<qint32>(p);
}

QByteArray TrailerCodec::encodeVideoTrailer(const QString &notes, const QString &qrText,
                                            const QByteArray &headerBytes,
                                            const TrailerLayout &layout, qint32 voiceFlag)
{
    ByteWriter w(layout.size());
    // The notes are written as one text over the whole 1,476-byte block, so everything from byte
    // 475 on is zero, including the fusion offsets and the transform, whatever the layout.
    w.writeText(notes, TrailerLayout::NotesBlockSize, TrailerLayout::NotesMaxBytes);
    w.writeZeros(TrailerLayout::ParamBlockSize);
    w.writeText(qrText, TrailerLayout::QrBlockSize, TrailerLayout::QrMaxBytes);
    w.writeBytesPadded(headerBytes, TrailerLayout::HeaderSize);
    if (layout.hasFlagByte())
        w.writeU8('0');
    w.writeBeI32(voiceFlag);
    return w.data();
}

bool TrailerCodec::readTrailer(QIODevice &file, const TrailerLayout &layout, AnalysisTrailer *out,
                               QString *errorMessage)
{
    const qint64 size = file.size();
    if (size < layout.size()) {
        if (errorMessage)
            *errorMessage = CameraFileError::damaged();
        return false;
    }
    // A null out skips this branch and ends in decode below, which refuses it.
    if (const QByteArray *bytes = out ? bytesInMemory(file) : nullptr) {
        // read where the bytes lie
        decodeAt(bytes->constData() + (size - layout.size()), layout, out);
        return true;
    }
    if (!file.seek(size - layout.size())) {
        if (errorMessage)
            *errorMessage = CameraFileError::cannotRead();
        return false;
    }
    const QByteArray bytes = file.read(layout.size());
    // A short read gives fewer bytes than the layout needs, so decode fails before it touches out.
    if (!decode(bytes, layout, out)) {
        if (errorMessage)
            *errorMessage = CameraFileError::cannotRead();
        return false;
    }
    return true;
}
