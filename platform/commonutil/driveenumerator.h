#pragma once

#include "commonutil_global.h"

#include <QHash>
#include <QMap>
#include <QString>
#include <QVector>

#include <memory>

// Where the file browser's drive scan learns which camera drives are present:
// every mounted volume of a USB disk whose product text names a camera model.
//
// enumUsbDisks runs on a pool thread while the GUI waits; an implementation
// is immutable after construction, touches no widget and may be called from
// any thread.
class COMMONUTIL_EXPORT DriveEnumerator
{
public:
    virtual ~DriveEnumerator();

    // Drive root (the mount point followed by "/") to the lower-cased product
    // text of its USB disk from the maker tag on ("kivemskar"), which
    // CU::getKivdevTypeFormUsb maps to a camera type. Volumes of other disks
    // are left out; nothing is reported as an error.
    virtual QMap<QString, QString> enumUsbDisks() const = 0;

    // The enumerator in force: the system's (LinuxDriveEnumerator over /sys
    // and /proc/self/mounts) unless one was installed. Never null.
    static std::shared_ptr<const DriveEnumerator> current();
    // Installs an enumerator for later scans; null restores the system's.
    static void setCurrent(std::shared_ptr<const DriveEnumerator> enumerator);
};

// Camera drives on Linux: the mounted block devices of the mounts file, each
// traced through sysfs to its whole disk, whose udev properties (ID_BUS,
// ID_VENDOR, ID_MODEL) say whether it is a USB disk and what its product is.
//
// Properties come from libudev when sysfsRoot is the system's "/sys"; for any
// other root (a test's fake tree), and whenever udev knows nothing of the
// disk (no udev daemon, as in a container), they are read where udev itself
// finds them: the udev database file "<udevDataRoot>/b<major>:<minor>"
// ("E:KEY=value" lines), else the sysfs attributes (the disk is on the USB
// bus when its device path passes a "usbN" node; vendor and model are the
// SCSI inquiry strings "device/vendor" and "device/model").
class COMMONUTIL_EXPORT LinuxDriveEnumerator : public DriveEnumerator
{
public:
    struct Mount
    {
        QString device;  // "/dev/sdb1"
        QString root;    // the mount point with a trailing "/"
    };

    struct DiskProperties
    {
        QString bus;     // ID_BUS ("usb", "ata", ...)
        QString vendor;  // ID_VENDOR
        QString model;   // ID_MODEL (blanks as "_", as udev writes it)
    };

    explicit LinuxDriveEnumerator(QString sysfsRoot = QStringLiteral("/sys"),
                                  QString mountsFile = QStringLiteral("/proc/self/mounts"),
                                  QString udevDataRoot = QStringLiteral("/run/udev/data"));

    QMap<QString, QString> enumUsbDisks() const override;

    // The block-device mounts of a mounts file (fstab format, octal escapes
    // such as "\040" decoded), in file order. A device mounted twice gives
    // two entries.
    static QVector<Mount> readMounts(const QString &mountsFile);
    // The product text of a disk, or empty when it is not a USB disk or its
    // model carries no maker tag.
    static QString productText(const DiskProperties &disk);

    // The sysfs folder of the whole disk that holds a block device
    // ("/dev/sdb1" -> "<sysfs>/devices/.../block/sdb"); empty when unknown.
    QString diskSysPath(const QString &device) const;
    DiskProperties diskProperties(const QString &diskSysPath) const;

private:
    bool readUdevDatabase(const QString &diskSysPath, DiskProperties *out) const;
    bool readLibudev(const QString &diskSysPath, DiskProperties *out) const;

    QString m_sysfsRoot;
    QString m_mountsFile;
    QString m_udevDataRoot;
};
