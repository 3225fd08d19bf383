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

// The picture of a file, decoded straight to twice the size it will be shown
// at where the format can (JPEG and PNG scale while decoding, row by row);
// null when it cannot be decoded, or when its size is unknown or would need
// more than MaxDecodeBytes to decode.
QImage decodePicture(const QString &path, const QSize &fitInto);

// Scales to fit and rounds the corners.
QImage roundedTile(const QImage &picture, const QSize &size);

QImage errorPicture();

} // namespace ThumbnailMaker
