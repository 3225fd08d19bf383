/*
 * Turns video frames into QImages that own their pixels and sends them out by signal. present()
 * maps a frame, lets frameToImage build the picture, unmaps the frame and then emits. frameToImage
 * copies layouts that QImage has itself and passes the others to a converter chosen by pixel
 * format. The converters write into an ARGB32 image already filled with zero and check how many
 * bytes are mapped before they read, so a short frame leaves pixels transparent instead of being
 * read past its end.
 */
#include "videosurface.h"
#include "yuvpixel.h"

#include <QtEndian>

#include <cstring>

namespace {

// Expects 0 to 31. Repeating the top bits in the low ones stretches the value over the full 8-bit
// range: 31 gives 248 | 7 = 255 and 16 gives 128 | 4 = 132, where a plain shift would stop at 248.
inline int widen5(int v)
{
    return (v << 3) | (v >> 2);
}

// The same for 0 to 63: 63 gives 252 | 3 = 255 and 32 gives 128 | 2 = 130.
inline int widen6(int v)
{
    return (v << 2) | (v >> 4);
}

// The bytes of a mapped frame from the start of one plane to the end of the
// mapping; 0 when the plane lies outside the mapping.
qint64 planeBytes(const QVideoFrame &frame, int plane)
{
    const uchar *base = frame.bits();
    const uchar *start = frame.bits(plane);
    if (!base || !start || start < base)
        return 0;
    const qint64 offset = start - base;
    // The count runs to the end of the whole mapping, so for a first plane it includes the planes
    // behind it. With 1000 bytes mapped and a plane starting at 640, the result is 360.
    return offset < frame.mappedBytes() ? frame.mappedBytes() - offset : 0;
}

// Packed formats: each row is converted by rowFn(source row, output row,
// bytes available in the source row) while the row lies inside the mapping.
template <typename RowFn>
void convertPacked(const QVideoFrame &frame, QImage &image, RowFn rowFn)
{
    const int stride = frame.bytesPerLine(0);
    const qint64 available = planeBytes(frame, 0);
    if (stride <= 0)
        return;
    for (int y = 0; y < image.height(); ++y) {
        const qint64 start = qint64(y) * stride;
        if (start >= available)
            break;
        // The last row may be cut short. With a stride of 100 and 250 bytes available, rows 0 and
        // 1 get 100 bytes, row 2 gets 50 and row 3 ends the loop.
        const int rowBytes = int(qMin<qint64>(stride, available - start));
        rowFn(frame.bits(0) + start, reinterpret_cast<quint32 *>(image.scanLine(y)), rowBytes);
    }
}

void convertBgra32(const QVideoFrame &frame, QImage &image)
{
    const int width = image.width();
    convertPacked(frame, image, [width](const uchar *src, quint32 *out, int bytes) {
        const int count = qMin(width, bytes / 4);
        // The word holds blue in its top byte and alpha in its lowest, so reversing the bytes
        // gives ARGB: 0x102030ff becomes 0xff302010. The unaligned read is needed because a source
        // row may start at any address.
        for (int x = 0; x < count; ++x)
            out[x] = qbswap(qFromUnaligned<quint32>(src + 4 * x));
    });
}

void convertBgr24(const QVideoFrame &frame, QImage &image)
{
    const int width = image.width();
    convertPacked(frame, image, [width](const uchar *src, quint32 *out, int bytes) {
        const int count = qMin(width, bytes / 3);
        for (int x = 0; x < count; ++x) {
            const uchar *p = src + 3 * x;
            // Blue comes first in memory and there is no alpha, so the pixel is made opaque: bytes
            // 0x10, 0x20, 0x30 give 0xff302010.
            out[x] = 0xff000000u | (quint32(p[2]) << 16) | (quint32(p[1]) << 8) | quint32(p[0]);
        }
    });
}

void convertBgr16(const QVideoFrame &frame, QImage &image, bool is565)
{
    const int width = image.width();
    convertPacked(frame, image, [width, is565](const uchar *src, quint32 *out, int bytes) {
        const int count = qMin(width, bytes / 2);
        for (int x = 0; x < count; ++x) {
            const quint16 word = qFromUnaligned<quint16>(src + 2 * x);
            int r, g, b;
            // Blue sits in the high bits and red in the low five in both layouts; they differ in
            // the width of green. In 565 the word 0xf800 is pure blue, 0xff0000ff. In 555 the top
            // bit is ignored.
            if (is565) {
                b = widen5((word >> 11) & 0x1f);
                g = widen6((word >> 5) & 0x3f);
            } else {
                b = widen5((word >> 10) & 0x1f);
                g = widen5((word >> 5) & 0x1f);
            }
            r = widen5(word & 0x1f);
            out[x] = 0xff000000u | (quint32(r) << 16) | (quint32(g) << 8) | quint32(b);
        }
    });
}

void convertYuv444(const QVideoFrame &frame, QImage &image, bool withAlpha)
{
    const int width = image.width();
    const int size = withAlpha ? 4 : 3;
    convertPacked(frame, image, [width, size, withAlpha](const uchar *src, quint32 *out, int bytes) {
        const int count = qMin(width, bytes / size);
        for (int x = 0; x < count; ++x) {
            const uchar *p = src + size * x;
            // With alpha, the alpha byte comes first and moves Y, U and V up by one.
            out[x] = withAlpha ? yuvToArgb(p[1], p[2], p[3], p[0]) : yuvToArgb(p[0], p[1], p[2]);
        }
    });
}

// Packed 4:2:2: four bytes per pair of pixels; yOffset is the byte of the
// first luma sample (1 for UYVY, 0 for YUYV), U and V follow the layout.
void convertPacked422(const QVideoFrame &frame, QImage &image, bool uyvy)
{
    const int width = image.width();
    convertPacked(frame, image, [width, uyvy](const uchar *src, quint32 *out, int bytes) {
        // Rounding up covers an odd width: 5 pixels need 3 pairs, and the last pair supplies only
        // pixel 4. The test on 2 * p + 1 below then keeps the second write inside the row.
        const int pairs = qMin((width + 1) / 2, bytes / 4);
        for (int p = 0; p < pairs; ++p) {
            const uchar *q = src + 4 * p;
            const int y0 = uyvy ? q[1] : q[0];
            const int y1 = uyvy ? q[3] : q[2];
            const int u = uyvy ? q[0] : q[1];
            const int v = uyvy ? q[2] : q[3];
            out[2 * p] = yuvToArgb(y0, u, v);
            if (2 * p + 1 < width)
                out[2 * p + 1] = yuvToArgb(y1, u, v);
        }
    });
}

// Planar and semi-planar 4:2:0. uPlane and vPlane name the planes holding
// the chroma samples; uOffset and vOffset are the bytes of U and V within a
// chroma sample of pixelStride bytes.
void convert420(const QVideoFrame &frame, QImage &image, int uPlane, int vPlane, int uOffset, int vOffset,
                int pixelStride)
{
    const int yStride = frame.bytesPerLine(0);
    const int uStride = frame.bytesPerLine(uPlane);
    const int vStride = frame.bytesPerLine(vPlane);
    if (frame.planeCount() <= qMax(uPlane, vPlane) || yStride <= 0 || uStride <= 0 || vStride <= 0)
        return;
    const uchar *yBits = frame.bits(0);
    const uchar *uBits = frame.bits(uPlane) + uOffset;
    const uchar *vBits = frame.bits(vPlane) + vOffset;
    const qint64 yAvailable = planeBytes(frame, 0);
    // The chroma pointers were moved forward by their offsets, so the byte counts shrink by the
    // same amount. A plane outside the mapping ends up at 0 or less, which fails the row check
    // before anything is read.
    const qint64 uAvailable = planeBytes(frame, uPlane) - uOffset;
    const qint64 vAvailable = planeBytes(frame, vPlane) - vOffset;
    const int width = image.width();
    // Bytes a row needs: the luma samples, and the chroma samples up to the
    // last pixel's pair.
    const qint64 chromaRowBytes = qint64((width - 1) / 2) * pixelStride + 1;
    for (int y = 0; y < image.height(); ++y) {
        const qint64 yRow = qint64(y) * yStride;
        // Two rows share one row of chroma: rows 0 and 1 use chroma row 0, rows 2 and 3 use row 1.
        const qint64 uRow = qint64(y / 2) * uStride;
        const qint64 vRow = qint64(y / 2) * vStride;
        // A row is converted whole or not at all. For NV12 at width 4, chromaRowBytes is 1 * 2 + 1
        // = 3, which reaches exactly to the last sample and asks for no padding after it.
        if (yRow + width > yAvailable || uRow + chromaRowBytes > uAvailable || vRow + chromaRowBytes > vAvailable)
            break;
        quint32 *out = reinterpret_cast<quint32 *>(image.scanLine(y));
        const uchar *ys = yBits + yRow;
        const uchar *us = uBits + uRow;
        const uchar *vs = vBits + vRow;
        for (int x = 0; x < width; ++x) {
            // Neighbouring pixels share a sample: with a pixelStride of 2, pixels 4 and 5 both use
            // byte 4.
            const int chroma = (x / 2) * pixelStride;
            out[x] = yuvToArgb(ys[x], us[chroma], vs[chroma]);
        }
    }
}

} // namespace

VideoSurface::VideoSurface(QObject *parent)
    : QAbstractVideoSurface(parent)
{
}

QList<QVideoFrame::PixelFormat> VideoSurface::supportedPixelFormats(QAbstractVideoBuffer::HandleType) const
{
    QList<QVideoFrame::PixelFormat> formats;
    // Counts through the enum values, so it relies on them being consecutive. Formats without a
    // converter are offered as well and end in the default branch of frameToImage.
    for (int value = QVideoFrame::Format_ARGB32; value <= QVideoFrame::Format_AdobeDng; ++value)
        formats.append(QVideoFrame::PixelFormat(value));
    return formats;
}

bool VideoSurface::present(const QVideoFrame &frame)
{
    if (!frame.isValid()) {
        stop();
        return false;
    }
    // map() is not const, so it is called on a copy; the copy shares the frame's buffer and no
    // pixels are duplicated.
    QVideoFrame mapped(frame);
    if (!mapped.map(QAbstractVideoBuffer::ReadOnly))
        return false;
    // The picture must be complete before unmap(), because the frame's bits are not valid after
    // it.
    const QImage image = frameToImage(mapped);
    mapped.unmap();
    if (image.isNull())
        return false;
    emit sendImgToShow(shown(image));
    return true;
}

QImage VideoSurface::frameToImage(const QVideoFrame &frame)
{
    const int width = frame.width();
    const int height = frame.height();
    if (width <= 0 || height <= 0 || !frame.bits())
        return QImage();

    const QImage::Format direct = MyimageFormatFromPixelFormat(frame.pixelFormat());
    if (direct != QImage::Format_Invalid) {
        const int stride = frame.bytesPerLine();
        const int depth = QImage::toPixelFormat(direct).bitsPerPixel();
        // Bits rounded up to whole bytes. The check below wants full strides for all rows but the
        // last: RGB24 at 100 x 10 with a stride of 304 needs 304 * 9 + 300 = 3036 bytes.
        const qint64 rowBytes = (qint64(width) * depth + 7) / 8;
        if (stride < rowBytes || qint64(stride) * (height - 1) + rowBytes > frame.mappedBytes())
            return QImage();
        // The inner QImage only wraps the mapped memory; copy() gives the result its own pixels,
        // which outlive the mapping.
        return QImage(frame.bits(), width, height, stride, direct).copy();
    }

    QImage image(width, height, QImage::Format_ARGB32);
    if (image.isNull())
        return image;
    // A new QImage is uninitialised, and the converters may leave rows unwritten.
    image.fill(0);
    switch (frame.pixelFormat()) {
    case QVideoFrame::Format_BGRA32:
    case QVideoFrame::Format_BGRA32_Premultiplied:
    case QVideoFrame::Format_BGR32:
        convertBgra32(frame, image);
        break;
    case QVideoFrame::Format_BGR24:
        convertBgr24(frame, image);
        break;
    case QVideoFrame::Format_BGR565:
        convertBgr16(frame, image, true);
        break;
    case QVideoFrame::Format_BGR555:
        convertBgr16(frame, image, false);
        break;
    case QVideoFrame::Format_AYUV444:
        convertYuv444(frame, image, true);
        break;
    case QVideoFrame::Format_YUV444:
        convertYuv444(frame, image, false);
        break;
    case QVideoFrame::Format_YUV420P:
        convert420(frame, image, 1, 2, 0, 0, 1);
        break;
    // YV12 stores V before U, so the plane numbers are swapped compared with YUV420P.
    case QVideoFrame::Format_YV12:
        convert420(frame, image, 2, 1, 0, 0, 1);
        break;
    // NV12 and NV21 interleave both chroma samples in plane 1, two bytes per pair; only the order
    // of U and V differs.
    case QVideoFrame::Format_NV12:
        convert420(frame, image, 1, 1, 0, 1, 2);
        break;
    case QVideoFrame::Format_NV21:
        convert420(frame, image, 1, 1, 1, 0, 2);
        break;
    case QVideoFrame::Format_UYVY:
        convertPacked422(frame, image, true);
        break;
    case QVideoFrame::Format_YUYV:
        convertPacked422(frame, image, false);
        break;
    default:
        break;  // accepted, but shown as transparent black
    }
    return image;
}

// Lists the layouts QImage can hold unchanged. Format_Invalid is not an error here: it sends
// frameToImage on to the converters.
QImage::Format VideoSurface::MyimageFormatFromPixelFormat(QVideoFrame::PixelFormat format)
{
    switch (format) {
    case QVideoFrame::Format_ARGB32:
        return QImage::Format_ARGB32;
    case QVideoFrame::Format_ARGB32_Premultiplied:
        return QImage::Format_ARGB32_Premultiplied;
    case QVideoFrame::Format_RGB32:
        return QImage::Format_RGB32;
    case QVideoFrame::Format_RGB24:
        return QImage::Format_RGB888;
    case QVideoFrame::Format_RGB565:
        return QImage::Format_RGB16;
    case QVideoFrame::Format_RGB555:
        return QImage::Format_RGB555;
    case QVideoFrame::Format_ARGB8565_Premultiplied:
        return QImage::Format_ARGB8565_Premultiplied;
    default:
        return QImage::Format_Invalid;
    }
}
