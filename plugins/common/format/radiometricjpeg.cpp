#include "radiometricjpeg.h"

#include "bytereader.h"
#include "bytewriter.h"
#include "camerafileerror.h"
#include "endianarray.h"
#include "jpegrgbdecoder.h"

#include <QBuffer>
#include <QImageReader>
#include <QImageWriter>
#include <QIODevice>
#include <QtEndian>

#include <cstring>

namespace {

bool readAt(QIODevice &file, qint64 pos, qint64 size, QByteArray *out)
{
    if (pos < 0 || size < 0 || pos + size > file.size() || !file.seek(pos))
        return false;
    *out = file.read(size);
    return out->size() == size;
}

// The checks and the decoding of readBody and decodeBody. fetch(pos, size,
// out) gives size bytes at pos of a file of fileSize bytes, or false when
// they cannot be had.
template <typename Fetch>
bool parseBody(qint64 fileSize, Fetch fetch, int width, int height, const TrailerLayout &layout,
               DecodeParts parts, RadiometricJpeg::Body *out, QString *errorMessage)
{
    auto fail = [errorMessage](const QString &message) {
        if (errorMessage)
            *errorMessage = message;
        return false;
    };
    if (width <= 0 || height <= 0 || width > 8192 || height > 8192)
        return fail(CameraFileError::damaged());
    const int n = width * height;
    if (fileSize < RadiometricJpeg::minimumSize(n, layout))
        return fail(CameraFileError::damaged());

    const qint64 pixelStart = fileSize - layout.size() - qint64(n) * 8;
    QByteArray bytes;
    if (!fetch(pixelStart - 4, 4 + qint64(n) * 8, &bytes))
        return fail(CameraFileError::cannotRead());

    // The length copy and every pixel record in one pass over the bytes.
    const uchar *p = reinterpret_cast<const uchar *>(bytes.constData());
    const qint32 length = qFromBigEndian<qint32>(p);
    p += 4;
    RadiometricJpeg::Body body;
    body.temperatures = EndianArray::uninitialisedFloats(n);
    float *temps = body.temperatures.data();
    if (parts == DecodeParts::Everything) {
        body.raw.resize(n);
        quint16 *raw = body.raw.data();
        for (int i = 0; i < n; ++i, p += 8) {
            const quint32 bits = qFromBigEndian<quint32>(p);
            std::memcpy(temps + i, &bits, sizeof bits);
            raw[i] = qFromBigEndian<quint16>(p + 6); // the low 16 bits of the BE int32
        }
    } else {
        body.frameExtremes = EndianArray::fromBigEndian32WithExtremes(p, n, 8, temps);
    }

    // The picture's own length field must repeat the copy and the picture
    // must lie inside the file: a file that disagrees with itself (a byte
    // inserted or lost, a frame size other than the model's) is damaged.
    const qint64 room = pixelStart - 8; // bytes in front of the length field
    QByteArray field;
    if (length == 0) {
        if (!fetch(pixelStart - 8, 4, &field))
            return fail(CameraFileError::damaged());
        const quint32 stored = qFromBigEndian<quint32>(field.constData());
        if (stored != RadiometricJpeg::NoPicture && stored != 0)
            return fail(CameraFileError::damaged());
    } else {
        if (length < 0 || qint64(length) > room)
            return fail(CameraFileError::damaged());
        if (!fetch(pixelStart - 8 - length, 4, &field))
            return fail(CameraFileError::damaged());
        if (qFromBigEndian<quint32>(field.constData()) != quint32(length))
            return fail(CameraFileError::damaged());
        if (length > RadiometricJpeg::MaxVisibleBytes) {
            // far larger than any camera writes: treated as missing, never
            // read into memory
            body.visibleConsistent = false;
        } else if (parts == DecodeParts::Everything) {
            if (!fetch(pixelStart - 4 - length, length, &body.visibleJpeg))
                return fail(CameraFileError::cannotRead());
            // a real copy: the bytes fetched may only be borrowed
            body.visibleJpeg.detach();
        }
    }
    *out = body;
    return true;
}

} // namespace

bool RadiometricJpeg::readBody(QIODevice &file, int width, int height, const TrailerLayout &layout,
                               Body *out, QString *errorMessage)
{
    return readBody(file, width, height, layout, out, errorMessage, DecodeParts::Everything);
}

// The bytes of a device that holds them all in memory (a buffer), so that
// they are read where they lie instead of copied; null for any other device.
static const QByteArray *bytesInMemory(QIODevice &file)
{
    auto *buffer = qobject_cast<QBuffer *>(&file);
    return buffer && buffer->isReadable() ? &buffer->data() : nullptr;
}

bool RadiometricJpeg::readBody(QIODevice &file, int width, int height, const TrailerLayout &layout,
                               Body *out, QString *errorMessage, DecodeParts parts)
{
    if (const QByteArray *bytes = bytesInMemory(file))
        return decodeBody(*bytes, width, height, layout, out, errorMessage, parts);
    const auto fetch = [&file](qint64 pos, qint64 size, QByteArray *bytes) {
        return readAt(file, pos, size, bytes);
    };
    return parseBody(file.size(), fetch, width, height, layout, parts, out, errorMessage);
}

bool RadiometricJpeg::decodeBody(const QByteArray &file, int width, int height, const TrailerLayout &layout,
                                 Body *out, QString *errorMessage, DecodeParts parts)
{
    const auto fetch = [&file](qint64 pos, qint64 size, QByteArray *bytes) {
        if (pos < 0 || size < 0 || pos + size > file.size())
            return false;
        *bytes = QByteArray::fromRawData(file.constData() + pos, int(size));
        return true;
    };
    return parseBody(file.size(), fetch, width, height, layout, parts, out, errorMessage);
}

QImage RadiometricJpeg::decodeVisible(const QByteArray &jpeg)
{
    if (jpeg.isEmpty() || jpeg.size() > MaxVisibleBytes)
        return QImage();
    QImage image;
    if (JpegRgbDecoder::decode(jpeg, MaxVisibleSide, &image))
        return image;
    // what libjpeg cannot turn into RGB itself (a CMYK picture) goes the
    // long way, under the same size limit
    QBuffer buffer;
    buffer.setData(jpeg);
    if (!buffer.open(QIODevice::ReadOnly))
        return QImage();
    QImageReader reader(&buffer, "JPEG");
    const QSize size = reader.size();
    if (!size.isValid() || size.width() > MaxVisibleSide || size.height() > MaxVisibleSide)
        return QImage();
    if (!reader.read(&image))
        return QImage();
    return image.convertToFormat(QImage::Format_RGB888);
}

bool RadiometricJpeg::looksLikeCutCameraFile(QIODevice &file)
{
    constexpr qint64 MaxScan = 64 * 1024 * 1024;
    const qint64 size = file.size();
    if (size < 4 || size > MaxScan || !file.seek(0))
        return false;
    const QByteArray *inMemory = bytesInMemory(file);
    const QByteArray bytes = inMemory ? *inMemory : file.read(size);
    const int n = bytes.size();
    if (n >= 72) {
        // a model slot holding a proper text names a model, only not one
        // of ours: that file is foreign, not cut
        const QByteArray slot = bytes.mid(n - 72, 10);
        const int nul = slot.indexOf('\0');
        const QByteArray text = nul < 0 ? slot : slot.left(nul);
        bool printable = !text.isEmpty();
        for (char c : text)
            printable = printable && uchar(c) >= 0x20 && uchar(c) < 0x7F;
        const bool padded = nul < 0 || slot.mid(nul).count('\0') == slot.size() - nul;
        if (printable && padded)
            return false;
    }
    const uchar *p = reinterpret_cast<const uchar *>(bytes.constData());
    if (n < 4 || p[0] != 0xFF || p[1] != 0xD8)
        return false;
    // Walk the JPEG's segments to its end-of-image marker.
    int pos = 2;
    while (pos + 1 < n) {
        if (p[pos] != 0xFF)
            return false;
        while (pos < n && p[pos] == 0xFF)
            ++pos;
        if (pos >= n)
            return false;
        const uchar marker = p[pos++];
        if (marker == 0xD9) // end of image
            return n - pos >= 8; // a camera file goes on with at least the two lengths
        if (marker == 0x01 || (marker >= 0xD0 && marker <= 0xD7))
            continue;
        if (pos + 2 > n)
            return false;
        const int length = (p[pos] << 8) | p[pos + 1];
        if (length < 2)
            return false;
        pos += length;
        if (marker == 0xDA) {
            // entropy-coded data runs to the next marker other than a
            // stuffed zero or a restart
            while (pos + 1 < n
                   && !(p[pos] == 0xFF && p[pos + 1] != 0x00 && !(p[pos + 1] >= 0xD0 && p[pos + 1] <= 0xD7)))
                ++pos;
        }
    }
    return false;
}

QByteArray RadiometricJpeg::encodeJpeg(const QImage &image)
{
    if (image.isNull())
        return QByteArray();
    QByteArray bytes;
    QBuffer buffer(&bytes);
    if (!buffer.open(QIODevice::WriteOnly))
        return QByteArray();
    QImageWriter writer(&buffer, "JPEG");
    writer.setQuality(100);
    if (!writer.write(image))
        return QByteArray();
    buffer.close();
    return bytes;
}

QByteArray RadiometricJpeg::encodeBody(const QByteArray &visibleJpeg, const float *temperatures,
                                       const quint16 *raw, int pixelCount)
{
    ByteWriter w(visibleJpeg.size() + 8 + pixelCount * 8);
    if (visibleJpeg.isNull()) {
        w.writeBeU32(NoPicture);
        w.writeBeI32(0);
    } else {
        w.writeBeU32(static_cast<quint32>(visibleJpeg.size()));
        w.writeBytes(visibleJpeg);
        w.writeBeI32(visibleJpeg.size());
    }
    for (int i = 0; i < pixelCount; ++i) {
        w.writeBeF32(temperatures[i]);
        w.writeBeU32(raw[i]);
    }
    return w.data();
}
