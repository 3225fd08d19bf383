#pragma once

#include "pictureops_global.h"

#include <QImage>
#include <QSize>

// The one door for converting a picture to another format and for smooth
// scaling. Qt 5.15 splits both over its global thread pool once a picture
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
// is scaled whole by one thread of the pool (where Qt never splits) while
// the caller waits on a state both share on the heap. The source is first
// brought to the format Qt scales in, through converted().
PICTUREOPS_EXPORT QImage smoothScaled(const QImage &image, const QSize &size,
                                      Qt::AspectRatioMode mode = Qt::IgnoreAspectRatio);
PICTUREOPS_EXPORT QImage smoothScaled(const QImage &image, int width, int height,
                                      Qt::AspectRatioMode mode = Qt::IgnoreAspectRatio);

// Below these Qt 5.15 converts (picture bytes) and smoothly scales (source
// pixels of a 32-bit picture) in one piece on the calling thread.
constexpr qsizetype OnePieceBytes = 1 << 16;
constexpr qsizetype OnePieceScalePixels = 2 << 16;

} // namespace PictureOps
