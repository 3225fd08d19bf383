// Camera drives on Linux: the enumerator over a fake sysfs tree, udev
// database and mounts file, and the product texts the device catalogue maps
// to camera types.

#include "fakeblockdevices.h"

#include <cu.h>
#include <driveenumerator.h>

#include <QTemporaryDir>
#include <QtTest>

using Drives = QMap<QString, QString>;
// The test table keeps its cells as meta types. A key is a mount root ending in "/", its value the
// lower-case product text.
Q_DECLARE_METATYPE(Drives)

class TestDriveEnumerator : public QObject
{
    Q_OBJECT

private slots:
    void drives_data();
    void drives();
    void mountPointsAreDecoded();
    void productTexts_data();
    void productTexts();
    void productsMapToCameraTypes_data();
    void productsMapToCameraTypes();
    void systemTreeAnswers();
};

// Each row builds its own fake system through a small script of steps.
using Setup = std::function<void(FakeBlockDevices &)>;
// A script is kept as table data and runs only in drives(), once that row's fake exists, so it
// takes the fake as an argument and captures nothing.
Q_DECLARE_METATYPE(Setup)

void TestDriveEnumerator::drives_data()
{
    // Each row streams its values in the order of these columns, and drives() fetches them by the
    // same names and types.
    QTest::addColumn<Setup>("setup");
    QTest::addColumn<Drives>("expected");

    QTest::newRow("no drive") << Setup([](FakeBlockDevices &fake) {
        fake.addAtaDisk("sda", 8, 0, "ATA", "Samsung SSD 870", 2);
        fake.addMount("/dev/sda2", "/");
        fake.addRawMountLine("proc /proc proc rw 0 0");
        fake.addRawMountLine("tmpfs /run tmpfs rw 0 0");
    }) << Drives();

    QTest::newRow("camera partition") << Setup([](FakeBlockDevices &fake) {
        // The bus and model belong to the disk sdb, while the mount names its partition sdb1, so
        // the enumerator has to get from the partition to its disk. KivEmskar then comes out as
        // "kivemskar".
        fake.addUsbDisk("sdb", 8, 16, "Generic", "KivEmskar", 1);
        fake.addMount("/dev/sdb1", "/media/user/CAMERA");
    }) << Drives{{"/media/user/CAMERA/", "kivemskar"}};

    QTest::newRow("whole disk, two mounts, two cameras") << Setup([](FakeBlockDevices &fake) {
        // With no partition, the mount names the disk itself, so sdc has to be found without a
        // partition number to strip.
        fake.addUsbDisk("sdc", 8, 32, "Generic", "KivHarnok", 0);
        fake.addUsbDisk("sdd", 8, 48, "Generic", "KivVorlen", 1);
        fake.addMount("/dev/sdc", "/media/u/F");
        fake.addMount("/dev/sdd1", "/media/u/E");
        // The result is keyed by mount root, so one partition mounted twice gives two entries with
        // the same product.
        fake.addMount("/dev/sdd1", "/mnt/again");
    }) << Drives{{"/media/u/F/", "kivharnok"}, {"/media/u/E/", "kivvorlen"}, {"/mnt/again/", "kivvorlen"}};

    QTest::newRow("not on the USB bus") << Setup([](FakeBlockDevices &fake) {
        // The model alone would pass as a camera; only the bus keeps this disk out.
        fake.addAtaDisk("sda", 8, 0, "ATA", "KivEmskar", 1);
        fake.addMount("/dev/sda1", "/data");
    }) << Drives();

    QTest::newRow("a USB stick of another maker") << Setup([](FakeBlockDevices &fake) {
        fake.addUsbDisk("sdb", 8, 16, "SanDisk", "Cruzer Blade", 1);
        fake.addMount("/dev/sdb1", "/media/user/STICK");
    }) << Drives();

    QTest::newRow("maker tag only in the vendor") << Setup([](FakeBlockDevices &fake) {
        // The tag counts in the model only, so "KivTech" as vendor does not make a camera of
        // "Storage".
        fake.addUsbDisk("sdb", 8, 16, "KivTech", "Storage", 1);
        fake.addMount("/dev/sdb1", "/media/user/X");
    }) << Drives();

    QTest::newRow("udev's record wins over sysfs") << Setup([](FakeBlockDevices &fake) {
        fake.addUsbDisk("sdb", 8, 16, "Generic", "Mass Storage", 1);
        // The record is matched to the disk by its device numbers, 8 and 16. The sysfs model "Mass
        // Storage" has no tag, so "kiveldrin" can come only from this record.
        fake.addUdevRecord(8, 16, {"ID_BUS=usb", "ID_VENDOR=Generic", "ID_MODEL=KivEldrin"});
        fake.addMount("/dev/sdb1", "/media/user/CAM");
    }) << Drives{{"/media/user/CAM/", "kiveldrin"}};

    QTest::newRow("udev says not USB") << Setup([](FakeBlockDevices &fake) {
        fake.addUsbDisk("sdb", 8, 16, "Generic", "KivEldrin", 1);
        // Both sources name a tagged model and the disk sits on USB in sysfs; ID_BUS=ata still
        // decides.
        fake.addUdevRecord(8, 16, {"ID_BUS=ata", "ID_MODEL=KivEldrin"});
        fake.addMount("/dev/sdb1", "/media/user/CAM");
    }) << Drives();

    QTest::newRow("device unknown to sysfs, odd names") << Setup([](FakeBlockDevices &fake) {
        fake.addMount("/dev/sdz1", "/media/gone");
        fake.addMount("/dev/..", "/media/dots");
        // A line that stops after the device has no mount point to report, and the empty line
        // below has no fields at all.
        fake.addRawMountLine("/dev/sdb1");
        fake.addRawMountLine("");
    }) << Drives();
}

void TestDriveEnumerator::drives()
{
    QFETCH(Setup, setup);
    QFETCH(Drives, expected);
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    // Every row gets a fresh folder, so no disk or mount of one row shows up in the next.
    FakeBlockDevices fake(folder.path());
    setup(fake);
    const LinuxDriveEnumerator enumerator(fake.sysfsRoot(), fake.mountsFile(), fake.udevDataRoot());
    // Whole maps are compared, so a drive too many fails as well as a missing one.
    QCOMPARE(enumerator.enumUsbDisks(), expected);
}

void TestDriveEnumerator::mountPointsAreDecoded()
{
    QTemporaryDir folder;
    FakeBlockDevices fake(folder.path());
    fake.addUsbDisk("sdb", 8, 16, "Generic", "KivVestro", 1);
    // Linux writes a space in a mounts file as \040 and a backslash as \134. Both have to come
    // back as plain characters, and the Chinese ones unchanged.
    fake.addMount("/dev/sdb1", QString::fromUtf8("/media/user/相机 A\\B"));
    const QVector<LinuxDriveEnumerator::Mount> mounts = LinuxDriveEnumerator::readMounts(fake.mountsFile());
    // The size is checked first because first() must not be called on an empty vector.
    QCOMPARE(mounts.size(), 1);
    QCOMPARE(mounts.first().device, QStringLiteral("/dev/sdb1"));
    QCOMPARE(mounts.first().root, QString::fromUtf8("/media/user/相机 A\\B/"));
    const LinuxDriveEnumerator enumerator(fake.sysfsRoot(), fake.mountsFile(), fake.udevDataRoot());
    QCOMPARE(enumerator.enumUsbDisks().value(QString::fromUtf8("/media/user/相机 A\\B/")), QStringLiteral("kivvestro"));
    // A missing mounts file is no drive at all.
    QVERIFY(LinuxDriveEnumerator::readMounts(folder.filePath("none")).isEmpty());
}

void TestDriveEnumerator::productTexts_data()
{
    QTest::addColumn<QString>("bus");
    QTest::addColumn<QString>("vendor");
    QTest::addColumn<QString>("model");
    QTest::addColumn<QString>("product");
    QTest::newRow("model") << "usb" << "Generic" << "KivBelvo" << "kivbelvo";
    // The text starts at the tag, not at the start of the model: "Cam_" is dropped.
    QTest::newRow("tag inside the model") << "usb" << "Generic" << "Cam_KivBrenmo" << "kivbrenmo";
    QTest::newRow("bus in capitals") << "USB" << "Generic" << "KivTolvik" << "kivtolvik";
    // Same model as the row above, so the bus makes the difference.
    QTest::newRow("other bus") << "ata" << "Generic" << "KivTolvik" << "";
    QTest::newRow("no tag") << "usb" << "Generic" << "Flash_Disk" << "";
}

void TestDriveEnumerator::productTexts()
{
    QFETCH(QString, bus);
    QFETCH(QString, vendor);
    QFETCH(QString, model);
    QFETCH(QString, product);
    LinuxDriveEnumerator::DiskProperties disk;
    disk.bus = bus;
    disk.vendor = vendor;
    disk.model = model;
    QCOMPARE(LinuxDriveEnumerator::productText(disk), product);
}

void TestDriveEnumerator::productsMapToCameraTypes_data()
{
    QTest::addColumn<QString>("product");
    QTest::addColumn<int>("type");
    QTest::newRow("0") << "kivemskar" << 0;
    QTest::newRow("2, written in capitals by the camera") << "kivharnok" << 2;
    QTest::newRow("9") << "kivbelvo" << 9;
    // The name carries the maker tag yet has no camera type: being listed as a drive does not
    // imply a type other than -1.
    QTest::newRow("drive-only model") << "kivsivrak" << -1;
    QTest::newRow("unknown") << "kivnothing" << -1;
}

void TestDriveEnumerator::productsMapToCameraTypes()
{
    QFETCH(QString, product);
    QFETCH(int, type);
    QCOMPARE(CU::getKivdevTypeFormUsb(product), type);
}

void TestDriveEnumerator::systemTreeAnswers()
{
    // The machine's own tree: whatever is mounted, every root reported is a
    // mount point with a trailing "/" and a product with the maker tag.
    const LinuxDriveEnumerator enumerator;
    // What is mounted differs between machines, so only the form of the entries is checked, and an
    // empty map passes.
    const Drives drives = enumerator.enumUsbDisks();
    for (auto it = drives.constBegin(); it != drives.constEnd(); ++it) {
        QVERIFY(it.key().endsWith('/'));
        QVERIFY(it.value().startsWith("kiv"));
    }
    // No test here calls setCurrent(), so this asks for the enumerator that is there by default.
    QVERIFY(DriveEnumerator::current());
}

// Runs on a QCoreApplication, so these tests need no display.
QTEST_GUILESS_MAIN(TestDriveEnumerator)
#include "tst_driveenumerator.moc"
