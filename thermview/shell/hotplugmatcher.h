#pragma once

#include <QString>
#include <QStringList>
#include <QVector>

#include <functional>

// One camera model of the identification table, as hot-plug sees it.
struct HotplugIdentity
{
    enum LiveLink { NoLive, VideoClass, UsbBulk };
    enum Vendor { VendorNone, VendorA, VendorB };

    QString modelName;       // the text the events carry, e.g. "KivVorlen"
    int devType = -1;        // KivDevType, -1 for a disk-only model
    LiveLink liveLink = NoLive;
    Vendor vendor = VendorNone;
    QString productId;       // four hexadecimal digits, as in "PID_xxxx"
    QString diskProduct;     // e.g. "Prod_KivVorlen"
    bool liveOnlyWhenCanConnect = false;
    bool diskHotplug = true; // its disk is recognised by diskProduct
};

// The identification table: rows in the order the matching rules try them,
// plus the vendors' identifiers. A rule tries the rows it applies to (a
// vendor's rows, the rows whose disk hot-plug recognises) in this order.
struct HotplugTable
{
    QVector<HotplugIdentity> rows;
    QString vendorAId;       // four hexadecimal digits, as in "USB#VID_xxxx"
    QString vendorBId;
};

// A device notification after normalisation. Device paths are written in the
// one form the matching rules read, whatever platform reported them:
//   a USB device:     "USB#VID_<vid>&PID_<pid>#<serial>"
//   a USB disk:       "USBSTOR#Disk&Ven_<vendor>&Prod_<product>&Rev_<rev>#<serial>"
// identifiers in upper-case hexadecimal. A volume is the root folder of a
// mounted file system.
struct HotplugEvent
{
    enum Kind { DeviceArrival, DeviceRemoval, VolumeArrival, VolumeRemoval };

    Kind kind = DeviceArrival;
    QString devicePath;      // device events
    QString volumeRoot;      // volume events
    bool mediaOrNetwork = false; // volume events: removable media change or network share
};

// The recognition rules of camera hot-plug, as a pure class: feed it
// normalised events, it keeps the remembered model name and reports which of
// the four events to raise. No clock, no I/O; the debounce is HotplugDebounce.
class HotplugMatcher
{
public:
    enum ConnectFlag : qint8 {
        NoEvent = 0,
        DiskMounted = 1,
        LivePlugged = 2,
        DiskRemoved = 3,
        LiveUnplugged = 4,
    };

    struct Outcome
    {
        qint8 connectFlag = NoEvent;
        QString devName;
    };

    explicit HotplugMatcher(HotplugTable table);

    // Whether the live page could connect now (no bulk link open, no attempt
    // running). Asked only for vendor A's bulk cameras.
    void setCanConnect(std::function<bool()> canConnect);

    // Volumes the system reports as mounted, valid and ready, by root folder.
    void setMountedVolumes(std::function<QStringList()> mountedVolumes);

    // Where no device events come (no udev), a camera drive is recognised by
    // its volume alone: cameraVolume names the model of the camera drive
    // mounted at a root ("" for any other volume). A camera volume's
    // arrival then raises the disk-mounted event and its removal (only of a
    // volume announced so) the disk-removed event.
    void setVolumesOnly(bool on, std::function<QString(const QString &root)> cameraVolume = {});

    Outcome handle(const HotplugEvent &event);

    QString rememberedModelName() const { return m_remembered; }
    const HotplugTable &table() const { return m_table; }

private:
    Outcome deviceEvent(const QString &path, bool arrival);
    const HotplugIdentity *matchVendorA(const QString &path, bool arrival) const;
    const HotplugIdentity *matchVendorB(const QString &path) const;
    const HotplugIdentity *matchDisk(const QString &path, bool arrival) const;
    bool canConnect() const;

    HotplugTable m_table;
    QString m_remembered;
    std::function<bool()> m_canConnect;
    std::function<QStringList()> m_mountedVolumes;
    bool m_volumesOnly = false;
    std::function<QString(const QString &)> m_cameraVolume;
    QStringList m_cameraRoots; // camera volumes announced in volumes-only mode
};

// Drops an event that comes less than 2000 ms after the previous one; every
// event, dropped or not, becomes the previous one.
class HotplugDebounce
{
public:
    static constexpr qint64 IntervalMs = 2000;

    explicit HotplugDebounce(qint64 startMs = 0) : m_lastMs(startMs) {}
    void reset(qint64 nowMs) { m_lastMs = nowMs; }
    bool accept(qint64 nowMs);

private:
    qint64 m_lastMs;
};
