#pragma once

#include "uvccamerabackend.h"

#include <QPointer>

// Video-class cameras through Qt Multimedia, reached through the camera
// module (cameramodule.h), which the first call loads: QCameraInfo lists
// them, each node is probed for its USB identifiers and capture capability,
// and the running camera is a QCamera in viewfinder mode, a child of the
// owner. Without the module there are no cameras and none starts. Both
// start the media framework, which runs its start beside the window
// (MediaBackend): the module is asked only once that start has ended, the
// one way to a QCameraInfo or a QCamera (scripts/check_media_door.py).
class QtUvcCameraBackend : public UvcCameraBackend
{
public:
    explicit QtUvcCameraBackend(QObject *owner);
    ~QtUvcCameraBackend() override;

    bool ready() const override;
    void whenReady(QObject *context, std::function<void()> done) override;
    QVector<UvcCameraInfo> availableCameras() override;
    void startCamera(const UvcCameraInfo &info, QAbstractVideoSurface *surface) override;
    void stopCamera() override;
    bool hasCamera() const override;
    QString errorString() const override;

private:
    QPointer<QObject> m_owner;
    QPointer<QObject> m_camera;  // the QCamera
};
