#include "qtuvccamerabackend.h"

#include "cameramodule.h"
#include "uvcdeviceprobe.h"

#include <mediabackend.h>
#include <runtimemodule.h>

#include <utility>

const CameraModuleApi *cameraModule()
{
    using Entry = const CameraModuleApi *(*)();
    // resolve() loads the module once and remembers a failure.
    auto entry = reinterpret_cast<Entry>(RuntimeModule::resolve(THERMVIEW_CAMERA_MODULE, "thermviewcamera_api"));
    return entry ? entry() : nullptr;
}

QtUvcCameraBackend::QtUvcCameraBackend(QObject *owner)
    : m_owner(owner)
{
}

QtUvcCameraBackend::~QtUvcCameraBackend()
{
    stopCamera();
}

bool QtUvcCameraBackend::ready() const
{
    return MediaBackend::started();
}

void QtUvcCameraBackend::whenReady(QObject *context, std::function<void()> done)
{
    MediaBackend::whenStarted(context, std::move(done));
}

QVector<UvcCameraInfo> QtUvcCameraBackend::availableCameras()
{
    QVector<UvcCameraInfo> cameras;
    // before the framework's start has ended, the list would start it here
    const CameraModuleApi *module = ready() ? cameraModule() : nullptr;
    if (!module)
        return cameras;
    const QVector<QPair<QString, QString>> available = module->cameras();
    for (const auto &camera : available) {
        UvcCameraInfo info;
        info.deviceName = camera.first;
        UvcDeviceProbe::probe(info);
        info.description = camera.second;
        cameras.append(info);
    }
    return cameras;
}

void QtUvcCameraBackend::startCamera(const UvcCameraInfo &info, QAbstractVideoSurface *surface)
{
    stopCamera();
    if (!ready())
        return;
    if (const CameraModuleApi *module = cameraModule())
        m_camera = module->startCamera(info.deviceName, m_owner.data(), surface);
}

void QtUvcCameraBackend::stopCamera()
{
    if (!m_camera)
        return;
    QObject *camera = m_camera.data();
    m_camera.clear();
    if (const CameraModuleApi *module = cameraModule())
        module->stopCamera(camera);
}

bool QtUvcCameraBackend::hasCamera() const
{
    return !m_camera.isNull();
}

QString QtUvcCameraBackend::errorString() const
{
    if (!m_camera)
        return QString();
    const CameraModuleApi *module = cameraModule();
    return module ? module->errorString(m_camera.data()) : QString();
}
