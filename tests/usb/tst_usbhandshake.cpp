#include "live/usb/rtstate.h"
#include "live/usb/usbcontrol.h"
#include "live/usb/usbhandshake.h"
#include "live/usb/usbtransport.h"

#include "camerasimulator.h"
#include "kitclock.h"
#include "kivdevicetable.h"

#include <QtTest>

namespace {

const QByteArray kInit("Kiv_cmdsys:init");
const QByteArray kFrame("Kiv_cmdsys:vFrame");

QByteArray menuHide(int flag)
{
    return QByteArrayLiteral("Kiv_cmdsys:MenuHide+") + QByteArray::number(flag);
}

UsbDeviceId bulkId(int type)
{
    const KivDeviceTable table = KivDeviceTable::current();
    const KivDeviceRow *row = table.rowForType(type);
    return UsbDeviceId{table.vendorId(row->vendor), row->productId};
}

// The writes up to and including the first frame request, in order.
QList<QByteArray> untilFirstFrame(const QList<QByteArray> &writes)
{
    QList<QByteArray> out;
    for (const QByteArray &w : writes) {
        out << w;
        if (w == kFrame)
            break;
    }
    return out;
}

} // namespace

// The bulk link's handshakes over the camera simulator: the commands in their
// order, the camera state applied between the init record and the first
// frame request, and the step a silent or absent camera stops at. The pauses
// between the steps run on a short or instant clock; the camera's init reply
// is awaited for the program's whole limit on any clock.
class TestUsbHandshake : public QObject
{
    Q_OBJECT

private:
    std::shared_ptr<CameraSimulator> m_sim;

private slots:
    void initTestCase()
    {
        QStandardPaths::setTestModeEnabled(true);
        KivDeviceTable::setCurrent(KivDeviceTable::builtIn());
    }

    void init()
    {
        RtState::resetToDefaults();
        m_sim = std::make_shared<CameraSimulator>();
        m_sim->setDevices({bulkId(3)});
        m_sim->setTimeoutScale(5.0);
        UsbTransport::setFactory([this] { return m_sim; });
    }

    void cleanup()
    {
        UsbTransport::setFactory(nullptr);
        m_sim.reset();
    }

    void connectRunsStepsInOrder_data()
    {
        QTest::addColumn<int>("flag");
        QTest::newRow("projection") << 1;
        QTest::newRow("reverse control") << 0;
    }

    void connectRunsStepsInOrder()
    {
        QFETCH(int, flag);
        // Short pauses between the steps; the replies are awaited in full.
        const KitClock::ScopedTimeScale clock(0.25);
        UsbControl usb;
        int applied = 0;
        int framesAskedWhenApplied = -1;
        const UsbHandshake::Result result = UsbHandshake::connect(usb, 3, 0, flag, [&] {
            ++applied;
            framesAskedWhenApplied = int(m_sim->writes().count(kFrame));
        });
        QCOMPARE(int(result), int(UsbHandshake::Connected));
        QCOMPARE(applied, 1);
        QCOMPARE(framesAskedWhenApplied, 0);
        QCOMPARE(untilFirstFrame(m_sim->writes()), (QList<QByteArray>{menuHide(flag), kInit, kFrame}));
        QCOMPARE(usb.devType(), 3);

        UsbHandshake::close(usb);
        QCOMPARE(usb.devType(), -1);
        QVERIFY(usb.isReaderStopped());
    }

    void absentCameraFailsToOpen()
    {
        const KitClock::ScopedTimeScale clock(0);
        UsbControl usb;
        bool applied = false;
        QCOMPARE(int(UsbHandshake::connect(usb, 3, 1, 1, [&] { applied = true; })),
                 int(UsbHandshake::OpenFailed));
        QVERIFY(!applied);
        QVERIFY(m_sim->writes().isEmpty());
        QCOMPARE(usb.devType(), -1);
    }

    void silentCameraStopsAtInit()
    {
        // short pauses; the init reply is awaited its whole 400 ms
        const KitClock::ScopedTimeScale clock(0.1);
        m_sim->setSilent(true);
        UsbControl usb;
        bool applied = false;
        QCOMPARE(int(UsbHandshake::connect(usb, 3, 0, 1, [&] { applied = true; })),
                 int(UsbHandshake::InitFailed));
        QVERIFY(!applied);
        QCOMPARE(m_sim->writes(), (QList<QByteArray>{menuHide(1), kInit}));
        // The link stays open for the caller to close.
        QCOMPARE(usb.devType(), 3);
        UsbHandshake::close(usb);
        QCOMPARE(usb.devType(), -1);
    }

    void resumeProjectionAsksForStateAgain()
    {
        // short pauses; the init replies are awaited in full
        const KitClock::ScopedTimeScale clock(0.25);
        UsbControl usb;
        QCOMPARE(int(UsbHandshake::connect(usb, 3, 0, 0, {})), int(UsbHandshake::Connected));
        const int before = m_sim->writes().size();

        int applied = 0;
        QVERIFY(UsbHandshake::resumeProjection(usb, [&] { ++applied; }));
        QCOMPARE(applied, 1);
        const QList<QByteArray> after = m_sim->writes().mid(before);
        const QList<QByteArray> steps = untilFirstFrame(after.mid(after.indexOf(menuHide(1))));
        QCOMPARE(steps, (QList<QByteArray>{menuHide(1), kInit, kFrame}));
        UsbHandshake::close(usb);
    }

    void resumeProjectionWithoutLinkSendsNothingMore()
    {
        const KitClock::ScopedTimeScale clock(0);
        UsbControl usb;
        bool applied = false;
        QVERIFY(!UsbHandshake::resumeProjection(usb, [&] { applied = true; }));
        QVERIFY(!applied);
        QVERIFY(m_sim->writes().isEmpty());
    }
};

QTEST_GUILESS_MAIN(TestUsbHandshake)
#include "tst_usbhandshake.moc"
