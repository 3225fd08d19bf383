#include "obranoreader.h"

#include "camerafileerror.h"
#include "endianarray.h"
#include "filerangereader.h"
#include "formatrules.h"
#include "kivcatalogue.h"
#include "obranolayout.h"
#include "textslot.h"
#include "trailerprobe.h"

#include <QtEndian>

#include <cmath>
#include <cstring>

namespace {

using camerafile::fail;

float finiteOr(float v, float fallback)
{
    return std::isfinite(v) ? v : fallback;
}

// Where the parts of an Obrano file lie in memory: each pointer is the
// start of its part (the distances from the end E in the comments), read
// where the file lies in memory or read on its own from the file.
struct ObranoParts
{
    const char *visible = nullptr;  // E-2,793,346 (Everything only), 1,228,800 bytes
    const char *block = nullptr;    // E-1,564,546: the visible length, then the radiometric entries
    const char *notes = nullptr;    // E-667,518, NotesReadSize bytes
    const char *raw = nullptr;      // E-666,042 (Everything only), N uint16
    const char *fields = nullptr;   // E-2,490 up to E
};

constexpr int BlockReadSize = 4 + 8 * (ObranoFile::FrameParamCount + ObranoFile::PixelCount);
constexpr int NotesReadSize = 520;

// The parts' values: no check left but the model's name (the caller has
// checked the size).
bool decodeParts(const ObranoParts &p, ObranoFile *out, QString *errorMessage, DecodeParts parts)
{
    const bool everything = parts == DecodeParts::Everything;
    const char *end = p.fields + ObranoLayout::FieldsFromEnd;
    const QString name = TextSlot::decode(end - ObranoLayout::ObranoNameSlot.fromEnd, ObranoLayout::ObranoNameSlot.size);
    if (KivCatalogue::typeForName(name) != KivHarnok)
        return fail(errorMessage, TrailerProbe::noModelMessage(end, ObranoLayout::FieldsFromEnd));

    ObranoFile f;
    f.deviceName = name;
    f.visibleLength = qFromLittleEndian<qint32>(p.block);
    if (everything) {
        // visible picture: the BMP's own size field says how much of the area it is
        const char *visible = p.visible;
        int bmpSize = 0;
        if (visible[0] == 'B' && visible[1] == 'M')
            bmpSize = qFromLittleEndian<qint32>(visible + 2);
        if (bmpSize > 0 && bmpSize <= ObranoFile::VisibleAreaSize)
            f.visibleBmp = QByteArray(visible, bmpSize);
    }

    const char *block = p.block + 4;
    for (int k = 0; k < ObranoFile::FrameParamCount; ++k)
        f.frameParams[k] = qFromLittleEndian<float>(block + 8 * k);
    if (parts != DecodeParts::Fields) {
        f.temperatures = EndianArray::uninitialisedFloats(ObranoFile::PixelCount);
        float *temps = f.temperatures.data();
        const char *entry = block + 8 * ObranoFile::FrameParamCount;
        f.frameExtremes = EndianArray::fromLittleEndian32WithExtremes(entry, ObranoFile::PixelCount, 8, temps);
    }
    if (everything) {
        // the colour stream: the second four bytes of entries 0..82,943, three bytes a pixel
        QByteArray stream(ObranoLayout::ColourEntries * 4, Qt::Uninitialized);
        char *sp = stream.data();
        for (int k = 0; k < ObranoLayout::ColourEntries; ++k)
            std::memcpy(sp + 4 * k, block + 8 * k + 4, 4);
        f.colors.resize(ObranoFile::PixelCount);
        quint32 *colors = f.colors.data();
        const auto *c = reinterpret_cast<const uchar *>(sp);
        for (int i = 0; i < ObranoFile::PixelCount; ++i)
            colors[i] = quint32(c[3 * i]) | (quint32(c[3 * i + 1]) << 8) | (quint32(c[3 * i + 2]) << 16);
    }

    const char *notes = p.notes;
    f.notes = TextSlot::decode(notes, 476);
    f.imgLeftOffset = qFromLittleEndian<qint32>(notes + 476);
    f.imgTopOffset = qFromLittleEndian<qint32>(notes + 480);
    for (int i = 0; i < 6; ++i)
        f.transformValues[i] = qFromLittleEndian<float>(notes + 496 + 4 * i);

    if (everything) {
        f.raw.resize(ObranoFile::PixelCount);
        qFromLittleEndian<quint16>(p.raw, ObranoFile::PixelCount, f.raw.data());
    }

    const char *fb = p.fields;
    auto i32 = [fb](int offset) { return qFromLittleEndian<qint32>(fb + offset); };
    auto f32 = [fb](int offset) { return qFromLittleEndian<float>(fb + offset); };
    f.showCenter = fb[0] != 0;
    f.showMin = fb[1] != 0;
    f.showMax = fb[2] != 0;
    f.showValue = true;
    f.colorIndex = KivCatalogue::peltraToPc(i32(4), 2);
    f.scaleMode = i32(8);
    if (f.scaleMode < 0 || f.scaleMode > 5)
        f.scaleMode = 0;
    f.scaleStateIndex = i32(16);
    if (f.scaleStateIndex < 0 || f.scaleStateIndex > 5)
        f.scaleStateIndex = 0;
    for (int i = 0; i < 28; ++i)
        f.scaleRects[i] = i32(20 + 4 * i);
    f.barSeekMax = finiteOr(f32(132), 0.0f);
    f.barSeekMin = finiteOr(f32(136), 0.0f);
    f.seekMax = finiteOr(f32(140), 0.0f);
    f.seekMin = finiteOr(f32(144), 0.0f);
    const int mode = i32(148);
    f.imageMode = mode == 5 ? 2 : (mode >= 0 && mode <= 3 ? mode : 0);
    // a damaged frame must not overflow QRect's edges
    f.pipRect = QRect(qBound(-100000, i32(152), 100000), qBound(-100000, i32(156), 100000),
                      qBound(-100000, i32(160), 100000), qBound(-100000, i32(164), 100000));
    const float distance = f32(168);
    f.fuseDistance = std::isfinite(distance) && distance >= 0.0f ? distance : ObranoFile::DefaultFuseDistance;
    const float fusion = f32(172);
    f.fusionValue = fusion >= 0.0f && fusion <= 1.0f ? fusion : ObranoFile::DefaultFusionValue;
    f.fileParams = {i32(176), i32(180)};
    f.fileScale = finiteOr(f32(184), 0.8f);

    const char *tools = end - ObranoLayout::ToolsFromEnd;
    for (int i = 0; i < 6; ++i) {
        const char *slot = tools + i * ObranoLayout::ToolSlotSize;
        ToolSlot &t = f.toolSlots[i];
        t.name = TextSlot::decode(slot, 12);
        for (int v = 0; v < 4; ++v)
            t.rect[v] = qFromLittleEndian<qint32>(slot + 12 + 4 * v);
        t.pairText = TextSlot::decode(slot + 28, 12);
    }
    f.qrText = TextSlot::decode(end - ObranoLayout::QrFromEnd, 1970);
    f.headerBytes = QByteArray(end - ObranoLayout::HeaderFromEnd, 88);
    f.emissivity = FormatRules::sanitizeEmissivity(qFromLittleEndian<float>(end - 62));
    f.shotTimeSeconds = qFromLittleEndian<qint64>(end - CameraModelTable::kBmpTail.shotTime.fromEnd);
    if (everything)
        f.storedPart = QByteArray(p.notes, ObranoFile::NotesBlockSize) + QByteArray(p.fields, ObranoFile::FieldsSize);
    *out = f;
    return true;
}

} // namespace

bool ObranoReader::decode(const QByteArray &bytes, ObranoFile *out, QString *errorMessage, DecodeParts parts)
{
    const int size = bytes.size();
    if (size < ObranoFile::TailSize)
        return fail(errorMessage, CameraFileError::damaged());
    // The size check covers every fixed offset of the parts.
    const char *end = bytes.constData() + size;
    ObranoParts p;
    p.visible = end - ObranoLayout::VisibleFromEnd;
    p.block = end - ObranoLayout::LengthFromEnd;
    p.notes = end - ObranoLayout::NotesFromEnd;
    p.raw = end - ObranoLayout::RawFromEnd;
    p.fields = end - ObranoLayout::FieldsFromEnd;
    return decodeParts(p, out, errorMessage, parts);
}

bool ObranoReader::read(const QString &path, ObranoFile *out, QString *errorMessage, DecodeParts parts)
{
    if (parts == DecodeParts::Measurements) {
        // The measurements lie in three parts of the tail: the two pictures
        // and the raw frame (two thirds of the file) are not read.
        FileRangeReader file(path, ObranoFile::TailSize);
        if (file.isOpen()) {
            const qint64 end = file.size();
            QByteArray buffer(BlockReadSize + NotesReadSize + ObranoLayout::FieldsFromEnd, Qt::Uninitialized);
            char *b = buffer.data();
            ObranoParts p;
            p.block = b;
            p.notes = b + BlockReadSize;
            p.fields = b + BlockReadSize + NotesReadSize;
            if (!file.read(end - ObranoLayout::FieldsFromEnd, ObranoLayout::FieldsFromEnd, b + BlockReadSize + NotesReadSize))
                return fail(errorMessage, CameraFileError::cannotRead());
            // a file of another model is refused before its frame is read
            if (KivCatalogue::typeForName(TextSlot::decode(p.fields + ObranoLayout::FieldsFromEnd - ObranoLayout::ObranoNameSlot.fromEnd, ObranoLayout::ObranoNameSlot.size))
                != KivHarnok)
                return fail(errorMessage, TrailerProbe::noModelMessage(p.fields + ObranoLayout::FieldsFromEnd, ObranoLayout::FieldsFromEnd));
            if (!file.read(end - ObranoLayout::LengthFromEnd, BlockReadSize, b)
                || !file.read(end - ObranoLayout::NotesFromEnd, NotesReadSize, b + BlockReadSize))
                return fail(errorMessage, CameraFileError::cannotRead());
            return decodeParts(p, out, errorMessage, parts);
        }
    }
    QByteArray bytes;
    if (!FormatRules::readWholeFile(path, &bytes, errorMessage))
        return false;
    return decode(bytes, out, errorMessage, parts);
}
