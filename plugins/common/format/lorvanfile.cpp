/*
 * Reads and writes photos made of a display JPEG, a JSON text, a parameter block, the
 * temperatures, a gray image, a visible RGB picture and a tail, in that order. The first two vary
 * in length, so decoding measures from the end of the file, with the other sizes fixed by the
 * catalogue entry of DevType. Reading only the measurements fetches byte ranges; otherwise the
 * whole file goes to decode. Both ways check the sizes and the model name, fill a LorvanParts and
 * let decodeParts build the result. encode writes the same layout back.
 */
#include "lorvanfile.h"

#include "atomicfilewriter.h"
#include "bytewriter.h"
#include "camerafileerror.h"
#include "endianarray.h"
#include "filerangereader.h"
#include "formatrules.h"
#include "frameextremes.h"
#include "kivcatalogue.h"
#include "radiometricjpeg.h"
#include "textslot.h"
#include "trailerprobe.h"

#include <QJsonDocument>
#include <QtEndian>

#include <cstring>
#include <limits>

namespace {

using camerafile::fail;

// The tail and the JSON length behind it.
constexpr int LorvanTailFromEnd = LorvanFile::TailSize + 4;
constexpr CameraModelTable::EndSlot LorvanName = CameraModelTable::kJsonTail.modelName;

} // namespace

// The file numbers the modes differently: bytes 1, 2, 3 become modes 2, 3, 1. Any other byte reads
// as mode 0.
int LorvanFile::imageModeFromByte(int byte)
{
    switch (byte) {
    case 1: return 2;
    case 2: return 3;
    case 3: return 1;
    default: return 0;
    }
}

// The inverse of imageModeFromByte for modes 0 to 3: mode 1 goes out as byte 3, which reads back
// as 1. The two switches must be changed together.
int LorvanFile::imageModeToByte(int mode)
{
    switch (mode) {
    case 1: return 3;
    case 2: return 1;
    case 3: return 2;
    default: return 0;
    }
}

QSize LorvanFile::irSize()
{
    return KivCatalogue::irSize(DevType);
}

QSize LorvanFile::visibleSize()
{
    return KivCatalogue::visibleSize(DevType);
}

QImage LorvanFile::visibleImage() const
{
    const QSize vs = visibleSize();
    // The visible picture is filled only when everything is decoded; after a partial decode the
    // size does not match and the image is null.
    if (visibleRgb.size() != vs.width() * vs.height() * 3)
        return QImage();
    // The row length is given because the pixels are packed at 3 bytes each, while QImage would
    // otherwise assume rows padded to four bytes.
    QImage image(reinterpret_cast<const uchar *>(visibleRgb.constData()), vs.width(), vs.height(),
                 vs.width() * 3, QImage::Format_RGB888);
    // The image above only points into visibleRgb; the copy owns its pixels and may outlive this
    // object.
    return image.copy();
}

void LorvanFile::computeExtremes()
{
    const QSize ir = irSize();
    const int w = ir.width(), h = ir.height();
    // A shorter or empty temperature vector is scanned only as far as it goes.
    const int n = qMin(temperatures.size(), w * h);
    // -100 and 10000 without a number
    const FrameExtremes e = FrameExtremes::of(temperatures.constData(), n);
    const float maxT = e.found() ? e.maxTemp : -100.0f;
    const float minT = e.found() ? e.minTemp : 10000.0f;
    // An index becomes a pixel by remainder and quotient: with w = 256, index 600 is (88, 2), as 2
    // * 256 + 88 = 600.
    const QPoint maxP = e.found() ? QPoint(e.maxAt % w, e.maxAt / w) : QPoint();
    const QPoint minP = e.found() ? QPoint(e.minAt % w, e.minAt / w) : QPoint();
    const int centre = (h / 2) * w + w / 2;
    maxTemp = maxT;
    minTemp = minT;
    maxPos = maxP;
    minPos = minP;
    // The centre is 0 when the vector ends before it, while centerPos is set regardless.
    centerTemp = centre < n ? temperatures[centre] : 0.0f;
    centerPos = QPoint(w / 2, h / 2);
}

// Overwrites the first row with the second, then the last byte of each row but the bottom one with
// the byte to its left. With rowBytes 4 and three rows, bytes 3 and 7 take the values of bytes 2
// and 6. Fewer than two rows, or rows under two bytes, have no neighbour to copy from and are left
// alone.
void LorvanFile::repairGrayEdges(QByteArray *gray, int rowBytes)
{
    if (!gray || rowBytes < 2 || gray->size() < 2 * rowBytes)
        return;
    char *g = gray->data();
    std::memcpy(g, g + rowBytes, size_t(rowBytes));
    const int rows = gray->size() / rowBytes;
    for (int r = 0; r + 1 < rows; ++r)
        g[r * rowBytes + rowBytes - 1] = g[r * rowBytes + rowBytes - 2];
}

bool LorvanFile::decode(const QByteArray &bytes, LorvanFile *out, QString *errorMessage)
{
    return decode(bytes, out, errorMessage, DecodeParts::Everything);
}

namespace {

// Where the parts of a Lorvan file lie in memory, read where the whole file
// lies or each read on its own.
struct LorvanParts
{
    // The pointers own nothing: the buffers behind them must live until decodeParts returns.
    const char *json = nullptr;     // length bytes
    quint32 length = 0;
    const char *block = nullptr;    // the parameter block
    QVector<float> temperatures;    // N, already in native order
    const char *gray = nullptr;     // 4N bytes (Everything only)
    const char *visible = nullptr;  // 3V bytes (Everything only)
    const char *end = nullptr;      // the end of the file: the tail is the 72 bytes before it
};

// Checks no bounds, so the caller must have verified the sizes and the JSON length first. The
// result is built in a local and assigned at the end; the temperatures are moved out of p.
void decodeParts(LorvanParts &p, LorvanFile *out, const QString &name, qint64 n, qint64 v, DecodeParts parts)
{
    LorvanFile f;
    f.deviceName = name;
    if (p.length > 0) {
        // The raw text is kept even when it does not parse to an object, because encode writes
        // jsonText and not the parsed json.
        f.jsonText = QByteArray(p.json, int(p.length));
        const QJsonDocument doc = QJsonDocument::fromJson(f.jsonText);
        f.jsonParsed = doc.isObject();
        if (f.jsonParsed)
            f.json = doc.object();
    }
    const char *block = p.block;
    // The 256 two-byte entries fill bytes 0 to 511, so the unit follows at 512. The extremes that
    // encode writes from byte 520 on are not read here; computeExtremes takes them from the frame.
    for (int i = 0; i < 256; ++i)
        f.palette[i] = qFromLittleEndian<quint16>(block + 2 * i);
    f.unit = qFromLittleEndian<qint16>(block + 512);
    f.imageMode = LorvanFile::imageModeFromByte(quint8(block[514]));
    f.colorIndex = KivCatalogue::quillonToPc(quint8(block[515]));
    f.emissivity = FormatRules::sanitizeEmissivity(qFromLittleEndian<float>(block + 516));
    f.temperatures = std::move(p.temperatures);
    if (parts == DecodeParts::Everything) {
        f.gray = QByteArray(p.gray, int(4 * n));
        f.visibleRgb = QByteArray(p.visible, int(3 * v));
    }
    const char *end = p.end;
    const char *tail = end - LorvanTailFromEnd;
    // The gap between the second text, which ends at 24, and the third at 32 holds the eight-byte
    // shot time.
    f.tailTexts = {QByteArray(tail, 12), QByteArray(tail + 12, 12), QByteArray(tail + 32, 12)};
    f.shotTimeMs = qFromLittleEndian<qint64>(end - CameraModelTable::kJsonTail.shotTime.fromEnd);
    f.alignLeftOffset = qFromLittleEndian<qint32>(end - 16);
    f.alignTopOffset = qFromLittleEndian<qint32>(end - 12);
    f.flags = qFromLittleEndian<quint32>(end - 8);
    // Fields carries no temperatures, so the extremes keep their initial values.
    if (parts != DecodeParts::Fields)
        f.computeExtremes();
    *out = f;
}

} // namespace

bool LorvanFile::decode(const QByteArray &bytes, LorvanFile *out, QString *errorMessage, DecodeParts parts)
{
    const QSize ir = irSize(), vs = visibleSize();
    const qint64 n = qint64(ir.width()) * ir.height();
    const qint64 v = qint64(vs.width()) * vs.height();
    const qint64 size = bytes.size();
    // Per infrared pixel 8 bytes count: 4 for the temperature and 4 for the gray image. What
    // remains is the display JPEG plus the JSON text. A negative result must be refused before
    // anything is read relative to the end.
    const qint64 room = size - FixedSize - 8 * n - 3 * v; // bytes in front of the block
    if (room < 0)
        return fail(errorMessage, CameraFileError::damaged());
    const char *data = bytes.constData();
    const char *end = data + size;
    const quint32 length = qFromLittleEndian<quint32>(end - 4);
    // A longer JSON text would start before the data. With 1,000 bytes of room and a length of
    // 200, the JSON starts at 800 and the JPEG fills the bytes before it. The comparison is in 64
    // bits, so a huge stored length cannot turn negative.
    if (qint64(length) > room)
        return fail(errorMessage, CameraFileError::damaged());
    const QString name = TextSlot::decode(end - LorvanName.fromEnd, LorvanName.size);
    if (KivCatalogue::typeForName(name) != DevType)
        return fail(errorMessage, TrailerProbe::noModelMessage(end, size));

    LorvanParts p;
    p.block = data + room;
    p.json = p.block - length;
    p.length = length;
    const char *frame = p.block + ParamBlockSize;
    if (parts != DecodeParts::Fields) {
        p.temperatures = EndianArray::uninitialisedFloats(int(n));
        EndianArray::fromLittleEndian32(frame, int(n), 4, p.temperatures.data());
    }
    p.gray = frame + 4 * n;
    p.visible = frame + 8 * n;
    p.end = end;
    decodeParts(p, out, name, n, v, parts);
    return true;
}

// Judges a file by what follows the end of its JPEG, since a file cut short has lost the tail that
// names the model. Either the start of a JSON object or a plausible parameter block counts as a
// sign.
bool LorvanFile::looksLikeCutFile(QIODevice &file)
{
    const QByteArray bytes = RadiometricJpeg::wholeFile(file);
    const int end = RadiometricJpeg::pictureEnd(bytes);
    if (end < 0)
        return false;
    const char *values = bytes.constData() + end;
    const qint64 rest = bytes.size() - end;
    // An object's text begins with a quoted key or closes at once.
    if (rest >= 2 && values[0] == '{' && (values[1] == '"' || values[1] == '}'))
        return true;
    const QSize ir = irSize(), vs = visibleSize();
    const qint64 whole = FixedSize + 8 * qint64(ir.width()) * ir.height() + 3 * qint64(vs.width()) * vs.height();
    // Without a JSON text the parameter block follows the picture directly. Less than one block
    // cannot be judged, and a rest of full length is not cut.
    if (rest < ParamBlockSize || rest >= whole)
        return false;
    const qint16 unit = qFromLittleEndian<qint16>(values + 512);
    const quint32 bits = qFromLittleEndian<quint32>(values + 516);
    float emissivity;
    std::memcpy(&emissivity, &bits, sizeof emissivity);
    // A NaN emissivity fails both comparisons and so counts as no sign.
    return unit >= 0 && unit <= 2 && emissivity > 0.0f && emissivity <= 1.0f;
}

bool LorvanFile::read(const QString &path, LorvanFile *out, QString *errorMessage)
{
    return read(path, out, errorMessage, DecodeParts::Everything);
}

bool LorvanFile::read(const QString &path, LorvanFile *out, QString *errorMessage, DecodeParts parts)
{
    const QSize ir = irSize(), vs = visibleSize();
    const qint64 n = qint64(ir.width()) * ir.height();
    const qint64 v = qint64(vs.width()) * vs.height();
    if (parts == DecodeParts::Measurements) {
        // The measurements are the JSON text, the parameter block, the frame
        // and the tail: the gray image and the visible picture (three
        // quarters of the file) are not read, and the frame is read straight
        // into the temperatures.
        FileRangeReader file(path, FixedSize + 8 * n + 3 * v);
        // When the reader does not open, control falls through to the whole-file path below, which
        // supplies the error message.
        if (file.isOpen()) {
            const qint64 size = file.size();
            const qint64 room = size - FixedSize - 8 * n - 3 * v;
            // p.end points into this array, so it has to stay in scope until decodeParts has run.
            char tail[LorvanTailFromEnd];
            if (!file.read(size - LorvanTailFromEnd, LorvanTailFromEnd, tail))
                return fail(errorMessage, CameraFileError::cannotRead());
            const char *end = tail + LorvanTailFromEnd;
            const quint32 length = qFromLittleEndian<quint32>(end - 4);
            if (qint64(length) > room)
                return fail(errorMessage, CameraFileError::damaged());
            const QString name = TextSlot::decode(end - LorvanName.fromEnd, LorvanName.size);
            if (KivCatalogue::typeForName(name) != DevType)
                return fail(errorMessage, TrailerProbe::noModelMessage(end, LorvanTailFromEnd));
            QByteArray front;
            LorvanParts p;
            p.temperatures = EndianArray::uninitialisedFloats(int(n));
            float *temps = p.temperatures.data();
            // The JSON lies directly in front of the block, so one read fetches both: with room
            // 1,000 and length 200 it starts at 800, and the block begins at byte 200 of front.
            // The second read skips the block and takes the frame alone.
            if (!file.read(room - length, int(length) + ParamBlockSize, &front)
                || !file.read(room + ParamBlockSize, 4 * n, temps))
                return fail(errorMessage, CameraFileError::cannotRead());
#if Q_BYTE_ORDER != Q_LITTLE_ENDIAN
            // The frame was read as raw little-endian bytes; a big-endian host swaps each value in
            // place, as decodeParts expects native order.
            qFromLittleEndian<quint32>(temps, n, temps);
#endif
            p.json = front.constData();
            p.length = length;
            p.block = front.constData() + length;
            p.end = end;
            decodeParts(p, out, name, n, v, parts);
            return true;
        }
    }
    QByteArray bytes;
    if (!FormatRules::readWholeFile(path, &bytes, errorMessage))
        return false;
    return decode(bytes, out, errorMessage, parts);
}

QByteArray LorvanFile::encode(const LorvanFile &file, const QByteArray &displayJpeg)
{
    const QSize ir = irSize(), vs = visibleSize();
    const int n = ir.width() * ir.height();
    const int v = vs.width() * vs.height();
    // The parts must have their full size, or an empty array is returned. A file decoded without
    // its gray image and visible picture therefore cannot be encoded.
    if (file.temperatures.size() != n || file.gray.size() != 4 * n || file.visibleRgb.size() != 3 * v)
        return QByteArray();
    ByteWriter w(displayJpeg.size() + file.jsonText.size() + FixedSize + 8 * n + 3 * v);
    w.writeBytes(displayJpeg);
    w.writeBytes(file.jsonText);
    for (quint16 c : file.palette)
        w.writeLeU16(c);
    w.writeLeU16(quint16(file.unit));
    w.writeU8(quint8(imageModeToByte(file.imageMode)));
    w.writeU8(quint8(KivCatalogue::quillonToDev(file.colorIndex)));
    w.writeLeF32(file.emissivity);
    w.writeLeF32(file.maxTemp);
    w.writeLeF32(file.minTemp);
    w.writeLeF32(file.centerTemp);
    // Positions go out as minimum, maximum, centre, although the temperatures above go maximum
    // first. Coordinates are stored doubled: pixel (10, 20) becomes 20, 40.
    for (const QPoint &p : {file.minPos, file.maxPos, file.centerPos}) {
        w.writeLeU16(quint16(2 * p.x()));
        w.writeLeU16(quint16(2 * p.y()));
    }
    for (float t : file.temperatures)
        w.writeLeF32(t);
    w.writeBytes(file.gray);
    w.writeBytes(file.visibleRgb);
    auto text12 = [&w](const QByteArray &b) {
        // Each text takes exactly 12 bytes, so the fields behind it keep their offsets: 5 bytes
        // gain 7 zeros, 15 are cut to 12.
        QByteArray t = b.left(12);
        t.append(QByteArray(12 - t.size(), '\0'));
        w.writeBytes(t);
    };
    text12(file.tailTexts[0]);
    text12(file.tailTexts[1]);
    // int64 little-endian: low word first
    w.writeLeI32(qint32(quint32(quint64(file.shotTimeMs) & 0xFFFFFFFFu)));
    w.writeLeI32(qint32(quint32(quint64(file.shotTimeMs) >> 32)));
    text12(file.tailTexts[2]);
    // A file without a name gets the catalogue's, since decode refuses a name that does not map to
    // DevType.
    const QString name = file.deviceName.isEmpty() ? KivCatalogue::fileName(DevType) : file.deviceName;
    w.writeText(name, 12, 12);
    w.writeLeI32(file.alignLeftOffset);
    w.writeLeI32(file.alignTopOffset);
    w.writeLeI32(qint32(file.flags));
    // The length must come last, because decode reads it from the final four bytes to find where
    // the JSON starts.
    w.writeLeI32(file.jsonText.size());
    return w.data();
}

bool LorvanFile::write(const QString &path, const LorvanFile &file, const QByteArray &displayJpeg,
                       QString *errorMessage)
{
    if (!camerafile::hasPicture(displayJpeg, errorMessage))
        return false;
    const QByteArray bytes = encode(file, displayJpeg);
    // An empty result means that a part had the wrong size; nothing has been written to path by
    // then.
    if (bytes.isEmpty())
        return fail(errorMessage, CameraFileError::cannotWrite());
    if (!AtomicFileWriter::writeWhole(path, bytes))
        return fail(errorMessage, CameraFileError::cannotWrite());
    return true;
}
