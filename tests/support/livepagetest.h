#pragma once

// What the tests of the live page over the camera simulator set up alike:
// settings in the test's folder, no video-class camera on the machine, and a
// simulated bulk camera of a type of the built-in device table.

#include "live/liveresources.h"
#include "live/uvccamerabackend.h"

#include "camerasimulator.h"

#include "cf.h"
#include "kivdevicetable.h"

#include <QStandardPaths>
#include <QTemporaryDir>

#include <memory>

namespace LivePageTest {

// The USB id of the built-in device table's row for a camera type.
inline UsbDeviceId bulkId(int type)
{
    const KivDeviceTable table = KivDeviceTable::builtIn();
    const KivDeviceRow *row = table.rowForType(type);
    return UsbDeviceId{table.vendorId(row->vendor), row->productId};
}

// A machine without video-class cameras: the page finds bulk cameras only.
class NoCameras : public UvcCameraBackend
{
public:
    QVector<UvcCameraInfo> availableCameras() override { return {}; }
    void startCamera(const UvcCameraInfo &, QAbstractVideoSurface *) override {}
    void stopCamera() override {}
    bool hasCamera() const override { return false; }
    QString errorString() const override { return {}; }
};

// Once per test case: standard paths in test mode, the settings stored in
// dir, the live page's resources, the built-in device table and no
// video-class camera.
inline void prepare(const QTemporaryDir &dir)
{
    QStandardPaths::setTestModeEnabled(true);
    CF::setStoreFilePath(dir.filePath(QStringLiteral("settings.ini")));
    initLiveResources();
    KivDeviceTable::setCurrent(KivDeviceTable::builtIn());
    UvcCameraBackend::setFactory([](QObject *) { return std::make_unique<NoCameras>(); });
}

// A simulated camera of the type on the bus; each of its read timeouts
// waits five times as long, as a loaded machine may need.
inline std::shared_ptr<CameraSimulator> simulator(int type)
{
    auto sim = std::make_shared<CameraSimulator>();
    sim->setDevices({bulkId(type)});
    sim->setTimeoutScale(5.0);
    return sim;
}

} // namespace LivePageTest
