#include "trailercodec.h"

#include "bytereader.h"
#include "bytewriter.h"
#include "camerafileerror.h"
#include "textslot.h"

#include <QIODevice>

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

std::array<float, 6> readTransform(const char *p)
{
    ByteReader r(QByteArray::fromRawData(p, 24));
    std::array<float, 6> t{};
    for (float &v : t)
        r.readLeF32(&v);
    return t;
}

} // namespace

QByteArray TrailerCodec::encodeNotesBlock(const NotesBlock &notes, const TrailerLayout &layout)
{
    ByteWriter w(TrailerLayout::NotesBlockSize);
    w.writeText(notes.notes, NotesTextSlot, TrailerLayout::NotesMaxBytes);
    QByteArray reserved = notes.reserved.left(12);
    reserved.append(QByteArray(12 - reserved.size(), '\0'));
    w.writeBytes(reserved);
    w.writeLeI32(notes.fuseLeftOffset);
    w.writeLeI32(notes.fuseTopOffset);
    if (layout.hasMeterList()) {
        w.writeZeros(MeterTextOffset - TransformOffset);
        w.writeText(notes.meterText, MeterTextSlot, TrailerLayout::MeterTextMaxBytes);
        w.writeZeros(MeterTransformOffset - w.size());
        writeTransform(w, notes.transform);
    } else {
        writeTransform(w, notes.transform);
        if (layout.hasFlagByte())
            w.writeU8(notes.openSuperFlag);
    }
    w.writeZeros(TrailerLayout::NotesBlockSize - w.size());
    return w.data();
}

NotesBlock TrailerCodec::decodeNotesBlock(const char *block, const TrailerLayout &layout)
{
    NotesBlock notes;
    notes.notes = TextSlot::decode(block, NotesTextSlot);
    notes.reserved = QByteArray(block + 476, 12);
    ByteReader r(QByteArray::fromRawData(block + 488, 8));
    r.readLeI32(&notes.fuseLeftOffset);
    r.readLeI32(&notes.fuseTopOffset);
    if (layout.hasMeterList()) {
        notes.meterText = TextSlot::decode(block + MeterTextOffset, MeterTextSlot);
        notes.transform = readTransform(block + MeterTransformOffset);
    } else {
        notes.transform = readTransform(block + TransformOffset);
        if (layout.hasFlagByte())
            notes.openSuperFlag = static_cast<quint8>(block[OpenSuperOffset]);
    }
    return notes;
}

QByteArray TrailerCodec::encodeParamBlock(const ParamBlock &params)
{
    ByteWriter w(TrailerLayout::ParamBlockSize);
    for (quint32 field : params.fields)
        w.writeBeU32(field);
    for (const ToolSlot &slot : params.tools) {
        w.writeText(slot.name, ToolNameSlot, TrailerLayout::ToolNameMaxBytes);
        for (qint32 v : slot.rect)
            w.writeBeI32(v);
        for (qint32 v : slot.labelRect)
            w.writeBeI32(v);
        w.writeText(slot.pairText, ToolNameSlot, TrailerLayout::ToolNameMaxBytes);
    }
    return w.data();
}

ParamBlock TrailerCodec::decodeParamBlock(const char *block)
{
    ParamBlock params;
    ByteReader r(QByteArray::fromRawData(block, TrailerLayout::ParamBlockSize));
    for (quint32 &field : params.fields)
        r.readBeU32(&field);
    for (ToolSlot &slot : params.tools) {
        slot.name = TextSlot::decode(r.take(ToolNameSlot), ToolNameSlot);
        for (qint32 &v : slot.rect)
            r.readBeI32(&v);
        for (qint32 &v : slot.labelRect)
            r.readBeI32(&v);
        slot.pairText = TextSlot::decode(r.take(ToolNameSlot), ToolNameSlot);
    }
    return params;
}

QByteArray TrailerCodec::encodeHeader(const CameraHeader &header)
{
    constexpr int S = TrailerLayout::HeaderTextSize;
    ByteWriter w(TrailerLayout::HeaderSize);
    w.writeText(header.versionText, S, S);
    w.writeText(header.headerText2, S, S);
    w.writeText(header.deviceName, S, S);
    w.writeText(header.emissivityText, S, S);
    QByteArray shot = header.shotTimeRaw.left(8);
    shot.append(QByteArray(8 - shot.size(), '\0'));
    w.writeBytes(shot);
    w.writeText(header.headerText6, S, S);
    w.writeText(header.humidity, S, S);
    w.writeText(header.ambientTempText, S, S);
    w.writeText(header.irSizeText, S, S);
    return w.data();
}

CameraHeader TrailerCodec::decodeHeader(const char *block)
{
    constexpr int S = TrailerLayout::HeaderTextSize;
    CameraHeader h;
    h.versionText = TextSlot::decode(block, S);
    h.headerText2 = TextSlot::decode(block + 10, S);
    h.deviceName = TextSlot::decode(block + 20, S);
    h.emissivityText = TextSlot::decode(block + 30, S);
    h.shotTimeRaw = QByteArray(block + 40, 8);
    h.headerText6 = TextSlot::decode(block + 48, S);
    h.humidity = TextSlot::decode(block + 58, S);
    h.ambientTempText = TextSlot::decode(block + 68, S);
    h.irSizeText = TextSlot::decode(block + 78, S);
    return h;
}

QByteArray TrailerCodec::encode(const AnalysisTrailer &trailer, const TrailerLayout &layout)
{
    ByteWriter w(layout.size());
    w.writeBytes(encodeNotesBlock(trailer.notes, layout));
    w.writeBytes(encodeParamBlock(trailer.params));
    w.writeText(trailer.qrText, TrailerLayout::QrBlockSize, TrailerLayout::QrMaxBytes);
    w.writeBytes(encodeHeader(trailer.header));
    if (layout.hasFlagByte())
        w.writeU8(static_cast<quint8>(trailer.flagByte));
    w.writeBeI32(trailer.voiceFlag);
    Q_ASSERT(w.size() == layout.size());
    return w.data();
}

bool TrailerCodec::decode(const QByteArray &bytes, const TrailerLayout &layout, AnalysisTrailer *out)
{
    if (!out || bytes.size() != layout.size())
        return false;
    const char *p = bytes.constData();
    AnalysisTrailer t;
    t.notes = decodeNotesBlock(p, layout);
    p += TrailerLayout::NotesBlockSize;
    t.params = decodeParamBlock(p);
    p += TrailerLayout::ParamBlockSize;
    t.qrText = TextSlot::decode(p, TrailerLayout::QrBlockSize);
    p += TrailerLayout::QrBlockSize;
    t.header = decodeHeader(p);
    p += TrailerLayout::HeaderSize;
    if (layout.hasFlagByte())
        t.flagByte = *p++;
    ByteReader r(QByteArray::fromRawData(p, 4));
    r.readBeI32(&t.voiceFlag);
    *out = t;
    return true;
}

QByteArray TrailerCodec::encodeVideoTrailer(const QString &notes, const QString &qrText,
                                            const QByteArray &headerBytes,
                                            const TrailerLayout &layout, qint32 voiceFlag)
{
    ByteWriter w(layout.size());
    w.writeText(notes, TrailerLayout::NotesBlockSize, TrailerLayout::NotesMaxBytes);
    w.writeZeros(TrailerLayout::ParamBlockSize);
    w.writeText(qrText, TrailerLayout::QrBlockSize, TrailerLayout::QrMaxBytes);
    QByteArray header = headerBytes.left(TrailerLayout::HeaderSize);
    header.append(QByteArray(TrailerLayout::HeaderSize - header.size(), '\0'));
    w.writeBytes(header);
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
    if (!file.seek(size - layout.size())) {
        if (errorMessage)
            *errorMessage = CameraFileError::cannotRead();
        return false;
    }
    const QByteArray bytes = file.read(layout.size());
    if (!decode(bytes, layout, out)) {
        if (errorMessage)
            *errorMessage = CameraFileError::cannotRead();
        return false;
    }
    return true;
}
