#include "lorvanfile.h"

#include "atomicfilewriter.h"
#include "bytewriter.h"
#include "camerafileerror.h"
#include "formatrules.h"
#include "kivcatalogue.h"
#include "textslot.h"

#include <QJsonDocument>
#include <QtEndian>

#include <cstring>

namespace {

bool fail(QString *errorMessage, const QString &message)
{
    if (errorMessage)
        *errorMessage = message;
    return false;
}

} // namespace

int LorvanFile::imageModeFromByte(int byte)
{
    switch (byte) {
    case 1: return 2;
    case 2: return 3;
    case 3: return 1;
    default: return 0;
    }
}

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
    if (visibleRgb.size() != vs.width() * vs.height() * 3)
        return QImage();
    QImage image(reinterpret_cast<const uchar *>(visibleRgb.constData()), vs.width(), vs.height(),
                 vs.width() * 3, QImage::Format_RGB888);
    return image.copy();
}

void LorvanFile::computeExtremes()
{
    const QSize ir = irSize();
    const int w = ir.width(), h = ir.height();
    float maxT = -100.0f, minT = 10000.0f;
    QPoint maxP, minP;
    const int n = qMin(temperatures.size(), w * h);
    int maxAt = -1, minAt = -1;
    for (int i = 0; i < n; ++i) {
        const float t = temperatures[i];
        if (t > maxT) {
            maxT = t;
            maxAt = i;
        }
        if (t < minT) {
            minT = t;
            minAt = i;
        }
    }
    if (maxAt >= 0)
        maxP = QPoint(maxAt % w, maxAt / w);
    if (minAt >= 0)
        minP = QPoint(minAt % w, minAt / w);
    const int centre = (h / 2) * w + w / 2;
    maxTemp = maxT;
    minTemp = minT;
    maxPos = maxP;
    minPos = minP;
    centerTemp = centre < n ? temperatures[centre] : 0.0f;
    centerPos = QPoint(w / 2, h / 2);
}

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

bool LorvanFile::decode(const QByteArray &bytes, LorvanFile *out, QString *errorMessage, DecodeParts parts)
{
    const QSize ir = irSize(), vs = visibleSize();
    const qint64 n = qint64(ir.width()) * ir.height();
    const qint64 v = qint64(vs.width()) * vs.height();
    const qint64 size = bytes.size();
    const qint64 room = size - FixedSize - 8 * n - 3 * v; // bytes in front of the block
    if (room < 0)
        return fail(errorMessage, CameraFileError::damaged());
    const char *data = bytes.constData();
    const char *end = data + size;
    const quint32 length = qFromLittleEndian<quint32>(end - 4);
    if (qint64(length) > room)
        return fail(errorMessage, CameraFileError::damaged());
    const QString name = TextSlot::decode(end - 28, 12);
    if (KivCatalogue::typeForName(name) != DevType)
        return fail(errorMessage, CameraFileError::unknownModel());

    LorvanFile f;
    f.deviceName = name;
    const char *block = data + room;
    if (length > 0) {
        f.jsonText = QByteArray(block - length, int(length));
        const QJsonDocument doc = QJsonDocument::fromJson(f.jsonText);
        f.jsonParsed = doc.isObject();
        if (f.jsonParsed)
            f.json = doc.object();
    }
    for (int i = 0; i < 256; ++i)
        f.palette[i] = qFromLittleEndian<quint16>(block + 2 * i);
    f.unit = qFromLittleEndian<qint16>(block + 512);
    f.imageMode = imageModeFromByte(quint8(block[514]));
    f.colorIndex = KivCatalogue::quillonToPc(quint8(block[515]));
    f.emissivity = FormatRules::sanitizeEmissivity(qFromLittleEndian<float>(block + 516));
    const char *frame = block + ParamBlockSize;
    f.temperatures.resize(int(n));
    qFromLittleEndian<quint32>(frame, n, f.temperatures.data());
    if (parts == DecodeParts::Everything) {
        f.gray = QByteArray(frame + 4 * n, int(4 * n));
        f.visibleRgb = QByteArray(frame + 8 * n, int(3 * v));
    }
    const char *tail = end - 72;
    f.tailTexts = {QByteArray(tail, 12), QByteArray(tail + 12, 12), QByteArray(tail + 32, 12)};
    f.shotTimeMs = qFromLittleEndian<qint64>(tail + 24);
    f.alignLeftOffset = qFromLittleEndian<qint32>(end - 16);
    f.alignTopOffset = qFromLittleEndian<qint32>(end - 12);
    f.flags = qFromLittleEndian<quint32>(end - 8);
    f.computeExtremes();
    *out = f;
    return true;
}

bool LorvanFile::read(const QString &path, LorvanFile *out, QString *errorMessage)
{
    QByteArray bytes;
    if (!FormatRules::readWholeFile(path, &bytes, errorMessage))
        return false;
    return decode(bytes, out, errorMessage);
}

QByteArray LorvanFile::encode(const LorvanFile &file, const QByteArray &displayJpeg)
{
    const QSize ir = irSize(), vs = visibleSize();
    const int n = ir.width() * ir.height();
    const int v = vs.width() * vs.height();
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
    for (const QPoint &p : {file.minPos, file.maxPos, file.centerPos}) {
        w.writeLeU16(quint16(2 * p.x()));
        w.writeLeU16(quint16(2 * p.y()));
    }
    for (float t : file.temperatures)
        w.writeLeF32(t);
    w.writeBytes(file.gray);
    w.writeBytes(file.visibleRgb);
    auto text12 = [&w](const QByteArray &b) {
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
    const QString name = file.deviceName.isEmpty() ? KivCatalogue::fileName(DevType) : file.deviceName;
    w.writeText(name, 12, 12);
    w.writeLeI32(file.alignLeftOffset);
    w.writeLeI32(file.alignTopOffset);
    w.writeLeI32(qint32(file.flags));
    w.writeLeI32(file.jsonText.size());
    return w.data();
}

bool LorvanFile::write(const QString &path, const LorvanFile &file, const QByteArray &displayJpeg,
                       QString *errorMessage)
{
    const QByteArray bytes = encode(file, displayJpeg);
    if (bytes.isEmpty())
        return fail(errorMessage, CameraFileError::cannotWrite());
    if (!AtomicFileWriter::writeWhole(path, bytes))
        return fail(errorMessage, CameraFileError::cannotWrite());
    return true;
}
