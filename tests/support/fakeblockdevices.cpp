/*
 * Lays out a make-believe set of block devices as plain files and symbolic links: a sysfs tree,
 * udev records and a mount table. The constructor creates the folders and an empty mount table,
 * which the later calls rely on. The USB and ATA variants only choose a bus path and leave the
 * rest to addDisk. Mount lines are kept in memory, and the table is written anew after each
 * change.
 */
#include "fakeblockdevices.h"

#include <QDir>
#include <QFile>

namespace {

void writeText(const QString &path, const QString &text)
{
    // Creates the parent folders first, so callers can name files in any order; an existing file
    // is replaced.
    QDir().mkpath(path.left(path.lastIndexOf(QLatin1Char('/'))));
    QFile file(path);
    if (file.open(QIODevice::WriteOnly))
        file.write(text.toUtf8());
}

QString padded(const QString &text, int width)
{
    // Pads but does not cut: a text longer than width stays whole.
    return text.leftJustified(width, QLatin1Char(' '));
}

} // namespace

FakeBlockDevices::FakeBlockDevices(const QString &folder)
    : m_folder(QDir::cleanPath(folder))
{
    QDir().mkpath(sysfsRoot() + QStringLiteral("/class/block"));
    QDir().mkpath(udevDataRoot());
    writeMounts();
}

void FakeBlockDevices::addDisk(const QString &busPath, const QString &disk, int major, int minor,
                               const QString &vendor, const QString &model, int partitions)
{
    const QString device = sysfsRoot() + QStringLiteral("/devices/") + busPath;
    writeText(device + QStringLiteral("/vendor"), padded(vendor, 8) + QLatin1Char('\n'));
    writeText(device + QStringLiteral("/model"), padded(model, 16) + QLatin1Char('\n'));
    const QString diskPath = device + QStringLiteral("/block/") + disk;
    writeText(diskPath + QStringLiteral("/dev"), QStringLiteral("%1:%2\n").arg(major).arg(minor));
    // Written for ATA disks as well, so the bus path, not this flag, tells the two kinds apart.
    writeText(diskPath + QStringLiteral("/removable"), QStringLiteral("1\n"));
    // Resolved from the disk's own folder: two levels above block/sdb is the device folder holding
    // vendor and model.
    QFile::link(QStringLiteral("../.."), diskPath + QStringLiteral("/device"));
    QFile::link(diskPath, sysfsRoot() + QStringLiteral("/class/block/") + disk);
    for (int p = 1; p <= partitions; ++p) {
        const QString name = disk + QString::number(p);
        const QString partPath = diskPath + QLatin1Char('/') + name;
        // Partitions take the minors after the disk's: for sdb at 8:16, sdb1 gets 8:17.
        writeText(partPath + QStringLiteral("/dev"), QStringLiteral("%1:%2\n").arg(major).arg(minor + p));
        writeText(partPath + QStringLiteral("/partition"), QStringLiteral("%1\n").arg(p));
        QFile::link(partPath, sysfsRoot() + QStringLiteral("/class/block/") + name);
    }
}

void FakeBlockDevices::addUsbDisk(const QString &disk, int major, int minor, const QString &vendor,
                                  const QString &model, int partitions)
{
    // Disks whose minors lie in different blocks of 16 get their own host folder: minor 16 gives
    // host3, minor 32 host4. Numbers start at 2, clear of the ATA disk's host0.
    const QString host = QStringLiteral("host%1").arg(minor / 16 + 2);
    addDisk(QStringLiteral("pci0000:00/0000:00:14.0/usb2/2-1/2-1:1.0/%1/target%2:0:0/%2:0:0:0")
                .arg(host).arg(minor / 16 + 2),
            disk, major, minor, vendor, model, partitions);
}

void FakeBlockDevices::addAtaDisk(const QString &disk, int major, int minor, const QString &vendor,
                                  const QString &model, int partitions)
{
    addDisk(QStringLiteral("pci0000:00/0000:00:17.0/ata1/host0/target0:0:0/0:0:0:0"), disk, major, minor, vendor,
            model, partitions);
}

void FakeBlockDevices::addUdevRecord(int major, int minor, const QStringList &properties)
{
    QString text;
    for (const QString &property : properties)
        text += QStringLiteral("E:") + property + QLatin1Char('\n');
    // The file is named by device number, such as b8:16; a second call for the same number
    // replaces the record.
    writeText(udevDataRoot() + QStringLiteral("/b%1:%2").arg(major).arg(minor), text);
}

void FakeBlockDevices::addMount(const QString &device, const QString &mountPoint, const QString &type)
{
    QString escaped = mountPoint;
    // Backslashes must be escaped first, or those added for spaces and tabs would be escaped
    // again. "/media/My Disk" becomes "/media/My\040Disk".
    escaped.replace(QLatin1Char('\\'), QStringLiteral("\\134"));
    escaped.replace(QLatin1Char(' '), QStringLiteral("\\040"));
    escaped.replace(QLatin1Char('\t'), QStringLiteral("\\011"));
    m_mountLines << QStringLiteral("%1 %2 %3 rw,nosuid,nodev,relatime 0 0").arg(device, escaped, type);
    writeMounts();
}

void FakeBlockDevices::addRawMountLine(const QString &line)
{
    // Taken as given, without escaping, so a test can supply a line addMount would not produce.
    m_mountLines << line;
    writeMounts();
}

void FakeBlockDevices::clearMounts()
{
    m_mountLines.clear();
    writeMounts();
}

void FakeBlockDevices::writeMounts()
{
    writeText(mountsFile(), m_mountLines.join(QLatin1Char('\n')) + QLatin1Char('\n'));
}
