#pragma once

#include "videosurface.h"

#include <atomic>

// The viewfinder the live page gives to a video-class camera. Every frame the
// camera presents becomes a 32-bit ARGB picture (through the widget kit's
// VideoSurface conversions), turned by -90 degrees while rotation is on, and
// leaves with sendImgToShow. Video-class cameras deliver pictures only.
//
// present() runs on the thread on which the camera backend delivers frames;
// setRotation may be called from the GUI thread meanwhile.
//
// The class lives in the camera module (live/module/, cameramodule.h), which
// alone links Qt Multimedia and the kit's media library: the page gets its
// surface from the module and uses only the members written here and the
// virtual ones.
class CameraVideoSurface : public VideoSurface
{
    Q_OBJECT

public:
    explicit CameraVideoSurface(QObject *parent = nullptr);
    ~CameraVideoSurface() override;

    void setRotation(bool on) { m_rotate.store(on); }
    bool rotation() const { return m_rotate.load(); }

    // False for an invalid frame (which also stops the surface), else true:
    // a frame the conversion refuses is dropped without failing the camera.
    bool present(const QVideoFrame &frame) override;

protected:
    QImage shown(const QImage &picture) const override;

private:
    std::atomic<bool> m_rotate{false};
};
