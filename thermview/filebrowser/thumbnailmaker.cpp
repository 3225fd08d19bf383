#include "thumbnailmaker.h"
#include "filedoor.h"

#include "pictureops.h"
#include "video/videobackend.h"

#include <QFile>
#include <QImageReader>
#include <QPainter>
#include <QPainterPath>

namespace ThumbnailMaker {

QImage errorPicture()
{
    return QImage(QStringLiteral(":/img/listView/ic_imgLoaderr.png"));
}

QImage videoFirstFrame(const QString &path)
{
    return VideoBackend::firstFrame(path);
}

QImage decodePicture(const QString &path, const QSize &fitInto)
{
    QFile file;
    if (!FileDoor::openRegular(file, path))
        return QImage();
    QImageReader reader(&file);
    reader.setDecideFormatFromContent(true);
    // A picture's header may announce any size (a camera's thumbnail of
    // 20000 x 20000 pixels fits in a megabyte): what the decode allocates
    // is checked before it starts. Decoding at twice the target keeps the
    // final smooth scaling as sharp as scaling the full picture, at a
    // fraction of the cost.
    PictureOps::ReadLimits limits;
    limits.maxPixels = MaxSourcePixels;
    limits.maxDecodeBytes = MaxDecodeBytes;
    return PictureOps::readScaled(reader, fitInto.isValid() ? fitInto * 2 : QSize(), limits);
}

QImage roundedTile(const QImage &picture, const QSize &size)
{
    QImage scaled = PictureOps::converted(PictureOps::smoothScaled(picture, size, Qt::KeepAspectRatio), QImage::Format_ARGB32);
    QImage tile(scaled.size(), QImage::Format_ARGB32);
    tile.fill(Qt::transparent);
    QPainter painter(&tile);
    painter.setRenderHint(QPainter::Antialiasing, true);
    QPainterPath clip;
    clip.addRoundedRect(QRectF(tile.rect()), 6, 6);
    painter.setClipPath(clip);
    painter.drawImage(0, 0, scaled);
    painter.end();
    return tile;
}

QImage makeThumbnail(const QString &path, const QSize &size)
{
    QImage picture;
    if (path.endsWith(QLatin1String(".avi")) || path.endsWith(QLatin1String(".mp4")))
        picture = videoFirstFrame(path);
    else
        picture = decodePicture(path, size);
    if (picture.isNull())
        picture = errorPicture();
    if (picture.isNull())
        return QImage();
    return roundedTile(picture, size);
}

} // namespace ThumbnailMaker
