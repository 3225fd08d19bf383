// The live page over the camera simulator at 25 frames a second while its
// GUI thread is held for 50 frames, for every model the page measures: the
// link's frames keep coming (the test runs the page's packet parser itself,
// as the held thread's other work, and, for a model whose next frame the
// page asks for from a timer, which cannot fire while the thread is held,
// sends that request as the timer would), the temperature worker takes and
// publishes every one, and none of its deliveries to the view can run.
// Released, the view reads the newest frame, once, and nothing reads a
// frame that was freed (the sanitized run reports any such read).

#include "live/liveresources.h"
#include "live/rtanalysis.h"
#include "live/rtdeviceconnection.h"
#include "live/rtanalysisthread.h"
#include "live/usb/rtstate.h"
#include "live/usb/usbcommand.h"
#include "live/usb/usbcontrol.h"
#include "live/usb/usbtransport.h"
#include "live/uvccamerabackend.h"
#include "trywait.h"

#include "camerasimulator.h"
#include "livepagetest.h"

#include "cf.h"
#include "cu.h"
#include "framehandoff.h"
#include "graphicsview.h"
#include "kitclock.h"
#include "kivcatalogue.h"
#include "kivdevicetable.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QDeadlineTimer>
#include <QTemporaryDir>
#include <QThread>
#include <QtTest>

#include <atomic>
#include <cmath>

namespace {

// 25 frames a second: each frame is answered 40 ms after it was asked for.
constexpr int kFrameIntervalMs = 40;
constexpr int kFramesHeld = 50;

// Frame k of the simulator holds k + (i % 1000) / 8 - 20 at pixel i
// (UsbPacketBuilder::temperatures): the frame's number from pixel 0.
int frameNumber(float pixel0)
{
    return int(std::lround(pixel0 + 20.0f));
}

} // namespace

class TestLiveFramesBehind : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_dir;
    std::shared_ptr<CameraSimulator> m_sim;

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        LivePageTest::prepare(m_dir);
        KitClock::setTimeScale(0.05);
    }

    void init()
    {
        RtState::resetToDefaults();
        *CF::GRTE_UnitTemp() = QStringLiteral("℃");
        *CF::GRTE_UnitDistence() = QStringLiteral("m");
        UsbTransport::setFactory([this] { return m_sim; });
    }

    void cleanup()
    {
        UsbTransport::setFactory(nullptr);
        m_sim.reset();
    }

    void heldGuiShowsTheNewestFrame_data()
    {
        QTest::addColumn<int>("type");
        for (const KivCatalogue::DeviceInfo &info : KivCatalogue::devices()) {
            if (CU::isRtAnalysisDevType(info.type))
                QTest::newRow(info.fileName) << info.type;
        }
    }

    void heldGuiShowsTheNewestFrame()
    {
        QFETCH(int, type);
        // The model's own picture sizes and encoding.
        m_sim = std::make_shared<CameraSimulator>(CU::getKivScreenProjectionDisplaySize(type), CU::getKivIRSize(type),
                                                  KivCatalogue::liveFacts(type).i420Pictures);
        m_sim->setDevices({LivePageTest::bulkId(type)});
        m_sim->setTimeoutScale(5.0);
        const bool asksByTimer = KivCatalogue::liveFacts(type).nextFrameDelayMs > 0;

        RtAnalysis page;
        page.resize(1200, 800);
        page.show();
        page.connection()->refresh(true);
        {
            // the handshake waits for the camera as long as the program does
            const KitClock::ScopedTimeScale handshake(1.0);
            QVERIFY(page.connection()->buttonGroup() && page.connection()->buttonGroup()->button(0));
            page.connection()->buttonGroup()->button(0)->click();
        }
        QVERIFY(page.connection()->isConnected());
        FrameHandoff *handoff = page.frameHandoff();
        QVERIFY(handoff);
        GraphicsView *view = page.graphicsView();
        RtAnalysisThread *worker = page.analysisThread();

        // The newest frame the worker published, read on its thread.
        std::atomic<int> published{0};
        connect(worker, &RtAnalysisThread::updateTempFrame, worker,
                [&published](TemperatureFrame frame, QSize size) {
                    if (frame && !size.isEmpty())
                        published.store(frameNumber(frame[0]));
                },
                Qt::DirectConnection);
        // The frame the view reads: its markers read pixels 0, 8 and 16.
        int shown = 0;
        int shownCount = 0;
        connect(view, &GraphicsView::globalTempValueChanged, this, [&](float max, float min, float centre) {
            Q_UNUSED(max);
            Q_UNUSED(min);
            if (std::isfinite(centre)) {
                shown = frameNumber(centre);
                ++shownCount;
            }
        });

        m_sim->setResponseDelay(kFrameIntervalMs);
        TV_TRY_VERIFY(handoff->delivered() >= 3);
        view->initMaxMinCenter(8, 0, 16, 0, 0, 0);
        TV_TRY_VERIFY(shownCount >= 2);

        // The frames the held thread's parser takes.
        int parsed = 0;
        connect(page.usbControl(), &UsbControl::sendImgToShow, this, [&parsed] { ++parsed; },
                Qt::DirectConnection);
        // The request the page's timer sends for the next frame, through the
        // page's own link (a second one in flight is answered in turn).
        const auto askForFrame = [this] {
            const QByteArray command = UsbCommand::vFrame();
            int written = 0;
            m_sim->bulkWrite(UsbControl::OutEndpoint, reinterpret_cast<const uchar *>(command.constData()),
                             command.size(), &written, 1000);
        };

        // Held: this thread parses the link's packets only, as the frames
        // come, until the worker has published the last of 50 more frames.
        const int last = m_sim->framesSent() + kFramesHeld;
        m_sim->setFrameLimit(last);
        const quint64 takenBefore = worker->framesTaken() + worker->framesDropped();
        int asked = parsed;
        if (asksByTimer)
            askForFrame();
        // However slowly a crowded machine moves the frames, the loop waits
        // for them; it gives up only when nothing has moved for a long while
        // (a stalled link, which the comparison below then reports).
        QDeadlineTimer patience(TestLimit::ms());
        int movedSent = m_sim->framesSent();
        int movedPublished = published.load();
        while (published.load() < last && !patience.hasExpired()) {
            QThread::msleep(5);
            page.usbControl()->delRevDataSlot();
            if (asksByTimer && parsed > asked) {
                asked = parsed;
                askForFrame();
            }
            if (m_sim->framesSent() != movedSent || published.load() != movedPublished) {
                movedSent = m_sim->framesSent();
                movedPublished = published.load();
                patience.setRemainingTime(TestLimit::ms());
            }
        }
        QCOMPARE(published.load(), last);
        QVERIFY(worker->framesTaken() + worker->framesDropped() - takenBefore >= quint64(kFramesHeld) - 1);
        const quint64 deliveredBefore = handoff->delivered();
        const int shownBefore = shownCount;

        // Released: one delivery, with the newest frame.
        TV_TRY_COMPARE(shown, last);
        QCoreApplication::processEvents();
        QCOMPARE(handoff->delivered() - deliveredBefore, quint64(1));
        QCOMPARE(shownCount - shownBefore, 1);
        QVERIFY(handoff->dropped() > 0);

        page.closeDevice();
    }
};

QTEST_MAIN(TestLiveFramesBehind)
#include "tst_liveframesbehind.moc"
