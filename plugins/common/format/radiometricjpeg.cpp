#include "radiometricjpeg.h"

#include "bytereader.h"
#include "bytewriter.h"
#include "camerafileerror.h"

#include <QBuffer>
#include <QImageReader>
#include <QImageWriter>
#include <QIODevice>
#include <QtEndian>

namespace {

bool readAt(QIODevice &file, qint64 pos, qint64 size, QByteArray *out)
{
    if (pos < 0 || size < 0 || pos + size > file.size() || !file.seek(pos))
        return false;
    *out = file.read(size);
    return out->size() == size;
}

} // namespace

bool RadiometricJpeg::readBody(QIODevice &file, int width, int height, const TrailerLayout &layout,
                               Body *out, QString *errorMessage)
{
    auto fail = [errorMessage](const QString &message) {
        if (errorMessage)
            *errorMessage = message;
        return false;
    };
    if (width <= 0 || height <= 0 || width > 8192 || height > 8192)
        return fail(CameraFileError::damaged());
    const int n = width * height;
    const qint64 fileSize = file.size();
    if (fileSize < minimumSize(n, layout))
        return fail(CameraFileError::damaged());

    const qint64 pixelStart = fileSize - layout.size() - qint64(n) * 8;
    QByteArray bytes;
    if (!readAt(file, pixelStart - 4, 4 + qint64(n) * 8, &bytes))
        return fail(CameraFileError::cannotRead());

    // the whole region is checked once; the per-pixel loop then decodes in place
    if (bytes.size() < 4 + qint64(n) * 8)
        return fail(CameraFileError::cannotRead());
    Body body;
    const char *p = bytes.constData();
    const qint32 length = qFromBigEndian<qint32>(p);
    p += 4;
    body.temperatures.resize(n);
    body.raw.resize(n);
    float *temps = body.temperatures.data();
    quint16 *raw = body.raw.data();
    for (int i = 0; i < n; ++i, p += 8) {
        temps[i] = qFromBigEndian<float>(p);
        raw[i] = static_cast<quint16>(qFromBigEndian<quint32>(p + 4) & 0xFFFF);
    }

    // The picture's own length field must repeat the copy, and the picture
    // must lie inside the file; otherwise it is treated as missing.
    const qint64 room = pixelStart - 8; // bytes in front of the length field
    QByteArray field;
    if (length == 0) {
        if (readAt(file, pixelStart - 8, 4, &field)) {
            quint32 stored = 0;
            ByteReader(field).readBeU32(&stored);
            body.visibleConsistent = stored == NoPicture || stored == 0;
        } else {
            body.visibleConsistent = false;
        }
    } else if (length < 0 || qint64(length) > room) {
        body.visibleConsistent = false;
    } else {
        QByteArray picture;
        if (readAt(file, pixelStart - 8 - length, 4 + qint64(length), &picture)) {
            ByteReader r(picture);
            quint32 stored = 0;
            r.readBeU32(&stored);
            if (stored == quint32(length))
                r.readBytes(length, &body.visibleJpeg);
            else
                body.visibleConsistent = false;
        } else {
            body.visibleConsistent = false;
        }
    }
    *out = body;
    return true;
}

QImage RadiometricJpeg::decodeVisible(const QByteArray &jpeg)
{
    if (jpeg.isEmpty())
        return QImage();
    QBuffer buffer;
    buffer.setData(jpeg);
    if (!buffer.open(QIODevice::ReadOnly))
        return QImage();
    QImageReader reader(&buffer, "JPEG");
    const QSize size = reader.size();
    if (!size.isValid() || qint64(size.width()) * size.height() > MaxVisiblePixels)
        return QImage();
    QImage image;
    if (!reader.read(&image))
        return QImage();
    return image.convertToFormat(QImage::Format_RGB888);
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
