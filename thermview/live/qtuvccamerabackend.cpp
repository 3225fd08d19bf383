#include "qtuvccamerabackend.h"

#include "uvcdeviceprobe.h"

#include <QCamera>
#include <QCameraInfo>

QtUvcCameraBackend::QtUvcCameraBackend(QObject *owner)
    : m_owner(owner)
{
}

QtUvcCameraBackend::~QtUvcCameraBackend()
{
    stopCamera();
}

QVector<UvcCameraInfo> QtUvcCameraBackend::availableCameras()
{
    QVector<UvcCameraInfo> cameras;
    const QList<QCameraInfo> available = QCameraInfo::availableCameras();
    for (const QCameraInfo &camera : available) {
        UvcCameraInfo info;
        info.deviceName = camera.deviceName();
        UvcDeviceProbe::probe(info);
        info.description = camera.description();
        cameras.append(info);
    }
    return cameras;
}

void QtUvcCameraBackend::startCamera(const UvcCameraInfo &info, QAbstractVideoSurface *surface)
{
    stopCamera();
    const QCameraInfo cameraInfo = info.deviceName.isEmpty()
        ? QCameraInfo::defaultCamera()
        : QCameraInfo(info.deviceName.toLocal8Bit());
    m_camera = new QCamera(cameraInfo, m_owner.data());
    m_camera->setCaptureMode(QCamera::CaptureViewfinder);
    m_camera->setViewfinder(surface);
    m_camera->start();
}

void QtUvcCameraBackend::stopCamera()
{
    if (!m_camera)
        return;
    QCamera *camera = m_camera.data();
    m_camera.clear();
    camera->stop();
    delete camera;
}

bool QtUvcCameraBackend::hasCamera() const
{
    return !m_camera.isNull();
}

QString QtUvcCameraBackend::errorString() const
{
    return m_camera ? m_camera->errorString() : QString();
}
