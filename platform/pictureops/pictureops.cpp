#include "pictureops.h"

#include <QColorSpace>
#include <QThread>
#include <QThreadPool>

#include <algorithm>
#include <cstring>
#include <future>
#include <memory>

namespace {

// Target formats whose conversion looks at more than one pixel at a time (a
// palette made for the whole picture, dithering across rows): converted whole.
bool convertsWhole(QImage::Format format)
{
    return format == QImage::Format_Mono || format == QImage::Format_MonoLSB || format == QImage::Format_Indexed8;
}

void copyMetadata(const QImage &from, QImage &to)
{
    to.setDotsPerMeterX(from.dotsPerMeterX());
    to.setDotsPerMeterY(from.dotsPerMeterY());
    to.setOffset(from.offset());
    to.setDevicePixelRatio(from.devicePixelRatio());
    to.setColorSpace(from.colorSpace());
    const QStringList keys = from.textKeys();
    for (const QString &key : keys)
        to.setText(key, from.text(key));
}

// Whether QImage::scaled(..., SmoothTransformation) runs in one piece on the
// calling thread. The 32-bit formats Qt scales as they are, split once the
// source has OnePieceScalePixels pixels; any other format it first converts
// to 32 bits (split by the converted picture's bytes) or draws.
bool scaledWholeByQt(const QImage &image)
{
    const qsizetype pixels = qsizetype(image.width()) * image.height();
    switch (image.format()) {
    case QImage::Format_RGB32:
    case QImage::Format_ARGB32_Premultiplied:
    case QImage::Format_RGBX64:
    case QImage::Format_RGBA64_Premultiplied:
        return pixels < PictureOps::OnePieceScalePixels;
    default:
        return pixels * 4 < PictureOps::OnePieceBytes && image.sizeInBytes() < PictureOps::OnePieceBytes;
    }
}

} // namespace

namespace PictureOps {

QImage converted(const QImage &image, QImage::Format format)
{
    if (image.isNull() || image.format() == format || format == QImage::Format_Invalid
        || image.sizeInBytes() < OnePieceBytes || convertsWhole(format))
        return image.convertToFormat(format);
    QImage out(image.size(), format);
    if (out.isNull())
        return out;
    const qsizetype widest = std::max<qsizetype>(image.bytesPerLine(), out.bytesPerLine());
    const int band = int(std::max<qsizetype>(1, (OnePieceBytes - 1) / widest));
    const QVector<QRgb> colors = image.colorTable();
    const qsizetype rowBytes = std::min<qsizetype>(out.bytesPerLine(), qsizetype(out.width()) * out.depth() / 8);
    for (int y = 0; y < image.height(); y += band) {
        const int rows = std::min(band, image.height() - y);
        QImage piece(image.constScanLine(y), image.width(), rows, image.bytesPerLine(), image.format());
        if (!colors.isEmpty())
            piece.setColorTable(colors);
        const QImage done = piece.convertToFormat(format);
        if (done.isNull())
            return QImage();
        for (int r = 0; r < rows; ++r)
            std::memcpy(out.scanLine(y + r), done.constScanLine(r), size_t(rowBytes));
    }
    copyMetadata(image, out);
    return out;
}

QImage smoothScaled(const QImage &image, const QSize &size, Qt::AspectRatioMode mode)
{
    if (image.isNull() || !size.isValid() || scaledWholeByQt(image))
        return image.scaled(size, mode, Qt::SmoothTransformation);
    QSize target = image.size().scaled(size, mode);
    target = target.expandedTo(QSize(1, 1));
    if (target == image.size())
        return image;
    QThreadPool *pool = QThreadPool::globalInstance();
    if (pool->contains(QThread::currentThread()))
        return image.scaled(size, mode, Qt::SmoothTransformation);
    // Both sides own the promise: the pool thread may still be inside
    // set_value when the caller has its picture and returns.
    auto result = std::make_shared<std::promise<QImage>>();
    std::future<QImage> scaled = result->get_future();
    pool->start([result, image, size, mode] { result->set_value(image.scaled(size, mode, Qt::SmoothTransformation)); });
    return scaled.get();
}

QImage smoothScaled(const QImage &image, int width, int height, Qt::AspectRatioMode mode)
{
    return smoothScaled(image, QSize(width, height), mode);
}

} // namespace PictureOps
