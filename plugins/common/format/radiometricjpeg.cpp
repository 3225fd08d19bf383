#include "radiometricjpeg.h"

#include "pictureops.h"
#include "bytereader.h"
#include "cameramodeltable.h"
#include "bytewriter.h"
#include "camerafileerror.h"
#include "endianarray.h"
#include "jpegrgbdecoder.h"
#include "memorydevice.h"
#include "textslot.h"

#include <QBuffer>
#include <QImageReader>
#include <QImageWriter>
#include <QIODevice>
#include <QtEndian>

#include <cstring>

namespace {

// size bytes at pos of a device, read into holder; null when they cannot
// be had.
const char *readAt(QIODevice &file, qint64 pos, qint64 size, QByteArray *holder)
{
    if (pos < 0 || size < 0 || pos + size > file.size() || !file.seek(pos))
        return nullptr;
    *holder = file.read(size);
    return holder->size() == size ? holder->constData() : nullptr;
}

// A vector of exactly n values for a caller that writes all of them: the
// vector itself when it already has n values and nobody else holds it (a
// body read again reuses its memory), otherwise new memory that is not
// cleared first.
template <typename T>
T *overwritable(QVector<T> &v, int n)
{
    if (v.size() != n || !v.isDetached()) {
        QTypedArrayData<T> *d = QTypedArrayData<T>::allocate(size_t(n));
        Q_CHECK_PTR(d);
        d->size = n;
        v = QVector<T>(QArrayDataPointerRef<T>{d});
    }
    return v.data();
}

// The checks and the decoding of readBody and decodeBody. fetch(pos, size,
// holder) points at size bytes at pos of a file of fileSize bytes (kept
// alive in holder where they had to be copied), or gives null when they
// cannot be had. out is written only once every check has passed.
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
    QByteArray pixelHolder;
    // the fields alone need only the length field in front of the records
    const qint64 recordBytes = parts == DecodeParts::Fields ? 0 : qint64(n) * 8;
    const char *pixels = fetch(pixelStart - 4, 4 + recordBytes, &pixelHolder);
    if (!pixels)
        return fail(CameraFileError::cannotRead());
    const qint32 length = qFromBigEndian<qint32>(pixels);
    pixels += 4;

    // The picture's own length field must repeat the copy and the picture
    // must lie inside the file: a file that disagrees with itself (a byte
    // inserted or lost, a frame size other than the model's) is damaged.
    const qint64 room = pixelStart - 8; // bytes in front of the length field
    QByteArray fieldHolder, pictureHolder;
    const char *picture = nullptr;
    bool consistent = true;
    if (length == 0) {
        const char *field = fetch(pixelStart - 8, 4, &fieldHolder);
        if (!field)
            return fail(CameraFileError::damaged());
        const quint32 stored = qFromBigEndian<quint32>(field);
        if (stored != RadiometricJpeg::NoPicture && stored != 0)
            return fail(CameraFileError::damaged());
    } else {
        if (length < 0 || qint64(length) > room)
            return fail(CameraFileError::damaged());
        const char *field = fetch(pixelStart - 8 - length, 4, &fieldHolder);
        if (!field)
            return fail(CameraFileError::damaged());
        if (qFromBigEndian<quint32>(field) != quint32(length))
            return fail(CameraFileError::damaged());
        if (length > RadiometricJpeg::MaxVisibleBytes) {
            // far larger than any camera writes: treated as missing, never
            // read into memory
            consistent = false;
        } else if (parts == DecodeParts::Everything) {
            picture = fetch(pixelStart - 4 - length, length, &pictureHolder);
            if (!picture)
                return fail(CameraFileError::cannotRead());
        }
    }

    // Everything is checked: the pixel records go to out in bulk, the
    // temperatures (the first word of each record) and the low 16 bits of
    // the raw values (the last two bytes of each record).
    out->visibleConsistent = consistent;
    if (parts == DecodeParts::Fields) {
        out->temperatures = QVector<float>();
        out->raw = QVector<quint16>();
        out->frameExtremes = EndianArray::Extremes();
        out->visibleJpeg = QByteArray();
        return true;
    }
    float *temps = overwritable(out->temperatures, n);
    if (parts == DecodeParts::Everything) {
        EndianArray::fromBigEndian32(pixels, n, 8, temps);
        EndianArray::fromBigEndian16(pixels + 6, n, 8, overwritable(out->raw, n));
        out->frameExtremes = EndianArray::Extremes();
        if (picture && pictureHolder.size() == length)
            out->visibleJpeg = pictureHolder; // read from a device: already a copy of its own
        else if (picture)
            out->visibleJpeg = QByteArray(picture, length); // a copy: the bytes may only be borrowed
        else
            out->visibleJpeg = QByteArray();
    } else {
        out->frameExtremes = EndianArray::fromBigEndian32WithExtremes(pixels, n, 8, temps);
        out->raw = QVector<quint16>();
        out->visibleJpeg = QByteArray();
    }
    return true;
}

} // namespace

bool RadiometricJpeg::readBody(QIODevice &file, int width, int height, const TrailerLayout &layout,
                               Body *out, QString *errorMessage)
{
    return readBody(file, width, height, layout, out, errorMessage, DecodeParts::Everything);
}

bool RadiometricJpeg::readBody(QIODevice &file, int width, int height, const TrailerLayout &layout,
                               Body *out, QString *errorMessage, DecodeParts parts)
{
    if (const QByteArray *bytes = bytesInMemory(file))
        return decodeBody(*bytes, width, height, layout, out, errorMessage, parts);
    const auto fetch = [&file](qint64 pos, qint64 size, QByteArray *holder) {
        return readAt(file, pos, size, holder);
    };
    return parseBody(file.size(), fetch, width, height, layout, parts, out, errorMessage);
}

bool RadiometricJpeg::decodeBody(const QByteArray &file, int width, int height, const TrailerLayout &layout,
                                 Body *out, QString *errorMessage, DecodeParts parts)
{
    const auto fetch = [&file](qint64 pos, qint64 size, QByteArray *) -> const char * {
        if (pos < 0 || size < 0 || pos + size > file.size())
            return nullptr;
        return file.constData() + pos;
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
    return PictureOps::converted(image, QImage::Format_RGB888);
}

int RadiometricJpeg::pictureEnd(const QByteArray &bytes, bool *cutShort)
{
    const int n = bytes.size();
    const uchar *p = reinterpret_cast<const uchar *>(bytes.constData());
    if (cutShort)
        *cutShort = false;
    if (n < 4 || p[0] != 0xFF || p[1] != 0xD8)
        return -1;
    const auto ranOut = [cutShort] {
        if (cutShort)
            *cutShort = true;
        return -1;
    };
    // Walk the JPEG's segments to its end-of-image marker.
    int pos = 2;
    while (pos + 1 < n) {
        if (p[pos] != 0xFF)
            return -1;
        while (pos < n && p[pos] == 0xFF)
            ++pos;
        if (pos >= n)
            return ranOut();
        const uchar marker = p[pos++];
        if (marker == 0xD9) // end of image
            return pos;
        if (marker == 0x01 || (marker >= 0xD0 && marker <= 0xD7))
            continue;
        if (pos + 2 > n)
            return ranOut();
        const int length = (p[pos] << 8) | p[pos + 1];
        if (length < 2)
            return -1;
        pos += length;
        if (marker == 0xDA) {
            // entropy-coded data runs to the next marker other than a
            // stuffed zero or a restart (found 0xFF by 0xFF; without one,
            // the walk ends at the last byte)
            while (pos + 1 < n) {
                const void *ff = std::memchr(p + pos, 0xFF, size_t(n - 1 - pos));
                if (!ff) {
                    pos = n - 1;
                    break;
                }
                pos = int(static_cast<const uchar *>(ff) - p);
                const uchar next = p[pos + 1];
                if (next != 0x00 && !(next >= 0xD0 && next <= 0xD7))
                    break;
                ++pos;
            }
        }
    }
    return ranOut();
}

QByteArray RadiometricJpeg::wholeFile(QIODevice &file)
{
    const qint64 size = file.size();
    if (size < 4 || size > MaxScanBytes || !file.seek(0))
        return QByteArray();
    const QByteArray *inMemory = bytesInMemory(file);
    return inMemory ? *inMemory : file.read(size);
}

bool RadiometricJpeg::cutInsidePicture(QIODevice &file)
{
    bool cutShort = false;
    return pictureEnd(wholeFile(file), &cutShort) < 0 && cutShort;
}

bool RadiometricJpeg::looksLikeCutCameraFile(QIODevice &file)
{
    const QByteArray bytes = wholeFile(file);
    const int n = bytes.size();
    constexpr CameraModelTable::EndSlot nameSlot = CameraModelTable::kTrailer.modelName;
    if (n >= nameSlot.fromEnd) {
        // a model slot holding a proper text names a model, only not one
        // of ours: that file is foreign, not cut
        if (TextSlot::holdsPlainText(bytes.mid(n - nameSlot.fromEnd, nameSlot.size)))
            return false;
    }
    const int end = pictureEnd(bytes);
    // a camera file goes on with at least the two lengths
    return end >= 0 && n - end >= 8;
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
