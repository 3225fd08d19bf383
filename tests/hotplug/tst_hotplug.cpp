/*
 * Checks how hot-plug reports become camera events, in two halves that meet at HotplugEvent. The
 * matcher half feeds hand-made events to HotplugMatcher and compares the flag, the name and the
 * remembered model after each one, since the outcome of a step depends on the steps before it. The
 * source half runs UdevHotplugSource on a fake platform whose reports and volume list the test
 * edits, then waits for the signals. Debouncing and the building of device paths are tested apart,
 * as tables of input and expected result. The last test needs the right to create a mount
 * namespace and is skipped without it.
 */
#include "hotplugmatcher.h"
#include "hotplugtable.h"
#include "kitclock.h"
#include "trywait.h"
#include "udevhotplugsource.h"

#include <kivdevicetable.h>

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <sched.h>
#include <sys/mount.h>
#include <unistd.h>

namespace {

// The identification table of the tests: made-up identifiers, the product
// strings of the cameras.
HotplugTable testTable()
{
    // Builds one identity from plain literals so that the table below reads as a grid. The last
    // argument marks a model whose live link is announced only while the live page can connect.
    auto row = [](const char *name, int type, HotplugIdentity::LiveLink link, HotplugIdentity::Vendor vendor,
                  const char *pid, const char *disk, bool onlyWhenCanConnect) {
        HotplugIdentity identity;
        identity.modelName = QString::fromLatin1(name);
        identity.devType = type;
        identity.liveLink = link;
        identity.vendor = vendor;
        identity.productId = QString::fromLatin1(pid);
        identity.diskProduct = QString::fromLatin1(disk);
        identity.liveOnlyWhenCanConnect = onlyWhenCanConnect;
        return identity;
    };
    using H = HotplugIdentity;
    HotplugTable table;
    table.vendorAId = QStringLiteral("AB12");
    table.vendorBId = QStringLiteral("CD34");
    // KivEmskar stands first because a sequence below tests the first disk product's case rule.
    // KivHarnok's disk product is spelled KIV here and Kiv in the tests' paths, which is what
    // exercises the case-insensitive comparison. KivSivrak has no vendor and no product id, so
    // only its disk can name it.
    table.rows = {
        row("KivEmskar", 0, H::VideoClass, H::VendorA, "0A01", "Prod_KivEmskar", false),
        row("KivEldrin", 1, H::VideoClass, H::VendorA, "0A02", "Prod_KivEldrin", false),
        row("KivHarnok", 2, H::VideoClass, H::VendorA, "0A03", "Prod_KIVHarnok", false),
        row("KivVorlen", 3, H::UsbBulk, H::VendorA, "0B01", "Prod_KivVorlen", true),
        row("KivVestro", 4, H::UsbBulk, H::VendorA, "0B02", "Prod_KivVestro", true),
        row("KivSivrak", -1, H::NoLive, H::VendorNone, "", "Prod_KivSivrak", false),
        row("KivTolvik", 8, H::UsbBulk, H::VendorA, "0B03", "Prod_KivTolvik", true),
        row("KivBelvo", 9, H::UsbBulk, H::VendorB, "0C01", "Prod_KivBelvo", false),
        row("KivBrenmo", 10, H::UsbBulk, H::VendorB, "0C02", "Prod_KivBrenmo", false),
    };
    return table;
}

// One event together with the state it is handled in and everything expected after it. A row of
// sequences_data is a list of these, run in order against one matcher.
struct Step
{
    HotplugEvent event;
    // The answer the matcher gets while this step is handled, if it asks whether the live page can
    // connect.
    bool canConnect = true;
    // The expected connectFlag. The rows use 0 for no event, 1 for a camera's volume mounted, 2
    // for a live camera plugged in, 3 for its volume removed and 4 for a live camera removed.
    qint8 flag = 0;
    QString name;
    // The model name the matcher must still hold after the step. It can be set while flag is 0,
    // because a disk is remembered silently until its volume appears.
    QString remembered;
};

// A step for a USB device or disk. The volume fields of the event keep their defaults.
Step device(HotplugEvent::Kind kind, const QString &path, qint8 flag, const QString &name,
            const QString &remembered, bool canConnect = true)
{
    Step step;
    step.event.kind = kind;
    step.event.devicePath = path;
    step.canConnect = canConnect;
    step.flag = flag;
    step.name = name;
    step.remembered = remembered;
    return step;
}

// A step for a volume. canConnect keeps its default of true, as no volume row varies it.
Step volume(HotplugEvent::Kind kind, const QString &root, bool mediaOrNetwork, qint8 flag,
            const QString &name, const QString &remembered)
{
    Step step;
    step.event.kind = kind;
    step.event.volumeRoot = root;
    step.event.mediaOrNetwork = mediaOrNetwork;
    step.flag = flag;
    step.name = name;
    step.remembered = remembered;
    return step;
}

// Short names that keep the rows of the sequence table readable.
const auto Arrive = HotplugEvent::DeviceArrival;
const auto Remove = HotplugEvent::DeviceRemoval;
const auto Mount = HotplugEvent::VolumeArrival;
const auto Unmount = HotplugEvent::VolumeRemoval;

// Gives a path in the form that normalisedPaths expects for a USB disk, with a serial added:
// KivVorlen becomes USBSTOR#Disk&Ven_Kiv&Prod_KivVorlen&Rev_1.00#0001.
QString disk(const char *product)
{
    return QStringLiteral("USBSTOR#Disk&Ven_Kiv&Prod_%1&Rev_1.00#0001").arg(QLatin1String(product));
}

// Stands in for udev and the mount table: reports are queued by the test,
// and a pipe makes the monitor's descriptor readable as a netlink socket is.
class FakePlatform : public HotplugPlatform
{
public:
    // What openMonitor answers; false plays a machine on which no device monitor can be opened.
    bool available = true;
    // The volumes mounted at the moment. A test mounts or unmounts one by editing this list, and
    // the source notices at its next look.
    QStringList roots{QStringLiteral("/")};
    QList<DeviceReport> queue;
    // These two count the calls, so that a test can check that a monitor is closed only if it was
    // opened.
    int opened = 0;
    int closed = 0;
    QString table;   // none: the periodic check alone sees volumes

    // If the pipe cannot be made, both ends become -1, and the closes in the destructor then
    // merely fail.
    FakePlatform()
    {
        if (::pipe(m_pipe) != 0)
            m_pipe[0] = m_pipe[1] = -1;
    }
    ~FakePlatform() override
    {
        ::close(m_pipe[0]);
        ::close(m_pipe[1]);
    }
    bool openMonitor() override
    {
        ++opened;
        return available;
    }
    void closeMonitor() override { ++closed; }
    int monitorFd() const override { return m_pipe[0]; }
    // Takes one byte from the pipe for each report, so the descriptor stays readable exactly as
    // long as reports are queued. The queue is tested first because a read on the empty pipe would
    // block the test.
    bool receive(DeviceReport *report) override
    {
        char byte = 0;
        if (queue.isEmpty() || ::read(m_pipe[0], &byte, 1) != 1)
            return false;
        *report = queue.takeFirst();
        return true;
    }
    QStringList volumeRoots() const override { return roots; }
    QString mountTable() const override { return table; }

    // Queues a report and writes the byte that announces it. QCOMPARE returns from this helper
    // alone, so a failed write marks the test as failed but does not stop the caller.
    void report(const QString &action, const QString &subsystem, const QString &devtype,
                const QHash<QString, QString> &properties)
    {
        queue.append(DeviceReport{action, subsystem, devtype, properties});
        const char byte = 1;
        QCOMPARE(::write(m_pipe[1], &byte, 1), ssize_t(1));
    }

private:
    int m_pipe[2];
};

} // namespace

// Lets QTest::addColumn and QFETCH carry a list of steps. The macro has to stand at global scope,
// outside the unnamed namespace.
Q_DECLARE_METATYPE(QVector<Step>)

class TestHotplug : public QObject
{
    Q_OBJECT

private slots:
    void sequences_data();
    void sequences();
    void shippedTableRecognisesTheCameras_data();
    void shippedTableRecognisesTheCameras();
    void debounce_data();
    void debounce();
    void normalisedPaths_data();
    void normalisedPaths();
    void udevSourceOpensAndCloses();
    void sourceWithoutMonitorStillWatchesVolumes();
    void volumesOnlyMatching();
    void sourceReportsDevicesAndVolumes();
    // Stays last: Qt Test runs the slots in the order of declaration, and this one leaves the
    // process in a mount namespace of its own.
    void watchedMountTableIsNotPolled();
};

void TestHotplug::sequences_data()
{
    // Each row starts with a fresh matcher that remembers nothing.
    QTest::addColumn<QVector<Step>>("steps");
    const QString media = QStringLiteral("/media/user/CAMERA");
    const QString none;

    // Mounting uses up the remembered model: the first volume takes the name and clears it, so the
    // second finds nothing to announce.
    QTest::newRow("disk then its volume, a second volume raises nothing")
        << QVector<Step>{device(Arrive, disk("KivVorlen"), 0, none, "KivVorlen"),
                         volume(Mount, media, false, 1, "KivVorlen", none),
                         volume(Mount, media, false, 0, none, none)};
    // The first step is silent since the page cannot connect, yet it still remembers KivVorlen.
    // The unknown disk then has to clear that name, or the stick's volume would be announced as a
    // camera.
    QTest::newRow("unknown disk forgets the model and its volume raises nothing")
        << QVector<Step>{device(Arrive, "USB#VID_AB12&PID_0B01#1", 0, none, "KivVorlen", false),
                         device(Arrive, disk("OtherStick"), 0, none, none),
                         volume(Mount, media, false, 0, none, none)};
    QTest::newRow("first disk product is case-sensitive on arrival")
        << QVector<Step>{device(Arrive, disk("KIVEMSKAR"), 0, none, none)};
    QTest::newRow("other disk products are case-insensitive")
        << QVector<Step>{device(Arrive, disk("KivHarnok"), 0, none, "KivHarnok")};
    // ELSEWHERE is not among the mounted volumes that sequences() reports. The model stays
    // remembered, so the right volume can still follow.
    QTest::newRow("volume that is not mounted raises nothing")
        << QVector<Step>{device(Arrive, disk("KivVestro"), 0, none, "KivVestro"),
                         volume(Mount, "/media/user/ELSEWHERE", false, 0, none, "KivVestro")};
    QTest::newRow("media and network volumes are ignored")
        << QVector<Step>{device(Arrive, disk("KivVestro"), 0, none, "KivVestro"),
                         volume(Mount, media, true, 0, none, "KivVestro"),
                         volume(Unmount, media, true, 0, none, "KivVestro")};
    // The path says 0a02 and the table 0A02, so products of vendor A match whatever their case.
    // canConnect is false here and makes no difference to a video-class camera.
    QTest::newRow("video-class camera of vendor A plugs at once")
        << QVector<Step>{device(Arrive, "USB#VID_AB12&PID_0a02#7", 2, "KivEldrin", "KivEldrin", false)};
    // No event is raised while the page cannot connect, but the model is remembered all the same.
    QTest::newRow("bulk camera of vendor A while the live page is connected")
        << QVector<Step>{device(Arrive, "USB#VID_AB12&PID_0B02#7", 0, none, "KivVestro", false)};
    QTest::newRow("bulk camera of vendor A while the live page can connect")
        << QVector<Step>{device(Arrive, "USB#VID_AB12&PID_0B03#7", 2, "KivTolvik", "KivTolvik", true)};
    QTest::newRow("bulk camera of vendor B plugs even while connected")
        << QVector<Step>{device(Arrive, "USB#VID_CD34&PID_0C02#7", 2, "KivBrenmo", "KivBrenmo", false)};
    QTest::newRow("vendor B products are case-sensitive")
        << QVector<Step>{device(Arrive, "USB#VID_CD34&PID_0c02#7", 0, none, none)};
    QTest::newRow("vendor fragment is case-sensitive")
        << QVector<Step>{device(Arrive, "USB#VID_ab12&PID_0A02#7", 0, none, none)};
    // Unlike an unknown disk, an unknown USB product leaves the remembered model alone.
    QTest::newRow("unknown product of vendor A changes nothing")
        << QVector<Step>{device(Arrive, disk("KivBelvo"), 0, none, "KivBelvo"),
                         device(Arrive, "USB#VID_AB12&PID_FFFF#7", 0, none, "KivBelvo")};
    // The limit on canConnect holds for removal as well: no flag, though the model is remembered.
    QTest::newRow("removing a streaming bulk camera of vendor A raises nothing")
        << QVector<Step>{device(Remove, "USB#VID_AB12&PID_0B01#7", 0, none, "KivVorlen", false)};
    QTest::newRow("removing a video-class camera")
        << QVector<Step>{device(Remove, "USB#VID_AB12&PID_0A03#7", 4, "KivHarnok", "KivHarnok", false)};
    // Mounting cleared the name, so the removed disk has to supply it again, here matched in lower
    // case. The volume's removal then gives flag 3 with an empty name and, unlike mounting, keeps
    // the model.
    QTest::newRow("removing the disk then its volume keeps the model")
        << QVector<Step>{device(Arrive, disk("KivVorlen"), 0, none, "KivVorlen"),
                         volume(Mount, media, false, 1, "KivVorlen", none),
                         device(Remove, disk("kivvorlen"), 0, none, "KivVorlen"),
                         volume(Unmount, media, false, 3, none, "KivVorlen")};
    QTest::newRow("volume removal without a remembered model raises nothing")
        << QVector<Step>{volume(Unmount, media, false, 0, none, none)};
}

void TestHotplug::sequences()
{
    QFETCH(QVector<Step>, steps);
    HotplugMatcher matcher(testTable());
    // Captured by reference below, so setting it before each handle call changes what the matcher
    // is told.
    bool canConnect = true;
    // Must equal the media path in sequences_data, or no volume of the table would count as
    // mounted.
    const QString mounted = QStringLiteral("/media/user/CAMERA");
    matcher.setCanConnect([&canConnect] { return canConnect; });
    matcher.setMountedVolumes([mounted] { return QStringList{QStringLiteral("/"), mounted}; });

    for (int i = 0; i < steps.size(); ++i) {
        const Step &step = steps.at(i);
        canConnect = step.canConnect;
        const HotplugMatcher::Outcome outcome = matcher.handle(step.event);
        // Written out instead of QCOMPARE so that a failure names the step within the row.
        QVERIFY2(outcome.connectFlag == step.flag,
                 qPrintable(QStringLiteral("step %1: flag %2, expected %3").arg(i).arg(outcome.connectFlag).arg(step.flag)));
        QCOMPARE(outcome.devName, step.name);
        QCOMPARE(matcher.rememberedModelName(), step.remembered);
    }
}

void TestHotplug::shippedTableRecognisesTheCameras_data()
{
    QTest::addColumn<QString>("model");
    QTest::addColumn<bool>("diskRecognised");
    // The drives of the adb-linked camera and of the JSON-tail camera are
    // not announced by hot-plug (the file browser lists them on its own).
    QTest::newRow("KivEmskar") << "KivEmskar" << true;
    QTest::newRow("KivEldrin") << "KivEldrin" << true;
    QTest::newRow("KivHarnok") << "KivHarnok" << true;
    QTest::newRow("KivVorlen") << "KivVorlen" << true;
    QTest::newRow("KivVestro") << "KivVestro" << true;
    QTest::newRow("KivPellam") << "KivPellam" << false;
    QTest::newRow("KivLorvan") << "KivLorvan" << false;
    QTest::newRow("KivTolvik") << "KivTolvik" << true;
    QTest::newRow("KivBelvo") << "KivBelvo" << true;
    QTest::newRow("KivBrenmo") << "KivBrenmo" << true;
    QTest::newRow("KivSivrak, a drive only") << "KivSivrak" << true;
}

void TestHotplug::shippedTableRecognisesTheCameras()
{
    // The program's own table: each camera's disk and, for a live camera,
    // its USB device are taken for that model on arrival and on removal.
    QFETCH(QString, model);
    QFETCH(bool, diskRecognised);
    const KivDeviceTable table = KivDeviceTable::builtIn();
    const KivDeviceRow *row = table.rowForModel(model);
    QVERIFY(row);
    // One matcher serves both halves of the test, so what the disk half leaves remembered is still
    // there when the USB half starts.
    HotplugMatcher matcher(hotplugTableFrom(table));
    matcher.setCanConnect([] { return true; });

    const QString diskPath = QStringLiteral("USBSTOR#Disk&Ven_Kiv&%1&Rev_1.00#0001").arg(row->diskProduct);
    for (const HotplugEvent::Kind kind : {Arrive, Remove}) {
        HotplugEvent event;
        event.kind = kind;
        event.devicePath = diskPath;
        matcher.handle(event);
        // Where the disk is not recognised, nothing may be remembered after arrival or after
        // removal.
        QCOMPARE(matcher.rememberedModelName(), diskRecognised ? model : QString());
    }
    // A model without a vendor has no USB path to build, so its test ends with the disk.
    if (row->vendor == KivVendor::None)
        return;
    // The path is put together from the table's own fragments, so the test follows the table when
    // an identifier changes. For a model whose disk is not recognised, the name below can come
    // from this path alone.
    const QString usbPath = table.vendorPathFragment(row->vendor) + QLatin1Char('&')
        + table.productPathFragment(*row) + QStringLiteral("#1");
    for (const HotplugEvent::Kind kind : {Arrive, Remove}) {
        HotplugEvent event;
        event.kind = kind;
        event.devicePath = usbPath;
        matcher.handle(event);
        QCOMPARE(matcher.rememberedModelName(), model);
    }
}

void TestHotplug::debounce_data()
{
    QTest::addColumn<QVector<qint64>>("times");
    QTest::addColumn<QVector<bool>>("accepted");
    QTest::newRow("within 2000 ms of the window's construction")
        << QVector<qint64>{1999} << QVector<bool>{false};
    // A refused event still moves the reference time. 8000 is 3000 ms after the accepted 5000 but
    // only 1500 ms after the refused 6500, so it is refused too.
    QTest::newRow("three events 1500 ms apart")
        << QVector<qint64>{5000, 6500, 8000} << QVector<bool>{true, false, false};
    // The limit itself is accepted: 2000 lies exactly 2000 ms after the construction at 0, and
    // 4000 exactly 2000 ms after that.
    QTest::newRow("exactly 2000 ms apart")
        << QVector<qint64>{2000, 4000} << QVector<bool>{true, true};
    // 7000 is 3000 ms away from 10000 and passes; 6000 is only 1000 ms away from 7000 and does
    // not.
    QTest::newRow("clock going backwards counts by distance")
        << QVector<qint64>{10000, 7000, 6000} << QVector<bool>{true, true, false};
}

void TestHotplug::debounce()
{
    QFETCH(QVector<qint64>, times);
    QFETCH(QVector<bool>, accepted);
    // The window counts as constructed at time 0, so the first event is measured from there.
    HotplugDebounce debounce(0);
    for (int i = 0; i < times.size(); ++i)
        QCOMPARE(debounce.accept(times.at(i)), accepted.at(i));
}

void TestHotplug::normalisedPaths_data()
{
    QTest::addColumn<QString>("subsystem");
    QTest::addColumn<QString>("devtype");
    QTest::addColumn<QStringList>("properties");
    QTest::addColumn<QString>("path");

    // The ids are put in upper case and padded to four digits, so b01 becomes 0B01, the form in
    // which the identification table holds them.
    QTest::newRow("usb device from its ids")
        << "usb" << "usb_device" << QStringList{"ID_VENDOR_ID", "ab12", "ID_MODEL_ID", "b01", "ID_SERIAL_SHORT", "S1"}
        << "USB#VID_AB12&PID_0B01#S1";
    // PRODUCT holds vendor, product and version separated by slashes. It gives no serial number,
    // so nothing follows the last # sign.
    QTest::newRow("usb device removal from PRODUCT")
        << "usb" << "usb_device" << QStringList{"PRODUCT", "ab12/b01/100"} << "USB#VID_AB12&PID_0B01#";
    QTest::newRow("usb disk")
        << "block" << "disk"
        << QStringList{"ID_BUS", "usb", "ID_VENDOR", "Kiv", "ID_MODEL", "KivVorlen", "ID_REVISION", "1.00"}
        << "USBSTOR#Disk&Ven_Kiv&Prod_KivVorlen&Rev_1.00#";
    QTest::newRow("internal disk is not a camera")
        << "block" << "disk" << QStringList{"ID_BUS", "ata", "ID_MODEL", "KivVorlen"} << "";
    // An empty path stands for a report that names no device.
    QTest::newRow("garbled ids") << "usb" << "usb_device" << QStringList{"PRODUCT", "zz/1"} << "";
    QTest::newRow("interface, not a device") << "usb" << "usb_interface" << QStringList{"PRODUCT", "ab12/b01/1"} << "";
}

void TestHotplug::normalisedPaths()
{
    QFETCH(QString, subsystem);
    QFETCH(QString, devtype);
    QFETCH(QStringList, properties);
    QFETCH(QString, path);
    QHash<QString, QString> hash;
    // The list alternates key and value. The bound of i + 1 keeps the loop from reading past the
    // end should a key lack its value.
    for (int i = 0; i + 1 < properties.size(); i += 2)
        hash.insert(properties.at(i), properties.at(i + 1));
    QCOMPARE(UdevHotplugSource::normalisedDevicePath(subsystem, devtype, hash), path);
}

void TestHotplug::udevSourceOpensAndCloses()
{
    UdevHotplugSource source;
    // Whether udev can be reached depends on the machine, so the test accepts either result and
    // checks only that the source reports it consistently.
    const bool started = source.start();
    // The mount table is watched with or without a device monitor.
    QCOMPARE(source.hasDeviceMonitor(), started);
    QVERIFY(source.isActive());
    source.stop();
    QVERIFY(!source.isActive());
    source.stop(); // twice is harmless
}

void TestHotplug::sourceWithoutMonitorStillWatchesVolumes()
{
    KitClock::ScopedTimeScale instant(0);
    auto owned = std::make_unique<FakePlatform>();
    // The source takes over the platform, so the test keeps a plain pointer to steer it. It may be
    // used only as long as the source lives.
    FakePlatform *platform = owned.get();
    platform->available = false;
    UdevHotplugSource source;
    source.setPlatform(std::move(owned));
    QSignalSpy events(&source, &UdevHotplugSource::hotplugEvent);
    QCOMPARE(source.start(), false);
    QVERIFY(!source.hasDeviceMonitor());
    QVERIFY(source.isActive());
    QCOMPARE(platform->opened, 1);

    // A drive mounted later is seen all the same, and its unmounting too.
    platform->roots << QStringLiteral("/media/cam");
    // The test has to wait here, as the change is noticed only when the source next looks at the
    // volumes.
    TV_TRY_COMPARE(events.count(), 1);
    QCOMPARE(events.at(0).at(0).value<HotplugEvent>().kind, HotplugEvent::VolumeArrival);
    QCOMPARE(events.at(0).at(0).value<HotplugEvent>().volumeRoot, QStringLiteral("/media/cam"));
    platform->roots.removeAll(QStringLiteral("/media/cam"));
    TV_TRY_COMPARE(events.count(), 2);
    QCOMPARE(events.at(1).at(0).value<HotplugEvent>().kind, HotplugEvent::VolumeRemoval);

    source.stop();
    QVERIFY(!source.isActive());
    QCOMPARE(platform->closed, 0); // never opened, never closed
    // A volume that appears after stop must raise nothing, so the count stays at 2.
    platform->roots << QStringLiteral("/media/other");
    QTest::qWait(20);
    QCOMPARE(events.count(), 2);
}

void TestHotplug::volumesOnlyMatching()
{
    // Braces are needed, since parentheses here would declare a function. The test gives the table
    // no rows, so the model name can come only from the callback below.
    HotplugMatcher matcher{HotplugTable()};
    // The callback names the model found on a volume; an empty string means that the volume is no
    // camera's.
    matcher.setVolumesOnly(true, [](const QString &root) {
        return root == QLatin1String("/media/cam") ? QStringLiteral("KivVorlen") : QString();
    });
    HotplugEvent event;
    event.kind = HotplugEvent::VolumeArrival;
    event.volumeRoot = QStringLiteral("/media/stick");
    QCOMPARE(int(matcher.handle(event).connectFlag), int(HotplugMatcher::NoEvent));
    event.volumeRoot = QStringLiteral("/media/cam");
    const HotplugMatcher::Outcome mounted = matcher.handle(event);
    QCOMPARE(int(mounted.connectFlag), int(HotplugMatcher::DiskMounted));
    QCOMPARE(mounted.devName, QStringLiteral("KivVorlen"));

    event.kind = HotplugEvent::VolumeRemoval;
    // This stick was never announced as a camera, so its removal raises nothing either.
    event.volumeRoot = QStringLiteral("/media/stick");
    QCOMPARE(int(matcher.handle(event).connectFlag), int(HotplugMatcher::NoEvent));
    event.volumeRoot = QStringLiteral("/media/cam");
    QCOMPARE(int(matcher.handle(event).connectFlag), int(HotplugMatcher::DiskRemoved));
    // The first removal makes the matcher forget the volume, so a repeated report is not announced
    // twice.
    QCOMPARE(int(matcher.handle(event).connectFlag), int(HotplugMatcher::NoEvent)); // once

    // With device events the volume alone announces nothing.
    matcher.setVolumesOnly(false);
    event.kind = HotplugEvent::VolumeArrival;
    QCOMPARE(int(matcher.handle(event).connectFlag), int(HotplugMatcher::NoEvent));
}

void TestHotplug::sourceReportsDevicesAndVolumes()
{
    KitClock::ScopedTimeScale instant(0);
    auto owned = std::make_unique<FakePlatform>();
    FakePlatform *platform = owned.get();
    UdevHotplugSource source;
    source.setPlatform(std::move(owned));
    QSignalSpy events(&source, &UdevHotplugSource::hotplugEvent);
    QVERIFY(source.start());
    QVERIFY(source.isActive());
    // QSignalSpy keeps each signal's arguments as QVariants, hence the value() call to get the
    // event back.
    auto eventAt = [&events](int i) { return events.at(i).at(0).value<HotplugEvent>(); };

    const QHash<QString, QString> camera{{QStringLiteral("ID_VENDOR_ID"), QStringLiteral("ab12")},
                                         {QStringLiteral("ID_MODEL_ID"), QStringLiteral("b01")},
                                         {QStringLiteral("ID_SERIAL_SHORT"), QStringLiteral("S1")}};
    platform->report(QStringLiteral("add"), QStringLiteral("usb"), QStringLiteral("usb_device"), camera);
    TV_TRY_COMPARE(events.count(), 1);
    QCOMPARE(eventAt(0).kind, HotplugEvent::DeviceArrival);
    QCOMPARE(eventAt(0).devicePath, QStringLiteral("USB#VID_AB12&PID_0B01#S1"));

    // other actions and devices that are no cameras pass without a word
    platform->report(QStringLiteral("bind"), QStringLiteral("usb"), QStringLiteral("usb_device"), camera);
    platform->report(QStringLiteral("add"), QStringLiteral("block"), QStringLiteral("disk"),
                     {{QStringLiteral("ID_BUS"), QStringLiteral("ata")}});
    // Reports are taken in the order they were queued. Once this removal shows up as the second
    // event, the bind and the internal disk before it must have been consumed without one.
    platform->report(QStringLiteral("remove"), QStringLiteral("usb"), QStringLiteral("usb_device"),
                     {{QStringLiteral("PRODUCT"), QStringLiteral("ab12/b01/100")}});
    TV_TRY_COMPARE(events.count(), 2);
    QCOMPARE(eventAt(1).kind, HotplugEvent::DeviceRemoval);
    QCOMPARE(eventAt(1).devicePath, QStringLiteral("USB#VID_AB12&PID_0B01#"));
    QVERIFY(platform->queue.isEmpty());

    // a volume mounted and unmounted, seen by the periodic check
    platform->roots << QStringLiteral("/media/cam");
    TV_TRY_COMPARE(events.count(), 3);
    QCOMPARE(eventAt(2).kind, HotplugEvent::VolumeArrival);
    QCOMPARE(eventAt(2).volumeRoot, QStringLiteral("/media/cam"));
    platform->roots.removeAll(QStringLiteral("/media/cam"));
    TV_TRY_COMPARE(events.count(), 4);
    QCOMPARE(eventAt(3).kind, HotplugEvent::VolumeRemoval);
    QCOMPARE(eventAt(3).volumeRoot, QStringLiteral("/media/cam"));
    QTest::qWait(20);
    QCOMPARE(events.count(), 4);   // nothing more while nothing changes

    source.stop();
    QVERIFY(!source.isActive());
    QCOMPARE(platform->closed, 1);
    // The monitor is closed by now, so this report stays in the queue and the new volume goes
    // unnoticed as well.
    platform->report(QStringLiteral("add"), QStringLiteral("usb"), QStringLiteral("usb_device"), camera);
    platform->roots << QStringLiteral("/media/other");
    QTest::qWait(20);
    QCOMPARE(events.count(), 4);
}

// With the kernel's mount table watched, volumes are re-read when the kernel
// flags a mount and never on a timer: an idle program stays asleep.
// The table watched is one of the test's own: the test thread moves into a
// mount namespace of its own, private both ways, so the mounts of the
// machine's other programs (a desktop's automounter, another test run) never
// show in it, and the test's mount never shows outside.
void TestHotplug::watchedMountTableIsNotPolled()
{
    if (::unshare(CLONE_NEWNS) != 0)
        QSKIP(qPrintable(QStringLiteral("a mount table of the test's own needs root: %1").arg(qt_error_string(errno))));
    // The new namespace starts as a copy whose mounts may still be shared with the old one. Making
    // the whole tree private stops the mounts below from spreading out and others from spreading
    // in.
    QVERIFY2(::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0, qPrintable(qt_error_string(errno)));
    QTemporaryDir mountPoint;
    QVERIFY(mountPoint.isValid());
    KitClock::ScopedTimeScale instant(0);   // a periodic check would run every 50 ms
    auto owned = std::make_unique<FakePlatform>();
    FakePlatform *platform = owned.get();
    // With a path given here, the source waits for the kernel's notice on that file instead of
    // checking periodically.
    platform->table = QStringLiteral("/proc/self/mounts");
    UdevHotplugSource source;
    source.setPlatform(std::move(owned));
    QSignalSpy events(&source, &UdevHotplugSource::hotplugEvent);
    QVERIFY(source.start());

    platform->roots << QStringLiteral("/media/cam");
    // Long enough for several of the 50 ms checks, so a source that still polled would have
    // reported the volume by now.
    QTest::qWait(300);
    QCOMPARE(events.count(), 0);   // nobody looked

    const QByteArray point = QFile::encodeName(mountPoint.path());
    // The mount serves only to make the kernel flag the table, and its own path never appears in
    // the events because the volumes come from the fake list. Mounting and unmounting change the
    // table twice, yet one event is expected, as a second look finds /media/cam already known.
    QVERIFY2(::mount("none", point.constData(), "tmpfs", 0, nullptr) == 0, qPrintable(qt_error_string(errno)));
    QVERIFY2(::umount(point.constData()) == 0, qPrintable(qt_error_string(errno)));
    TV_TRY_COMPARE(events.count(), 1);
    QCOMPARE(events.at(0).at(0).value<HotplugEvent>().kind, HotplugEvent::VolumeArrival);
    QCOMPARE(events.at(0).at(0).value<HotplugEvent>().volumeRoot, QStringLiteral("/media/cam"));
    source.stop();
}

// Runs the tests under a QCoreApplication, which gives the source its event loop without needing a
// display.
QTEST_GUILESS_MAIN(TestHotplug)
#include "tst_hotplug.moc"
