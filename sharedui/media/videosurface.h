#pragma once

#include <QAbstractVideoSurface>
#include <QImage>
#include <QList>
#include <QVideoFrame>

// Receives the frames of a media player or camera and hands each one out as a
// QImage, so that the host draws it in its own view. Frames in the RGB
// layouts QImage knows are copied; BGR, YUV 4:4:4, packed 4:2:2 and planar or
// semi-planar 4:2:0 frames are converted to ARGB32 (BT.601, limited range);
// the other accepted formats give a picture of the frame's size filled with
// transparent black. No widget; runs on the thread that presents the frames.
class VideoSurface : public QAbstractVideoSurface
{
    Q_OBJECT

public:
    explicit VideoSurface(QObject *parent = nullptr);

    // The 32 pixel formats from ARGB32 to AdobeDng, for every handle type.
    QList<QVideoFrame::PixelFormat>
    supportedPixelFormats(QAbstractVideoBuffer::HandleType type = QAbstractVideoBuffer::NoHandle) const override;

    // Converts the frame and emits sendImgToShow. An invalid frame stops the
    // surface and is refused. A frame that cannot be mapped, or whose mapped
    // bytes are fewer than its size and layout need for a direct copy, is
    // refused without reading its bits and without an image.
    bool present(const QVideoFrame &frame) override;

signals:
    void sendImgToShow(QImage img);

protected:
    // The picture of a presented frame as it leaves with sendImgToShow: the
    // frame's own here. Runs on the presenting thread.
    virtual QImage shown(const QImage &picture) const { return picture; }

private:
    // The picture of a frame that is mapped for reading; a null image when the
    // frame's bytes are too few for a direct copy. Rows whose samples lie
    // beyond the mapped bytes stay transparent black.
    static QImage frameToImage(const QVideoFrame &mappedFrame);
    static QImage::Format MyimageFormatFromPixelFormat(QVideoFrame::PixelFormat format);
};
