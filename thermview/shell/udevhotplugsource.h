#pragma once

#include "hotplugmatcher.h"

#include <QHash>
#include <QObject>
#include <QSet>
#include <QString>
#include <QStringList>

#include <memory>

class QSocketNotifier;
class QTimer;

// What the hot-plug source reads from the system: the device monitor (a
// libudev netlink monitor in the program) and the mounted volumes. Tests
// hand the source a fake.
class HotplugPlatform
{
public:
    struct DeviceReport
    {
        QString action;       // "add", "remove", "bind", ...
        QString subsystem;
        QString devtype;
        QHash<QString, QString> properties;
    };

    virtual ~HotplugPlatform();
    // Opens the monitor; false, after saying once why, where there is none.
    virtual bool openMonitor() = 0;
    virtual void closeMonitor() = 0;
    // A descriptor that is readable while a report waits; -1 when closed.
    virtual int monitorFd() const = 0;
    // Takes the next waiting report; false when there is none.
    virtual bool receive(DeviceReport *report) = 0;
    // Roots of the mounted, valid and ready block-device volumes.
    virtual QStringList volumeRoots() const = 0;
    // The mount table the kernel flags on every mount and unmount; empty
    // for none (the periodic check alone then sees changes).
    virtual QString mountTable() const { return QString(); }
};

// The platform side of camera hot-plug on Linux: USB devices and USB disks
// from a libudev monitor, volumes from the mount table. Every notification is
// normalised into a HotplugEvent before it leaves this class.
class UdevHotplugSource : public QObject
{
    Q_OBJECT
public:
    static constexpr int VolumeCheckMs = 2000;   // the periodic mount-table check (kit clock)
    static constexpr int MinVolumeCheckMs = 50;  // its floor when the clock is scaled down

    explicit UdevHotplugSource(QObject *parent = nullptr);
    ~UdevHotplugSource() override;

    // Replaces the system (tests); only while stopped.
    void setPlatform(std::unique_ptr<HotplugPlatform> platform);

    // Starts watching the mount table and opens the udev monitor. Returns
    // whether the monitor opened: where udev is not available (such as in a
    // container) it says once why and reports volumes only, so a drive
    // mounted later is still seen.
    bool start();
    void stop();
    bool isActive() const { return m_active; }
    bool hasDeviceMonitor() const { return m_monitorOpen; }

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

    std::unique_ptr<HotplugPlatform> m_platform;
    bool m_active = false;
    bool m_monitorOpen = false;
    QSocketNotifier *m_notifier = nullptr;
    QSocketNotifier *m_mountNotifier = nullptr;
    int m_mountFd = -1;
    QTimer *m_volumeTimer = nullptr;
    QSet<QString> m_volumes;
};

Q_DECLARE_METATYPE(HotplugEvent)
