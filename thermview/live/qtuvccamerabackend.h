#pragma once

#include "uvccamerabackend.h"

#include <QPointer>

// Video-class cameras through Qt Multimedia, reached through the camera
// module (cameramodule.h), which the first call loads: QCameraInfo lists
// them, each node is probed for its USB identifiers and capture capability,
// and the running camera is a QCamera in viewfinder mode, a child of the
// owner. Without the module there are no cameras and none starts.
class QtUvcCameraBackend : public UvcCameraBackend
{
public:
    explicit QtUvcCameraBackend(QObject *owner);
    ~QtUvcCameraBackend() override;

    QVector<UvcCameraInfo> availableCameras() override;
    void startCamera(const UvcCameraInfo &info, QAbstractVideoSurface *surface) override;
    void stopCamera() override;
    bool hasCamera() const override;
    QString errorString() const override;

private:
    QPointer<QObject> m_owner;
    QPointer<QObject> m_camera;  // the QCamera
};
