// The live page's camera list of a user without a media plug-in registry:
// video-class cameras are listed through the media framework, whose start,
// and with it the scan of every plug-in, runs beside the window. The page's
// device scan waits for that start, its waiting box up and the GUI thread
// turning, and asks for the list only once it has ended.
//
// The scan is held (heldmediascan.h) until the test lets it go on; all the
// while the page's scan runs inside the refresh click, so the test looks at
// the page from a timer of its own. A close while it waits ends the wait
// at once, the list not asked for. A camera made on the GUI thread before
// the start has ended would hold that thread in the scan until the test
// ends.

#include "live/liveresources.h"
#include "live/rtanalysis.h"
#include "live/rtdeviceconnection.h"
#include "live/usb/rtstate.h"
#include "live/usb/usbtransport.h"
#include "live/uvccamerabackend.h"

#include "camerasimulator.h"
#include "heldmediascan.h"
#include "livepagetest.h"
#include "mappedobjects.h"
#include "trywait.h"

#include "dialogprovider.h"
#include "kitclock.h"
#include "mediabackend.h"
#include "waitingbox.h"

#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

class TestLiveCameraStart : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        LivePageTest::prepare(m_dir);
        KitClock::setTimeScale(0.05);
        const QString scanner = HeldMediaScan::realScanner();
        if (scanner.isEmpty())
            QSKIP("the media framework's plug-in scanner is not installed");
        QVERIFY(m_scan.prepare(m_dir.path(), scanner));
        // the program's own camera backend, over Qt Multimedia
        UvcCameraBackend::setFactory({});
        // no bulk camera on the bus
        m_sim = std::make_shared<CameraSimulator>();
        m_sim->setDevices({});
        auto sim = m_sim;
        UsbTransport::setFactory([sim] { return sim; });
    }

    void cleanupTestCase()
    {
        // a scan still held ends with the test
        m_scan.letGo();
        UsbTransport::setFactory({});
    }

    // runs first: the start stays held after it
    void aCloseEndsTheWait()
    {
        RtState::resetToDefaults();
        QVERIFY(!MediaBackend::started());
        RtAnalysis page;
        page.resize(1024, 700);
        page.show();
        QVERIFY(TestLimit::windowExposed(&page));
        auto *refresh = page.findChild<QPushButton *>(QStringLiteral("reflushBtn"));
        QVERIFY(refresh);
        {
            // a camera asked for before the start has ended is not made: its
            // making would start the framework here
            const std::unique_ptr<UvcCameraBackend> cameras = UvcCameraBackend::create(&page);
            QVERIFY(!cameras->ready());
            cameras->startCamera(UvcCameraInfo(), nullptr);
            QVERIFY(!cameras->hasCamera());
            QVERIFY(!m_scan.scanning());
        }

        // the close comes while the device scan waits for the held start
        bool closed = false;
        QTimer turns;
        connect(&turns, &QTimer::timeout, this, [&] {
            if (!closed && m_scan.scanning()) {
                closed = true;
                DialogProvider::endSession();
            }
        });
        turns.start(5);
        refresh->click();
        turns.stop();
        const bool started = MediaBackend::started();
        const bool listAsked = MappedObjects::mapped("libthermviewcamera");
        DialogProvider::endSession(false);

        QVERIFY(closed);
        // the scan ended with the close, the start still held
        QVERIFY(!m_scan.lettingGo());
        QVERIFY(!started);
        QVERIFY(!listAsked);
        QVERIFY(refresh->isEnabled());
    }

    void cameraListWaitsForTheFrameworksStart()
    {
        RtState::resetToDefaults();
        QVERIFY(!MediaBackend::started());
        RtAnalysis page;
        page.resize(1024, 700);
        page.show();
        QVERIFY(TestLimit::windowExposed(&page));
        auto *refresh = page.findChild<QPushButton *>(QStringLiteral("reflushBtn"));
        QVERIFY(refresh);
        QVERIFY(!MappedObjects::mapped("libthermviewcamera"));
        // the GUI thread's turns, and what the page shows while the scan is
        // held, seen from inside the refresh
        int ticks = 0;
        int ticksAtScan = -1;
        bool boxShown = false;
        bool listAsked = false;
        bool buttonEnabled = true;
        QTimer turns;
        connect(&turns, &QTimer::timeout, this, [&] {
            ++ticks;
            if (m_scan.lettingGo() || !m_scan.scanning())
                return;
            if (ticksAtScan < 0) {
                ticksAtScan = ticks;
                return;
            }
            if (ticks < ticksAtScan + 20)
                return;
            const QList<WaitingBox *> boxes = page.findChildren<WaitingBox *>();
            boxShown = std::any_of(boxes.cbegin(), boxes.cend(), [](WaitingBox *box) { return box->isVisible(); });
            listAsked = MappedObjects::mapped("libthermviewcamera");
            buttonEnabled = refresh->isEnabled();
            m_scan.letGo();
        });
        turns.start(5);

        // returns when the page's scan is over: the held scan let go from
        // the timer, the framework started, the cameras listed
        refresh->click();

        QVERIFY2(m_scan.lettingGo(), "the device scan ended without waiting for the framework's start");
        QVERIFY(ticksAtScan >= 0);
        QVERIFY2(!listAsked, "the camera list was asked for before the framework's start ended");
        QVERIFY2(boxShown, "the page showed no waiting box while the framework started");
        QVERIFY(!buttonEnabled);
        QVERIFY(MediaBackend::started());
        // the list was asked for once the start had ended
        QVERIFY(MappedObjects::mapped("libthermviewcamera"));
        QVERIFY(refresh->isEnabled());
        QVERIFY(QFileInfo(m_scan.registry()).size() > 0);
    }

private:
    QTemporaryDir m_dir;
    HeldMediaScan m_scan;
    std::shared_ptr<CameraSimulator> m_sim;
};

QTEST_MAIN(TestLiveCameraStart)
#include "tst_livecamerastart.moc"
