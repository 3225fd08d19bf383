/*
 * Lists the mounted volumes that lie on USB camera drives, each mount point paired with a product
 * text. A scan reads the mount table, traces each block device through sysfs to its whole disk,
 * gets that disk's properties and cuts the product text out of the model. Properties are sought in
 * libudev, then in udev's database file, then in plain sysfs attributes, and a source that names
 * no bus gives way to the next. Failures along the way yield empty values, so a volume that cannot
 * be traced is simply left out. The enumerator in force is shared process-wide behind a mutex and
 * created on first use.
 */
#include "driveenumerator.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMutex>
#include <QMutexLocker>
#include <QRegularExpression>

#include <libudev.h>

namespace {

QMutex gEnumeratorMutex;
std::shared_ptr<const DriveEnumerator> gEnumerator;

// Mount table fields escape blanks, tabs, newlines and backslashes as three
// octal digits.
QString decodeMountField(const QByteArray &field)
{
    // Bytes are collected first and decoded as UTF-8 only at the end, since a character of several
    // bytes may arrive as several escapes.
    QByteArray out;
    out.reserve(field.size());
    for (int i = 0; i < field.size(); ++i) {
        if (field.at(i) == '\\' && i + 3 < field.size()) {
            const QByteArray digits = field.mid(i + 1, 3);
            bool ok = false;
            const int value = digits.toInt(&ok, 8);
            // Three octal digits reach 511, so a value that does not fit a byte is no escape and
            // its backslash is kept as text. "\040" gives 32, a blank.
            if (ok && digits.size() == 3 && value < 256) {
                out.append(char(value));
                i += 3;
                continue;
            }
        }
        out.append(field.at(i));
    }
    return QString::fromUtf8(out);
}

QString readAttribute(const QString &path)
{
    QFile file(path);
    // file-open: a file of the system (the mount table, udev's records), never a user's
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    // An unreadable file and an empty one both give an empty text, which callers take as "not
    // known".
    return QString::fromUtf8(file.read(4096)).trimmed();
}

// udev's ID_MODEL form of an inquiry string: trimmed, blanks as "_".
QString udevEncoded(const QString &text)
{
    QString out = text.trimmed();
    out.replace(QRegularExpression(QStringLiteral("\\s+")), QStringLiteral("_"));
    return out;
}

} // namespace

DriveEnumerator::~DriveEnumerator() = default;

std::shared_ptr<const DriveEnumerator> DriveEnumerator::current()
{
    // The lock covers both the check and the creation, so two threads asking first get the same
    // object. The caller's shared pointer keeps its enumerator alive through a scan even if
    // setCurrent replaces it meanwhile.
    QMutexLocker lock(&gEnumeratorMutex);
    if (!gEnumerator)
        gEnumerator = std::make_shared<LinuxDriveEnumerator>();
    return gEnumerator;
}

void DriveEnumerator::setCurrent(std::shared_ptr<const DriveEnumerator> enumerator)
{
    QMutexLocker lock(&gEnumeratorMutex);
    gEnumerator = std::move(enumerator);
}

LinuxDriveEnumerator::LinuxDriveEnumerator(QString sysfsRoot, QString mountsFile, QString udevDataRoot)
    : m_sysfsRoot(std::move(sysfsRoot))
    , m_mountsFile(std::move(mountsFile))
    , m_udevDataRoot(std::move(udevDataRoot))
{
    // "/sys/" must become "/sys", because later comparisons with that exact text decide whether
    // libudev is used and /dev links are followed. A lone "/" is kept.
    while (m_sysfsRoot.size() > 1 && m_sysfsRoot.endsWith(QLatin1Char('/')))
        m_sysfsRoot.chop(1);
}

QVector<LinuxDriveEnumerator::Mount> LinuxDriveEnumerator::readMounts(const QString &mountsFile)
{
    QVector<Mount> mounts;
    QFile file(mountsFile);
    // file-open: a file of the system (the mount table, udev's records), never a user's
    if (!file.open(QIODevice::ReadOnly))
        return mounts;
    // /proc files report size 0: read until the end, not by size.
    const QByteArray text = file.readAll();
    for (const QByteArray &line : text.split('\n')) {
        // Fields are split before their escapes are decoded, so a mount point with a blank stays
        // in one piece: "/media/My\040Disk" ends as "/media/My Disk/".
        const QList<QByteArray> fields = line.simplified().split(' ');
        if (fields.size() < 2 || !fields.at(0).startsWith("/dev/"))
            continue;
        Mount mount;
        mount.device = decodeMountField(fields.at(0));
        mount.root = decodeMountField(fields.at(1));
        if (mount.root.isEmpty() || !mount.root.startsWith(QLatin1Char('/')))
            continue;
        if (!mount.root.endsWith(QLatin1Char('/')))
            mount.root.append(QLatin1Char('/'));
        mounts.append(mount);
    }
    return mounts;
}

QString LinuxDriveEnumerator::productText(const DiskProperties &disk)
{
    if (disk.bus.compare(QLatin1String("usb"), Qt::CaseInsensitive) != 0)
        return QString();
    // The product is the model from the maker tag on; a tag only in the
    // vendor's name names no model.
    const QString model = disk.model.toLower();
    const int tag = model.indexOf(QLatin1String("kiv"));
    if (tag < 0)
        return QString();
    // "Prod_KivEmskar&x" is lower-cased, cut from the tag at index 5 and ended before the "&",
    // which leaves "kivemskar".
    QString product = model.mid(tag);
    const int end = product.indexOf(QLatin1Char('&'));
    if (end >= 0)
        product.truncate(end);
    return product;
}

QString LinuxDriveEnumerator::diskSysPath(const QString &device) const
{
    QString node = device;
    // Only on the system's own tree may /dev links (by-uuid, mapper) be
    // followed; a fake tree names its devices directly.
    if (m_sysfsRoot == QLatin1String("/sys")) {
        const QString target = QFileInfo(device).canonicalFilePath();
        if (!target.isEmpty())
            node = target;
    }
    const QString name = QFileInfo(node).fileName();
    if (name.isEmpty() || name.contains(QLatin1Char('/')) || name == QLatin1String("..")
        || name == QLatin1String("."))
        return QString();
    const QString link = m_sysfsRoot + QStringLiteral("/class/block/") + name;
    // The class entry is a link; resolving it gives the place in the device tree, whose parent
    // folders tell the disk and the bus.
    QString path = QFileInfo(link).canonicalFilePath();
    if (path.isEmpty() || !QFileInfo(path).isDir())
        return QString();
    // A partition's folder lies inside its disk's folder.
    if (QFileInfo::exists(path + QStringLiteral("/partition")))
        path = QFileInfo(path).path();
    return path;
}

bool LinuxDriveEnumerator::readUdevDatabase(const QString &diskPath, DiskProperties *out) const
{
    const QString dev = readAttribute(diskPath + QStringLiteral("/dev"));
    if (dev.isEmpty() || m_udevDataRoot.isEmpty())
        return false;
    // The kernel's "dev" attribute holds "major:minor", so "8:16" leads to the file "b8:16".
    QFile file(m_udevDataRoot + QStringLiteral("/b") + dev);
    // file-open: a file of the system (the mount table, udev's records), never a user's
    if (!file.open(QIODevice::ReadOnly))
        return false;
    bool any = false;
    for (const QByteArray &raw : file.readAll().split('\n')) {
        if (!raw.startsWith("E:"))
            continue;
        const QString line = QString::fromUtf8(raw.mid(2));
        const int eq = line.indexOf(QLatin1Char('='));
        if (eq <= 0)
            continue;
        const QString key = line.left(eq);
        const QString value = line.mid(eq + 1);
        if (key == QLatin1String("ID_BUS"))
            out->bus = value, any = true;
        else if (key == QLatin1String("ID_VENDOR"))
            out->vendor = value, any = true;
        else if (key == QLatin1String("ID_MODEL"))
            out->model = value, any = true;
    }
    // False may come with vendor or model already filled in, so the caller has to reset the
    // properties before trying another source.
    return any && !out->bus.isEmpty();
}

bool LinuxDriveEnumerator::readLibudev(const QString &diskPath, DiskProperties *out) const
{
    udev *context = udev_new();
    if (!context)
        return false;
    bool found = false;
    if (udev_device *device = udev_device_new_from_syspath(context, QFile::encodeName(diskPath).constData())) {
        const auto property = [device](const char *key) {
            // A property udev lacks comes back as a null pointer, which fromUtf8 turns into a null
            // string.
            return QString::fromUtf8(udev_device_get_property_value(device, key));
        };
        out->bus = property("ID_BUS");
        out->vendor = property("ID_VENDOR");
        out->model = property("ID_MODEL");
        found = !out->bus.isEmpty();
        udev_device_unref(device);
    }
    udev_unref(context);
    return found;
}

LinuxDriveEnumerator::DiskProperties LinuxDriveEnumerator::diskProperties(const QString &diskPath) const
{
    DiskProperties disk;
    if (diskPath.isEmpty())
        return disk;
    if (m_sysfsRoot == QLatin1String("/sys") && readLibudev(diskPath, &disk))
        return disk;
    // Drops whatever a failed source left behind, so that values of two sources never mix.
    disk = DiskProperties();
    if (readUdevDatabase(diskPath, &disk))
        return disk;
    disk = DiskProperties();
    // The kernel's view: a USB mass-storage disk sits below a USB device node
    // ("usb1", "1-2", ...) in the device tree.
    const QString relative = diskPath.mid(m_sysfsRoot.size());
    static const QRegularExpression usbNode(QStringLiteral("/usb\\d+/"));
    if (relative.contains(usbNode))
        disk.bus = QStringLiteral("usb");
    // The inquiry strings are brought to udev's form, so productText sees the same kind of model
    // text from every source.
    disk.vendor = udevEncoded(readAttribute(diskPath + QStringLiteral("/device/vendor")));
    disk.model = udevEncoded(readAttribute(diskPath + QStringLiteral("/device/model")));
    return disk;
}

QMap<QString, QString> LinuxDriveEnumerator::enumUsbDisks() const
{
    QMap<QString, QString> drives;
    QHash<QString, QString> productOfDisk; // one look-up per disk
    for (const Mount &mount : readMounts(m_mountsFile)) {
        const QString disk = diskSysPath(mount.device);
        if (disk.isEmpty())
            continue;
        // An empty product is remembered too, so further partitions of a disk that is no camera
        // cost no second look-up.
        auto known = productOfDisk.constFind(disk);
        if (known == productOfDisk.constEnd())
            known = productOfDisk.insert(disk, productText(diskProperties(disk)));
        if (!known.value().isEmpty())
            drives.insert(mount.root, known.value());
    }
    return drives;
}
