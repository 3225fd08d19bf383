/*
 * Turns udev reports and changes of the mount table into hotplugEvent signals. Two paths run side
 * by side once start() is called: the monitor's descriptor wakes readMonitor, which reports USB
 * devices and disks by a normalised path, and the mount table (or a timer where it can't be
 * opened) wakes rescanVolumes, which compares the mounted roots with the remembered set. The
 * system calls behind both sit in a HotplugPlatform that can be exchanged while the source is
 * stopped. stop() undoes what start() set up, and the destructor relies on it.
 */
#include "udevhotplugsource.h"

#include "kitclock.h"

#include <QDebug>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QSocketNotifier>
#include <QStorageInfo>
#include <QTimer>

#include <algorithm>

#include <fcntl.h>
#include <libudev.h>
#include <unistd.h>

namespace {

// Brings an id to four upper-case digits, so that the same id compares equal however it was
// padded: "1a2" gives "01A2". Text that is not hexadecimal, or is above FFFF such as "12345",
// gives an empty string, which the caller takes as missing.
QString hex4(const QString &text)
{
    bool ok = false;
    const uint value = text.toUInt(&ok, 16);
    if (!ok || value > 0xFFFF)
        return QString();
    return QStringLiteral("%1").arg(value, 4, 16, QLatin1Char('0')).toUpper();
}

// The list entries belong to the device, so names and values are copied out here; the result stays
// usable after the device is released.
QHash<QString, QString> propertiesOf(udev_device *device)
{
    QHash<QString, QString> properties;
    for (udev_list_entry *entry = udev_device_get_properties_list_entry(device); entry;
         entry = udev_list_entry_get_next(entry)) {
        properties.insert(QString::fromUtf8(udev_list_entry_get_name(entry)),
                          QString::fromUtf8(udev_list_entry_get_value(entry)));
    }
    return properties;
}

// The system's side: a libudev netlink monitor for USB devices and disks.
class UdevPlatform : public HotplugPlatform
{
public:
    ~UdevPlatform() override { closeMonitor(); }

    bool openMonitor() override
    {
        // Without a running udev daemon (a container) the monitor would open
        // but never report anything.
        if (!QFileInfo::exists(QStringLiteral("/run/udev/control"))) {
            qWarning() << "Device hot-plug is not available: no udev on this system; only mounted drives are watched.";
            return false;
        }
        // If no context can be made, m_monitor stays null and the next check takes the same
        // failure path.
        m_udev = udev_new();
        if (m_udev)
            m_monitor = udev_monitor_new_from_netlink(m_udev, "udev");
        // The matches must be in place before receiving is enabled. A device passes when it fits
        // either of the two.
        if (!m_monitor || udev_monitor_filter_add_match_subsystem_devtype(m_monitor, "usb", "usb_device") < 0
            || udev_monitor_filter_add_match_subsystem_devtype(m_monitor, "block", "disk") < 0
            || udev_monitor_enable_receiving(m_monitor) < 0) {
            qWarning() << "Device hot-plug is not available: the udev monitor could not be opened.";
            closeMonitor();
            return false;
        }
        return true;
    }

    // Can be called repeatedly, since each pointer is cleared once released: a failed openMonitor,
    // stop() and the destructor may all come here. The monitor goes before the context it was made
    // from.
    void closeMonitor() override
    {
        if (m_monitor) {
            udev_monitor_unref(m_monitor);
            m_monitor = nullptr;
        }
        if (m_udev) {
            udev_unref(m_udev);
            m_udev = nullptr;
        }
    }

    int monitorFd() const override { return m_monitor ? udev_monitor_get_fd(m_monitor) : -1; }

    // Takes one waiting report; false leaves the caller's report untouched. The device is released
    // here, after its strings have been copied.
    bool receive(DeviceReport *report) override
    {
        udev_device *device = m_monitor ? udev_monitor_receive_device(m_monitor) : nullptr;
        if (!device)
            return false;
        report->action = QString::fromUtf8(udev_device_get_action(device));
        report->subsystem = QString::fromUtf8(udev_device_get_subsystem(device));
        report->devtype = QString::fromUtf8(udev_device_get_devtype(device));
        report->properties = propertiesOf(device);
        udev_device_unref(device);
        return true;
    }

    QStringList volumeRoots() const override { return UdevHotplugSource::mountedVolumeRoots(); }
    QString mountTable() const override { return QStringLiteral("/proc/self/mounts"); }

private:
    struct udev *m_udev = nullptr;
    struct udev_monitor *m_monitor = nullptr;
};

} // namespace

HotplugPlatform::~HotplugPlatform() = default;

UdevHotplugSource::UdevHotplugSource(QObject *parent)
    : QObject(parent)
    , m_platform(new UdevPlatform)
{
    // Lets queued connections carry the event, which they look up by this name.
    qRegisterMetaType<HotplugEvent>("HotplugEvent");
}

// Refused while running, because the notifier watches a descriptor of the present platform.
// Refusing null as well keeps m_platform usable without checks elsewhere.
void UdevHotplugSource::setPlatform(std::unique_ptr<HotplugPlatform> platform)
{
    if (m_active || !platform)
        return;
    m_platform = std::move(platform);
}

UdevHotplugSource::~UdevHotplugSource()
{
    // The notifiers are children and would outlive m_platform if left to QObject's destructor;
    // stopping here removes them before their descriptors close.
    stop();
}

// Builds one path form for arrival and removal, so the two can be matched. PRODUCT "1a2/b3c/100"
// without ID properties or serial gives "USB#VID_01A2&PID_0B3C#". An empty result means the device
// is not reported.
QString UdevHotplugSource::normalisedDevicePath(const QString &subsystem, const QString &devtype,
                                                const QHash<QString, QString> &properties)
{
    if (subsystem == QLatin1String("usb") && devtype == QLatin1String("usb_device")) {
        // PRODUCT is "vid/pid/bcdDevice" in lower-case hexadecimal without padding.
        const QStringList product = properties.value(QStringLiteral("PRODUCT")).split(QLatin1Char('/'));
        QString vid = properties.contains(QStringLiteral("ID_VENDOR_ID"))
            ? hex4(properties.value(QStringLiteral("ID_VENDOR_ID"))) : QString();
        QString pid = properties.contains(QStringLiteral("ID_MODEL_ID"))
            ? hex4(properties.value(QStringLiteral("ID_MODEL_ID"))) : QString();
        // When either id is missing or malformed, both are taken from PRODUCT, so the pair comes
        // from one source.
        if ((vid.isEmpty() || pid.isEmpty()) && product.size() >= 2) {
            vid = hex4(product.at(0));
            pid = hex4(product.at(1));
        }
        if (vid.isEmpty() || pid.isEmpty())
            return QString();
        return QStringLiteral("USB#VID_%1&PID_%2#%3")
            .arg(vid, pid, properties.value(QStringLiteral("ID_SERIAL_SHORT")));
    }
    if (subsystem == QLatin1String("block") && devtype == QLatin1String("disk")
        && properties.value(QStringLiteral("ID_BUS")) == QLatin1String("usb")) {
        // The values come from the device. Passing them in one arg() call keeps a "%2" inside a
        // vendor name from being replaced in turn. Missing properties leave their fields blank.
        return QStringLiteral("USBSTOR#Disk&Ven_%1&Prod_%2&Rev_%3#%4")
            .arg(properties.value(QStringLiteral("ID_VENDOR")), properties.value(QStringLiteral("ID_MODEL")),
                 properties.value(QStringLiteral("ID_REVISION")),
                 properties.value(QStringLiteral("ID_SERIAL_SHORT")));
    }
    return QString();
}

// The result tells whether device reports are available; volumes are watched even when it is
// false. A repeated call changes nothing and gives the same answer.
bool UdevHotplugSource::start()
{
    if (m_active)
        return m_monitorOpen;
    m_active = true;
    m_monitorOpen = m_platform->openMonitor();
    if (m_monitorOpen) {
        m_notifier = new QSocketNotifier(m_platform->monitorFd(), QSocketNotifier::Read, this);
        connect(m_notifier, &QSocketNotifier::activated, this, &UdevHotplugSource::readMonitor);
    }

    // The kernel flags the mount table as changed (POLLPRI) when a file
    // system is mounted or unmounted. Only where that table cannot be watched
    // does a slow timer poll it: an idle program must not wake up for nothing.
    for (const QString &root : m_platform->volumeRoots())
        m_volumes.insert(root);
    const QString mountTable = m_platform->mountTable();
    if (!mountTable.isEmpty())
        // file-open: the system's mount table, watched for changes
        m_mountFd = ::open(QFile::encodeName(mountTable).constData(), O_RDONLY | O_CLOEXEC);
    // Nothing is read from this descriptor: it serves as a wake-up, and rescanVolumes asks the
    // platform for the roots.
    if (m_mountFd >= 0) {
        m_mountNotifier = new QSocketNotifier(m_mountFd, QSocketNotifier::Exception, this);
        connect(m_mountNotifier, &QSocketNotifier::activated, this, &UdevHotplugSource::rescanVolumes);
    }
    if (!m_mountNotifier) {
        m_volumeTimer = new QTimer(this);
        // Never a spinning timer, however the clock is scaled (tests run with
        // every wait shrunk to nothing).
        m_volumeTimer->setInterval(std::max(KitClock::scaled(VolumeCheckMs), MinVolumeCheckMs));
        connect(m_volumeTimer, &QTimer::timeout, this, &UdevHotplugSource::rescanVolumes);
        m_volumeTimer->start();
    }
    return m_monitorOpen;
}

// Notifiers go before the descriptors they watch are closed. Clearing the volumes makes the next
// start() take a new baseline.
void UdevHotplugSource::stop()
{
    delete m_notifier;
    m_notifier = nullptr;
    delete m_mountNotifier;
    m_mountNotifier = nullptr;
    delete m_volumeTimer;
    m_volumeTimer = nullptr;
    if (m_mountFd >= 0) {
        ::close(m_mountFd);
        m_mountFd = -1;
    }
    if (m_monitorOpen)
        m_platform->closeMonitor();
    m_monitorOpen = false;
    m_active = false;
    m_volumes.clear();
}

// Handles one report per wake-up; the notifier fires again while more are waiting. Actions other
// than "add" and "remove", such as "change", are dropped.
void UdevHotplugSource::readMonitor()
{
    HotplugPlatform::DeviceReport report;
    if (!m_monitorOpen || !m_platform->receive(&report))
        return;
    const QString path = normalisedDevicePath(report.subsystem, report.devtype, report.properties);
    if (path.isEmpty() || (report.action != QLatin1String("add") && report.action != QLatin1String("remove")))
        return;
    HotplugEvent event;
    event.kind = report.action == QLatin1String("add") ? HotplugEvent::DeviceArrival : HotplugEvent::DeviceRemoval;
    event.devicePath = path;
    emit hotplugEvent(event);
}

QStringList UdevHotplugSource::mountedVolumeRoots()
{
    QStringList roots;
    for (const QStorageInfo &volume : QStorageInfo::mountedVolumes()) {
        // The device test leaves out file systems with no device node behind them, such as proc
        // and tmpfs.
        if (volume.isValid() && volume.isReady() && volume.device().startsWith("/dev/"))
            roots.append(volume.rootPath());
    }
    return roots;
}

// With "/" and "/media/a" remembered and "/" and "/media/b" mounted now, this reports the arrival
// of "/media/b", then the removal of "/media/a". Roots mounted at start() are in the baseline and
// are not announced.
void UdevHotplugSource::rescanVolumes()
{
    const QStringList roots = m_platform->volumeRoots();
    const QSet<QString> now(roots.cbegin(), roots.cend());
    for (const QString &root : roots) {
        if (!m_volumes.contains(root)) {
            HotplugEvent event;
            event.kind = HotplugEvent::VolumeArrival;
            event.volumeRoot = root;
            emit hotplugEvent(event);
        }
    }
    for (const QString &root : qAsConst(m_volumes)) {
        if (!now.contains(root)) {
            HotplugEvent event;
            event.kind = HotplugEvent::VolumeRemoval;
            event.volumeRoot = root;
            emit hotplugEvent(event);
        }
    }
    // Replaced last, since both loops compare against the earlier set.
    m_volumes = now;
}
