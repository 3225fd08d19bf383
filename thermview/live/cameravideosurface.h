#pragma once

#include <QAbstractVideoSurface>
#include <QImage>
#include <QList>
#include <QVideoFrame>

#include <atomic>

class VideoSurface;

// The viewfinder the live page gives to a video-class camera. Every frame the
// camera presents becomes a 32-bit ARGB picture (through the widget kit's
// VideoSurface conversions), turned by -90 degrees while rotation is on, and
// leaves with sendImgToShow. Video-class cameras deliver pictures only.
//
// present() runs on the thread on which the camera backend delivers frames;
// setRotation may be called from the GUI thread meanwhile.
//
// The class lives in the camera module (live/module/, cameramodule.h), which
// alone links Qt Multimedia: the page gets its surface from the module and
// uses only the members written here and the virtual ones.
class CameraVideoSurface : public QAbstractVideoSurface
{
    Q_OBJECT

public:
    explicit CameraVideoSurface(QObject *parent = nullptr);
    ~CameraVideoSurface() override;

    void setRotation(bool on) { m_rotate.store(on); }
    bool rotation() const { return m_rotate.load(); }

    // The 32 pixel formats from ARGB32 to AdobeDng, for every handle type.
    QList<QVideoFrame::PixelFormat>
    supportedPixelFormats(QAbstractVideoBuffer::HandleType type = QAbstractVideoBuffer::NoHandle) const override;
    // False for an invalid frame (which also stops the surface), else true.
    bool present(const QVideoFrame &frame) override;

signals:
    void sendImgToShow(QImage img);

private:
    void converted(const QImage &img);

    VideoSurface *m_converter;
    std::atomic<bool> m_rotate{false};
};
