#pragma once

#include "pictureops_global.h"

#include <QImage>
#include <QPixmap>
#include <QSize>

class QImageReader;

// The one door for converting a picture to another format, for smooth
// scaling and for reading a picture scaled (readScaled). Qt 5.15 splits both over its global thread pool once a picture
// reaches 128 KiB and waits for the pieces on a semaphore that lives on the
// caller's stack; Debian's QSemaphore::release can still write into that
// semaphore after the waiter has returned, so a live frame converted that
// way now and then overwrites the caller's stack. These give the same pixels
// as QImage::convertToFormat and QImage::scaled(..., SmoothTransformation),
// without splitting the work over the pool on the caller's thread.
// Reentrant: callable from any thread.
namespace PictureOps {

// image.convertToFormat(format): converted a band of rows at a time, each
// band below the size Qt splits, so the whole runs on the calling thread.
PICTUREOPS_EXPORT QImage converted(const QImage &image, QImage::Format format);

// image.scaled(size, mode, Qt::SmoothTransformation). A source small enough
// for Qt to scale in one piece is scaled on the calling thread; a larger one
// is scaled whole by a thread of Qt's global pool (where Qt never splits)
// while the caller waits on a state both share on the heap. That thread is
// the pictures' own, added to the pool for them: the caller never waits
// behind the pool's other jobs. Called from a thread of the pool, the
// scaling runs there.
PICTUREOPS_EXPORT QImage smoothScaled(const QImage &image, const QSize &size,
                                      Qt::AspectRatioMode mode = Qt::IgnoreAspectRatio);
PICTUREOPS_EXPORT QImage smoothScaled(const QImage &image, int width, int height,
                                      Qt::AspectRatioMode mode = Qt::IgnoreAspectRatio);
// image.scaled(size, mode, Qt::FastTransformation), run where smoothScaled
// runs.
PICTUREOPS_EXPORT QImage fastScaled(const QImage &image, const QSize &size,
                                    Qt::AspectRatioMode mode = Qt::IgnoreAspectRatio);

// The picture in the format a pixmap keeps (RGB32, or ARGB32_Premultiplied
// with an alpha channel), so QPixmap::fromImage does not convert it.
PICTUREOPS_EXPORT QImage displayable(const QImage &image);
// QPixmap::fromImage of displayable(image).
PICTUREOPS_EXPORT QPixmap pixmap(const QImage &image);
// The pixmap a label of size shows: the picture smoothly scaled to size
// (mode as for smoothScaled). Null for a null picture or an empty size.
PICTUREOPS_EXPORT QPixmap fitted(const QImage &image, const QSize &size,
                                 Qt::AspectRatioMode mode = Qt::IgnoreAspectRatio);
// The picture in a format a PDF or print device takes as it is (RGB32, or
// ARGB32 with an alpha channel): any other it converts on the caller's
// thread the way Qt splits.
PICTUREOPS_EXPORT QImage printable(const QImage &image);

// Most pixels a picture read through readScaled may announce by default:
// a camera's largest photo has a fraction of these.
constexpr qint64 MaxReadPixels = qint64(48) * 1000 * 1000;

// What a picture read through readScaled may announce in its header and
// need for its decode; checked before any pixel is decoded.
struct ReadLimits
{
    qint64 maxPixels = MaxReadPixels; // the picture as stored
    int maxSide = 0;                  // either side as stored; 0: no bound of its own
    qint64 maxDecodeBytes = 0;        // what the decode allocates; 0: maxPixels' worth
};

// The picture reader reads (with its options: format, auto-transform),
// fitted into box with its aspect kept when it is larger; as it is when
// box is empty or the picture fits. Null when the header gives no size,
// the picture is beyond limits or the read fails.
// QImageReader::setScaledSize never runs on the caller's thread here: a
// format that cannot scale (BMP, TIFF, ...) has it scaled after the decode
// by Qt's split smooth scaling, and one that can (JPEG: by 1/8 steps while
// decoding; PNG: after it) may finish the last step that way too, first
// converting what it decoded (16-bit gray, a palette, ...) split by its
// bytes. So a format that scales itself is read scaled where Qt never
// splits (as smoothScaled runs a large picture) unless the picture is too
// small to split in any format (fewer than OnePieceBytes / 8 pixels); any
// other is read as stored, within limits, and scaled by smoothScaled.
PICTUREOPS_EXPORT QImage readScaled(QImageReader &reader, const QSize &box, const ReadLimits &limits = ReadLimits());

// Below these Qt 5.15 converts (picture bytes) and smoothly scales (source
// pixels of a 32-bit picture) in one piece on the calling thread.
constexpr qsizetype OnePieceBytes = 1 << 16;
constexpr qsizetype OnePieceScalePixels = 2 << 16;

} // namespace PictureOps
