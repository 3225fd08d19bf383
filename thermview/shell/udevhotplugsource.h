#pragma once

#include "hotplugmatcher.h"

#include <QObject>
#include <QSet>
#include <QString>

class QSocketNotifier;
class QTimer;
struct udev;
struct udev_device;
struct udev_monitor;

// The platform side of camera hot-plug on Linux: USB devices and USB disks
// from a libudev monitor, volumes from the mount table. Every notification is
// normalised into a HotplugEvent before it leaves this class.
class UdevHotplugSource : public QObject
{
    Q_OBJECT
public:
    explicit UdevHotplugSource(QObject *parent = nullptr);
    ~UdevHotplugSource() override;

    // Opens the udev monitor and starts watching the mount table. Returns
    // false, after saying once why, where udev is not available (such as in a
    // container); the program then runs without hot-plug.
    bool start();
    void stop();
    bool isActive() const { return m_monitor != nullptr; }

    // Roots of the mounted, valid and ready block-device volumes.
    static QStringList mountedVolumeRoots();

    // Device path of a udev device in the form the matcher reads, or empty for
    // a device that is neither a USB device nor a USB disk. Takes the udev
    // properties, so it also works for removals (whose sysfs entries are gone).
    static QString normalisedDevicePath(const QString &subsystem, const QString &devtype,
                                        const QHash<QString, QString> &properties);

signals:
    void hotplugEvent(const HotplugEvent &event);

private:
    void readMonitor();
    void rescanVolumes();

    struct udev *m_udev = nullptr;
    struct udev_monitor *m_monitor = nullptr;
    QSocketNotifier *m_notifier = nullptr;
    QSocketNotifier *m_mountNotifier = nullptr;
    int m_mountFd = -1;
    QTimer *m_volumeTimer = nullptr;
    QSet<QString> m_volumes;
};

Q_DECLARE_METATYPE(HotplugEvent)
