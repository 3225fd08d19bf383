// The camera module's entry points over Qt Multimedia (see cameramodule.h).

#include "cameramodule.h"
#include "cameravideosurface.h"

#include <QCamera>
#include <QCameraInfo>

namespace {

CameraVideoSurface *newSurface(QObject *parent)
{
    return new CameraVideoSurface(parent);
}

QAbstractVideoSurface *viewfinder(CameraVideoSurface *surface)
{
    return surface;
}

QObject *object(CameraVideoSurface *surface)
{
    return surface;
}

void setRotation(CameraVideoSurface *surface, bool on)
{
    surface->setRotation(on);
}

QVector<QPair<QString, QString>> cameras()
{
    QVector<QPair<QString, QString>> list;
    const QList<QCameraInfo> available = QCameraInfo::availableCameras();
    for (const QCameraInfo &camera : available)
        list.append({camera.deviceName(), camera.description()});
    return list;
}

QObject *startCamera(const QString &deviceName, QObject *owner, QAbstractVideoSurface *viewfinder)
{
    const QCameraInfo info = deviceName.isEmpty() ? QCameraInfo::defaultCamera()
                                                  : QCameraInfo(deviceName.toLocal8Bit());
    auto *camera = new QCamera(info, owner);
    camera->setCaptureMode(QCamera::CaptureViewfinder);
    camera->setViewfinder(viewfinder);
    camera->start();
    return camera;
}

void stopCamera(QObject *object)
{
    auto *camera = qobject_cast<QCamera *>(object);
    if (!camera)
        return;
    camera->stop();
    delete camera;
}

QString errorString(QObject *object)
{
    auto *camera = qobject_cast<QCamera *>(object);
    return camera ? camera->errorString() : QString();
}

} // namespace

extern "C" Q_DECL_EXPORT const CameraModuleApi *thermviewcamera_api()
{
    static const CameraModuleApi api{&newSurface, &viewfinder, &object, &setRotation,
                                     &cameras, &startCamera, &stopCamera, &errorString};
    return &api;
}
