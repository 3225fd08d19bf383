#pragma once

#include <QImage>
#include <QSize>
#include <QString>

// The tiles' pictures, with no widget; callable from any thread.
namespace ThumbnailMaker {

// The thumbnail of a file: the first frame of a ".avi" or ".mp4" (OpenCV),
// any other file decoded as a picture by its content; the error picture
// when neither gives one. Scaled to fit size keeping the aspect ratio
// (smooth), as 32-bit ARGB with transparent rounded corners (radius 6).
QImage makeThumbnail(const QString &path, const QSize &size = QSize(160, 120));

// The first frame of a video as an RGB picture; null when it cannot be read.
QImage videoFirstFrame(const QString &path);

// Most a decode may allocate for its picture: a thumbnail never needs more.
constexpr qint64 MaxDecodeBytes = qint64(64) * 1024 * 1024;
// Most pixels a picture's header may announce for a thumbnail to be made of
// it (a camera's largest photo has a fraction of these). Decoding costs time
// by the pixels announced, even where the decode scales as it goes: a small
// file announcing 60000 x 60000 pixels would hold a worker for a minute.
constexpr qint64 MaxSourcePixels = qint64(48) * 1000 * 1000;

// The picture of a file, decoded straight to twice the size it will be shown
// at where the format can (JPEG and PNG scale while decoding, row by row);
// null when it cannot be decoded, or when its size is unknown, announces
// more than MaxSourcePixels or would need more than MaxDecodeBytes to
// decode. Which is known from the header, before any pixel is decoded.
QImage decodePicture(const QString &path, const QSize &fitInto);

// Scales to fit and rounds the corners.
QImage roundedTile(const QImage &picture, const QSize &size);

QImage errorPicture();

} // namespace ThumbnailMaker
