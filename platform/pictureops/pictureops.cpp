#include "pictureops.h"

#include <QColorSpace>
#include <QImageReader>
#include <QThread>
#include <QThreadPool>

#include <QPixmap>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <cstring>
#include <deque>
#include <functional>
#include <future>
#include <limits>
#include <memory>
#include <mutex>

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

// The thread that scales what Qt would split: a job of Qt's global pool (on
// whose threads Qt never splits) that serves the callers' requests in turn
// and ends after a moment without one. It is started with a thread added to
// the pool for it and at the head of the pool's queue, so a caller never
// waits behind the pool's other jobs (adb runs, listings, saves); the pool
// gives the thread back when the worker ends.
class PictureWorker
{
public:
    static PictureWorker &instance()
    {
        // Never destroyed: a worker may outlive main's objects.
        static PictureWorker *worker = new PictureWorker;
        return *worker;
    }

    void post(std::function<void()> job)
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        m_jobs.push_back(std::move(job));
        if (m_running) {
            m_wake.notify_one();
            return;
        }
        m_running = true;
        // pool-door: each caller waits for its picture, and the server ends once idle for IdleEnd
        QThreadPool *pool = QThreadPool::globalInstance();
        pool->setMaxThreadCount(pool->maxThreadCount() + 1);
        pool->start([this] { serve(); }, std::numeric_limits<int>::max());
    }

private:
    static constexpr std::chrono::milliseconds IdleEnd{200};

    void serve()
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        for (;;) {
            if (m_jobs.empty() && !m_wake.wait_for(lock, IdleEnd, [this] { return !m_jobs.empty(); })) {
                m_running = false;
                lock.unlock();
                QThreadPool *pool = QThreadPool::globalInstance(); // pool-door: giving back its thread
                pool->setMaxThreadCount(pool->maxThreadCount() - 1);
                return;
            }
            std::function<void()> job = std::move(m_jobs.front());
            m_jobs.pop_front();
            lock.unlock();
            job();
            lock.lock();
        }
    }

    std::mutex m_mutex;
    std::condition_variable m_wake;
    std::deque<std::function<void()>> m_jobs;
    bool m_running = false;
};

// The picture make gives, made where Qt never splits: on the calling
// thread when that is one of Qt's global pool, else by the picture worker
// while the caller waits. make runs before this returns, so it may refer
// to the caller's objects.
QImage madeUnsplit(const std::function<QImage()> &make)
{
    if (QThreadPool::globalInstance()->contains(QThread::currentThread())) // pool-door: a question, no job
        return make();
    // Both sides own the promise: the worker may still be inside set_value
    // when the caller has its picture and returns.
    auto result = std::make_shared<std::promise<QImage>>();
    std::future<QImage> made = result->get_future();
    PictureWorker::instance().post([result, &make] { result->set_value(make()); });
    return made.get();
}

QImage scaledWith(const QImage &image, const QSize &size, Qt::AspectRatioMode mode,
                  Qt::TransformationMode transformation)
{
    if (image.isNull() || !size.isValid() || scaledWholeByQt(image))
        return image.scaled(size, mode, transformation);
    QSize target = image.size().scaled(size, mode);
    target = target.expandedTo(QSize(1, 1));
    if (target == image.size())
        return image;
    return madeUnsplit([&] { return image.scaled(size, mode, transformation); });
}

// Whether a reader that scales as it reads (QImageReader::setScaledSize)
// leaves Qt nothing to split for a picture of pixels pixels. What the
// format decodes it scales with QImage::scaled, which first converts a
// picture in any format but its four of 32 and 64 bits (16-bit gray, gray
// with alpha, a palette, 64-bit with alpha, ...) and splits that by the
// decoded picture's bytes; which format the decode gives, the content
// decides, not the door. So the door counts every pixel at the widest Qt
// has (8 bytes): a picture below OnePieceBytes that way is converted in one
// piece whatever its format, and scaled in one piece too
// (OnePieceScalePixels is larger).
bool scaledReadWholeByQt(qint64 pixels)
{
    constexpr qint64 WidestPixelBytes = 8;
    static_assert(PictureOps::OnePieceBytes / WidestPixelBytes <= PictureOps::OnePieceScalePixels,
                  "a picture converted in one piece is scaled in one piece");
    return pixels * WidestPixelBytes < PictureOps::OnePieceBytes;
}

bool larger(const QSize &size, const QSize &box)
{
    return size.width() > box.width() || size.height() > box.height();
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
    return scaledWith(image, size, mode, Qt::SmoothTransformation);
}

QImage fastScaled(const QImage &image, const QSize &size, Qt::AspectRatioMode mode)
{
    return scaledWith(image, size, mode, Qt::FastTransformation);
}

QImage smoothScaled(const QImage &image, int width, int height, Qt::AspectRatioMode mode)
{
    return smoothScaled(image, QSize(width, height), mode);
}

QImage displayable(const QImage &image)
{
    if (image.isNull())
        return image;
    return converted(image, image.hasAlphaChannel() ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32);
}

QPixmap pixmap(const QImage &image)
{
    return QPixmap::fromImage(displayable(image));
}

QPixmap fitted(const QImage &image, const QSize &size, Qt::AspectRatioMode mode)
{
    if (image.isNull() || size.isEmpty())
        return QPixmap();
    return pixmap(image.size() == size ? image : smoothScaled(image, size, mode));
}

QImage readScaled(QImageReader &reader, const QSize &box, const ReadLimits &limits)
{
    const QSize full = reader.size();
    if (!full.isValid() || full.isEmpty())
        return QImage();
    const qint64 pixels = qint64(full.width()) * full.height();
    if (pixels > limits.maxPixels
        || (limits.maxSide > 0 && (full.width() > limits.maxSide || full.height() > limits.maxSide)))
        return QImage();
    const bool noBox = box.isEmpty();
    // The box as the stored picture stands: one the reader turns upright
    // has its sides swapped.
    QSize storedBox = box;
    if (!noBox && reader.autoTransform() && (reader.transformation() & QImageIOHandler::TransformationRotate90))
        storedBox.transpose();
    const bool shrink = !noBox && larger(full, storedBox);
    const bool formatScales = shrink && reader.supportsOption(QImageIOHandler::ScaledSize);
    const QSize target = formatScales ? full.scaled(storedBox, Qt::KeepAspectRatio).expandedTo(QSize(1, 1)) : full;
    const qint64 maxBytes = limits.maxDecodeBytes > 0 ? limits.maxDecodeBytes : limits.maxPixels * 4;
    if (qint64(target.width()) * target.height() * 4 > maxBytes)
        return QImage();
    QImage image;
    if (formatScales) {
        // the format scales as it decodes; what it leaves to Qt is never split here
        reader.setScaledSize(target);
        const auto read = [&reader] { return reader.read(); };
        image = scaledReadWholeByQt(pixels) ? read() : madeUnsplit(read);
    } else if (!reader.read(&image)) {
        return QImage();
    }
    if (!noBox && !image.isNull() && larger(image.size(), box))
        image = smoothScaled(image, box, Qt::KeepAspectRatio);
    return image;
}

QImage printable(const QImage &image)
{
    if (image.isNull())
        return image;
    return converted(image, image.hasAlphaChannel() ? QImage::Format_ARGB32 : QImage::Format_RGB32);
}

} // namespace PictureOps
