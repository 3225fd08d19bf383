#pragma once

#include <QString>
#include <QStringList>

// A fake sysfs tree, udev database and mounts file in a folder of the test's
// own, laid out as the kernel and udev lay out the real ones, for the Linux
// drive enumerator:
//   sys/devices/<bus path>/block/<disk>/{dev,removable,<partition>/{dev,partition}}
//   sys/devices/<bus path>/{vendor,model}             (SCSI inquiry strings)
//   sys/class/block/<name> -> the disk or partition folder (symbolic links)
//   udev/b<major>:<minor>                            ("E:KEY=value" lines)
//   mounts                                           (fstab format)
class FakeBlockDevices
{
public:
    explicit FakeBlockDevices(const QString &folder);

    QString sysfsRoot() const { return m_folder + QStringLiteral("/sys"); }
    QString udevDataRoot() const { return m_folder + QStringLiteral("/udev"); }
    QString mountsFile() const { return m_folder + QStringLiteral("/mounts"); }

    // A USB mass-storage disk (behind a "usbN" node) with the inquiry
    // vendor and model padded as the kernel reports them, and partitions
    // "<disk>1", "<disk>2", ... as many as given (0: the disk itself holds
    // the file system).
    void addUsbDisk(const QString &disk, int major, int minor, const QString &vendor, const QString &model,
                    int partitions = 1);
    // A disk on the ATA bus.
    void addAtaDisk(const QString &disk, int major, int minor, const QString &vendor, const QString &model,
                    int partitions = 1);
    // udev's record of a disk: the properties written as udev writes them.
    void addUdevRecord(int major, int minor, const QStringList &properties);
    // One line of the mounts file; blanks in the mount point are escaped.
    void addMount(const QString &device, const QString &mountPoint, const QString &type = QStringLiteral("vfat"));
    void addRawMountLine(const QString &line);
    // Unmounts everything: an empty mounts file.
    void clearMounts();

private:
    void addDisk(const QString &busPath, const QString &disk, int major, int minor, const QString &vendor,
                 const QString &model, int partitions);
    void writeMounts();

    QString m_folder;
    QStringList m_mountLines;
};
