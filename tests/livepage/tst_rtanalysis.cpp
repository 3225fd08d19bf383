#include "live/cameravideosurface.h"
#include "live/liveresources.h"
#include "live/rtanalysis.h"
#include "live/rtdeviceconnection.h"
#include "live/rtfunscale.h"
#include "live/rtmenuanalysis.h"
#include "live/rtmenuimage.h"
#include "live/rtmenupalette.h"
#include "live/rtmenuscale.h"
#include "live/rtmenumark.h"
#include "live/usb/rtstate.h"
#include "live/usb/usbcontrol.h"
#include "live/usb/usbtransport.h"
#include "live/uvccamerabackend.h"
#include "shell/kivdudavez.h"
#include "shell/ttabwidget.h"
#include "trywait.h"

#include "camerasimulator.h"
#include "connectbutton.h"

#include "cf.h"
#include "graphicsview.h"
#include "kitclock.h"
#include "kivdevicetable.h"
#include "snackbar.h"

#include <QAbstractButton>
#include <QAbstractVideoSurface>
#include <QButtonGroup>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTranslator>
#include <QVideoFrame>
#include <QVideoSurfaceFormat>
#include <QtTest>

namespace {

UsbDeviceId bulkId(int type)
{
    const KivDeviceTable table = KivDeviceTable::builtIn();
    const KivDeviceRow *row = table.rowForType(type);
    return UsbDeviceId{table.vendorId(row->vendor), row->productId};
}

UvcCameraInfo uvcCamera(const QString &node, quint16 vendor, quint16 product, bool capture = true)
{
    UvcCameraInfo info;
    info.deviceName = node;
    info.vendorId = vendor;
    info.productId = product;
    info.usbIdsKnown = true;
    info.capture = capture;
    return info;
}

UvcCameraInfo familyCamera(const QString &node, int type, bool capture = true)
{
    const KivDeviceTable table = KivDeviceTable::builtIn();
    return uvcCamera(node, table.vendorId(KivVendor::A), table.rowForType(type)->productId, capture);
}

// Video-class cameras for the page: a list the test sets and a camera that
// "starts" by remembering the surface it should draw into. Frames are
// presented by the test.
struct FakeCameraState
{
    QVector<UvcCameraInfo> cameras;
    QString errorOnStart;
    // The error shows from this look at it on (counted from the start), as
    // a camera reports a failed start a while after it.
    int errorFromLook = 1;
    mutable int looks = 0;
    QAbstractVideoSurface *surface = nullptr;
    UvcCameraInfo started;
    bool running = false;
    int starts = 0;
    int stops = 0;
};

class FakeCameras : public UvcCameraBackend
{
public:
    explicit FakeCameras(std::shared_ptr<FakeCameraState> state) : m_state(std::move(state)) {}
    QVector<UvcCameraInfo> availableCameras() override { return m_state->cameras; }
    void startCamera(const UvcCameraInfo &info, QAbstractVideoSurface *surface) override
    {
        stopCamera();
        ++m_state->starts;
        m_state->started = info;
        m_state->surface = surface;
        m_state->running = true;
        m_state->looks = 0;
    }
    void stopCamera() override
    {
        if (!m_state->running)
            return;
        ++m_state->stops;
        m_state->running = false;
        m_state->surface = nullptr;
    }
    bool hasCamera() const override { return m_state->running; }
    QString errorString() const override
    {
        if (!m_state->running)
            return QString();
        return ++m_state->looks >= m_state->errorFromLook ? m_state->errorOnStart : QString();
    }

private:
    std::shared_ptr<FakeCameraState> m_state;
};

// A camera that accepts the handshake up to its init reply and then refuses
// every write, so the first frame cannot be requested.
class FrameRefusingCamera : public CameraSimulator
{
protected:
    void commandWritten(const QByteArray &command) override
    {
        CameraSimulator::commandWritten(command);
        if (command.startsWith("Kiv_cmdsys:init"))
            setWriteResult(UsbTransport::ErrorIo);
    }
};

// A camera that acknowledges its init command like any other command
// instead of sending its state.
class StatelessCamera : public CameraSimulator
{
protected:
    void commandWritten(const QByteArray &command) override
    {
        if (command.startsWith("Kiv_cmdsys:init"))
            queueChunk(UsbPacketBuilder::ackPacket("menuHide", "ok"));
        else
            CameraSimulator::commandWritten(command);
    }
};

// A packed YUYV frame of one colour.
QVideoFrame yuyvFrame(int width, int height, quint8 y, quint8 u, quint8 v)
{
    QVideoFrame frame(width * height * 2, QSize(width, height), width * 2, QVideoFrame::Format_YUYV);
    frame.map(QAbstractVideoBuffer::WriteOnly);
    uchar *bits = frame.bits();
    for (int i = 0; i < width * height / 2; ++i) {
        bits[4 * i] = y;
        bits[4 * i + 1] = u;
        bits[4 * i + 2] = y;
        bits[4 * i + 3] = v;
    }
    frame.unmap();
    return frame;
}

QByteArray rgbBytes(const QImage &image)
{
    const QImage rgb = image.convertToFormat(QImage::Format_RGB888);
    QByteArray out;
    for (int row = 0; row < rgb.height(); ++row)
        out.append(reinterpret_cast<const char *>(rgb.constScanLine(row)), rgb.width() * 3);
    return out;
}

QStringList buttonTexts(RtAnalysis &page)
{
    QStringList texts;
    for (QAbstractButton *button : page.connection()->buttonGroup()->buttons())
        texts << static_cast<ConnectButton *>(button)->btnText();
    return texts;
}

ConnectButton *deviceButton(RtAnalysis &page, int id)
{
    return qobject_cast<ConnectButton *>(page.connection()->buttonGroup()->button(id));
}

} // namespace

// The live page end to end: device discovery over the camera simulator and
// fake video-class cameras, the connection handshake and each of its failure
// codes, frames reaching the thermal view, disconnection, loss of the camera
// and the hot-plug entry. Every fixed wait runs on the kit's clock at a
// twentieth of its length, and at more where the page waits for an answer of
// the camera.
class TestRtAnalysis : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_dir;
    std::shared_ptr<CameraSimulator> m_sim;
    std::shared_ptr<FakeCameraState> m_cameras;

    void useSimulator(const std::shared_ptr<CameraSimulator> &sim, const QVector<UsbDeviceId> &devices)
    {
        m_sim = sim;
        m_sim->setDevices(devices);
        // Reads time out only after a long while, so that a busy machine
        // never sends the link into its retry path by accident.
        m_sim->setTimeoutScale(5.0);
        UsbTransport::setFactory([this] { return m_sim; });
    }

    // Clicks the device button id; returns when the attempt is over, with
    // whether it connected. The handshake waits for the camera's answers as
    // long as the program does (the init reply gets its 400 ms on any
    // clock); its pauses run on the test's clock.
    bool connectDevice(RtAnalysis &page, int id)
    {
        deviceButton(page, id)->click();
        return page.connection()->isConnected();
    }

    UsbPacketBuilder::InitRecord initRecord() const
    {
        UsbPacketBuilder::InitRecord record;
        record.markFlags = 0x05; // centre and minimum markers
        record.imageMode = 2;    // fusion
        record.palette = 5;      // lava
        record.scaleMode = 4;    // interval
        record.frameMax = 48.0f;
        record.frameMin = 12.0f;
        record.seekMax = 40.0f;
        record.seekMin = 20.0f;
        return record;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        QStandardPaths::setTestModeEnabled(true);
        CF::setStoreFilePath(m_dir.filePath(QStringLiteral("settings.ini")));
        initLiveResources();
        KivDeviceTable::setCurrent(KivDeviceTable::builtIn());
        KitClock::setTimeScale(0.05);
    }

    void init()
    {
        RtState::resetToDefaults();
        m_cameras = std::make_shared<FakeCameraState>();
        auto state = m_cameras;
        UvcCameraBackend::setFactory([state](QObject *) { return std::make_unique<FakeCameras>(state); });
        auto sim = std::make_shared<CameraSimulator>();
        sim->setInitRecord(initRecord());
        useSimulator(sim, {bulkId(3)});
    }

    void cleanup()
    {
        UvcCameraBackend::setFactory(nullptr);
        UsbTransport::setFactory(nullptr);
        m_sim.reset();
    }

    void pageStartsWithoutDevice()
    {
        RtAnalysis page;
        QCOMPARE(page.currentDevType(), KivUnknown);
        QCOMPARE(page.canConnectDevice(), true);
        QCOMPARE(page.connection()->isConnected(), false);
        QCOMPARE(page.connection()->deviceTypes(), QVector<int>());
        QCOMPARE(page.findChild<RtFunScale *>(QStringLiteral("funScale"))->isHidden(), true);
        QCOMPARE(page.findChild<QWidget *>(QStringLiteral("collectMenu"))->isEnabled(), false);
        QCOMPARE(page.findChild<QWidget *>(QStringLiteral("toolMenu"))->isEnabled(), false);
        QCOMPARE(page.findChild<QWidget *>(QStringLiteral("photoTBtn"))->isEnabled(), false);
        QCOMPARE(page.findChild<QWidget *>(QStringLiteral("distenceV"))->isHidden(), true);
        QVERIFY(page.graphicsView());
        QCOMPARE(page.graphicsView()->parentWidget()->objectName(), QStringLiteral("centerWidget"));
    }

    void noCameraSaysWhatToDo()
    {
        useSimulator(m_sim, {});
        RtAnalysis page;
        page.resize(1366, 700);
        page.show();
        QVERIFY(TestLimit::windowExposed(&page));
        QLabel *hint = page.noCameraHint();
        QVERIFY(hint);
        QVERIFY(hint->isVisible());
        QVERIFY(hint->text().contains(QStringLiteral("未连接相机")));
        // what to do, in the program's words: no file or rule of the sources
        QVERIFY(hint->text().contains(QStringLiteral("刷新")));
        QVERIFY(hint->text().contains(QStringLiteral("用户手册")));
        QVERIFY(!hint->text().contains(QStringLiteral("README")));
        QVERIFY(!hint->text().contains(QStringLiteral("udev")));
        // in the middle of the picture area, its text whole
        QCOMPARE(hint->parentWidget(), page.graphicsView()->parentWidget());
        const QRect area = hint->parentWidget()->rect();
        TV_TRY_VERIFY(qAbs(hint->geometry().center().x() - area.center().x()) <= 1);
        QVERIFY(area.contains(hint->geometry()));
        QVERIFY(hint->height() >= hint->heightForWidth(hint->width()));
        if (qEnvironmentVariableIsSet("LIVE_SCREENSHOT")) {
            for (const char *language : {"de", "ru"}) {
                QTranslator translator;
                QVERIFY(translator.load(QStringLiteral(THERMVIEW_APP_DIR "/kivtranslation/main/main_%1.qm")
                                            .arg(QLatin1String(language))));
                QCoreApplication::installTranslator(&translator);
                QTest::qWait(50);
                page.grab().save(QString::fromLocal8Bit(qgetenv("LIVE_SCREENSHOT")) + "." + language + ".png");
                QCoreApplication::removeTranslator(&translator);
                QTest::qWait(50);
            }
        }

        // a refresh that finds nothing says so
        page.connection()->refresh(true);
        QCOMPARE(page.lastSnackMessage(), QStringLiteral("未找到相机"));
        QVERIFY(hint->isVisible());

        // one that finds cameras counts them; connected, the hint goes
        m_sim->setDevices({bulkId(3), bulkId(3)});
        page.connection()->refresh(true);
        QCOMPARE(page.lastSnackMessage(), QStringLiteral("找到2台相机"));
        connectDevice(page, 0);
        QCOMPARE(page.connection()->isConnected(), true);
        QVERIFY(!hint->isVisible());
        page.connection()->disconnectDevice();
        QVERIFY(hint->isVisible());
    }

    void refreshMessageKeepsClearOfTheHint_data()
    {
        QTest::addColumn<QSize>("windowSize");
        QTest::newRow("default size") << QSize();
        QTest::newRow("1920 x 1040") << QSize(1920, 1040);
        QTest::newRow("1280 x 720") << QSize(1280, 720);
    }

    void refreshMessageKeepsClearOfTheHint()
    {
        // Refresh with no camera: the snackbar's "未找到相机" and the hint
        // both stay readable, neither drawn over the other.
        QFETCH(QSize, windowSize);
        useSimulator(m_sim, {});
        KivDudavez window;
        if (windowSize.isValid())
            window.resize(windowSize);
        window.tabBar()->selectTabwidget(1);
        window.show();
        QVERIFY(TestLimit::windowExposed(&window));
        // the window keeps the size asked for
        if (windowSize.isValid())
            TV_TRY_COMPARE(window.size(), windowSize);
        RtAnalysis *page = window.findChild<RtAnalysis *>();
        QVERIFY(page);
        // For a screenshot the message runs at its real pace.
        const bool screenshot = qEnvironmentVariableIsSet("LIVE_SCREENSHOT");
        std::unique_ptr<KitClock::ScopedTimeScale> realTime;
        if (screenshot)
            realTime = std::make_unique<KitClock::ScopedTimeScale>(1.0);
        page->findChild<QPushButton *>(QStringLiteral("reflushBtn"))->click();
        QCOMPARE(page->lastSnackMessage(), QStringLiteral("未找到相机"));
        QLabel *hint = page->noCameraHint();
        QVERIFY(hint->isVisible());

        // The snackbar's box: one line of 18 px text, 10 px around it and
        // 10 more below and right, centred on the snackbar's area.
        Snackbar *snack = page->snackbar();
        QFont font = snack->font();
        font.setPixelSize(18);
        QRect box = QFontMetrics(font).boundingRect(page->lastSnackMessage());
        box.moveCenter(snack->rect().center());
        box.adjust(-10, -10, 20, 20);
        box = QRect(snack->mapTo(page, box.topLeft()), box.size());
        const QRect hintRect(hint->mapTo(page, QPoint(0, 0)), hint->size());
        QVERIFY2(!hintRect.intersects(box), qPrintable(QStringLiteral("hint %1,%2 %3x%4, message %5,%6 %7x%8")
                                                           .arg(hintRect.x()).arg(hintRect.y())
                                                           .arg(hintRect.width()).arg(hintRect.height())
                                                           .arg(box.x()).arg(box.y())
                                                           .arg(box.width()).arg(box.height())));
        // the hint still whole on the picture area
        QVERIFY(hint->parentWidget()->rect().contains(hint->geometry()));
        QVERIFY(hint->height() >= hint->heightForWidth(hint->width()));
        if (screenshot) {
            QTest::qWait(700); // the message fully slid in
            window.grab().save(QString::fromLocal8Bit(qgetenv("LIVE_SCREENSHOT")) + QStringLiteral(".refresh.%1.png")
                                                                                       .arg(QTest::currentDataTag()));
        }
    }

    void discoveryListsVideoClassThenBulkCameras()
    {
        m_cameras->cameras = {
            familyCamera(QStringLiteral("/dev/video0"), 0),
            familyCamera(QStringLiteral("/dev/video1"), 0, false), // its metadata node
            uvcCamera(QStringLiteral("/dev/video2"), 0x046d, 0x0825), // another maker's webcam
        };
        useSimulator(m_sim, {bulkId(3), UsbDeviceId{0x1d6b, 0x0002}, bulkId(3)});
        RtAnalysis page;
        page.connection()->refresh(true);

        QCOMPARE(page.connection()->deviceTypes(), QVector<int>({0, 3, 3}));
        QCOMPARE(buttonTexts(page), QStringList({"KivEmskar_1", "KivVorlen_2", "KivVorlen_3"}));
        QCOMPARE(deviceButton(page, 0)->devIndex(), -1);
        QCOMPARE(deviceButton(page, 1)->devIndex(), 0);
        QCOMPARE(deviceButton(page, 2)->devIndex(), 1);
        QCOMPARE(deviceButton(page, 1)->isCheckable(), true);
        QCOMPARE(page.findChild<QPushButton *>(QStringLiteral("reflushBtn"))->isEnabled(), true);

        // The second KivVorlen button opens the second such camera.
        connectDevice(page, 2);
        QCOMPARE(m_sim->lastOpenIndex(), 1);
        QCOMPARE(page.connection()->connectedName(), QStringLiteral("KivVorlen_3"));
    }

    void refreshRebuildsTheList()
    {
        RtAnalysis page;
        page.connection()->refresh(true);
        QCOMPARE(buttonTexts(page), QStringList({"KivVorlen_1"}));
        m_sim->setDevices({bulkId(9), bulkId(10)});
        page.connection()->refresh(true);
        QCOMPARE(buttonTexts(page), QStringList({"KivBelvo_1", "KivBrenmo_2"}));
        QCOMPARE(page.connection()->deviceTypes(), QVector<int>({9, 10}));
    }

    void connectedCameraShowsItsFrames()
    {
        m_sim->setFrameLimit(3);
        RtAnalysis page;
        page.connection()->refresh(true);
        connectDevice(page, 0);

        QCOMPARE(page.connection()->isConnected(), true);
        QCOMPARE(page.currentDevType(), KivVorlen);
        QCOMPARE(RtState::devType(), 3);
        QCOMPARE(page.canConnectDevice(), false); // the link is open
        QCOMPARE(page.connection()->connectedName(), QStringLiteral("KivVorlen_1"));
        QCOMPARE(page.lastSnackMessage(), QStringLiteral("设备正在连接中，在此期间请勿拔掉设备!"));
        QCOMPARE(m_sim->commandCount("Kiv_cmdsys:init"), 1);

        // The third and last frame is what the view shows.
        TV_TRY_COMPARE(m_sim->framesSent(), 3);
        TV_TRY_COMPARE(rgbBytes(page.graphicsView()->getBgImg()), m_sim->framePicture(3));

        // The controls of a connected bulk camera are usable.
        QCOMPARE(page.findChild<RtFunScale *>(QStringLiteral("funScale"))->isHidden(), false);
        QCOMPARE(page.findChild<QWidget *>(QStringLiteral("collectMenu"))->isEnabled(), true);
        QCOMPARE(page.findChild<QWidget *>(QStringLiteral("photoTBtn"))->isEnabled(), true);
        // Model 3 has no environment inputs.
        QCOMPARE(page.findChild<QWidget *>(QStringLiteral("humidityV"))->isHidden(), true);

        // Clicking the connected device's button again does nothing.
        connectDevice(page, 0);
        QCOMPARE(m_sim->openCount(), 1);
        QCOMPARE(page.connection()->isConnected(), true);
    }

    void menusFollowTheCameraState()
    {
        RtAnalysis page;
        page.connection()->refresh(true);
        connectDevice(page, 0);
        QCOMPARE(page.connection()->isConnected(), true);

        auto *bar = page.findChild<RtMenuAnalysis *>(QStringLiteral("collectMenu"));
        auto *image = page.findChild<RtMenuImage *>(QStringLiteral("imgModelMenu"));
        auto *marks = page.findChild<RtMenuMark *>(QStringLiteral("markMenu"));
        auto *scale = page.findChild<RtFunScale *>(QStringLiteral("funScale"));
        QCOMPARE(bar->paletteMenu()->checkedName(), QStringLiteral("lava"));
        QCOMPARE(bar->scaleMenu()->checkedName(), QStringLiteral("scaleUpDown"));
        QCOMPARE(image->checkedName(), QStringLiteral("imageFuse"));
        QCOMPARE(marks->markFlag(0), true);
        QCOMPARE(marks->markFlag(1), false);
        QCOMPARE(marks->markFlag(2), true);
        QCOMPARE(marks->markFlag(3), false);
        QCOMPARE(scale->mode(), 4);
        QCOMPARE(scale->palette(), 5);
        QCOMPARE(scale->rangeMax(), 400.0f);

        // A palette choice goes to the camera, which answers "ok": the bar
        // and the colour-scale bar take it.
        // The bar waits for the answer as long as the program does (its
        // 200 ms, never scaled).
        QSignalSpy colorSpy(bar, &RtMenuAnalysis::colorSignal);
        bar->paletteMenu()->findChild<QAbstractButton *>(QStringLiteral("blackhot"))->click();
        QCOMPARE(m_sim->commandCount("Kiv_cmdsys:colorChange+4\r\n"), 1);
        QCOMPARE(colorSpy.count(), 1);
        QCOMPARE(RtState::colorScaleState().colorIndex, 4);
        QCOMPARE(scale->palette(), 4);

        // The camera refuses the next one: the entry goes back.
        m_sim->setAcknowledgeOk(false);
        bar->scaleMenu()->findChild<QAbstractButton *>(QStringLiteral("scaleAGC"))->click();
        QCOMPARE(m_sim->commandCount("Kiv_cmdsys:scaleChange+0\r\n"), 1);
        QCOMPARE(bar->scaleMenu()->checkedName(), QStringLiteral("scaleUpDown"));
        QCOMPARE(scale->mode(), 4);
    }

    void anotherDeviceReplacesTheConnectedOne()
    {
        useSimulator(m_sim, {bulkId(3), bulkId(3)});
        RtAnalysis page;
        page.connection()->refresh(true);
        connectDevice(page, 0);
        QCOMPARE(page.connection()->connectedName(), QStringLiteral("KivVorlen_1"));
        connectDevice(page, 1);
        QCOMPARE(page.connection()->connectedName(), QStringLiteral("KivVorlen_2"));
        QCOMPARE(m_sim->lastOpenIndex(), 1);
        // The old device's button is gone until the next refresh.
        QCOMPARE(buttonTexts(page), QStringList({"KivVorlen_2"}));
        QCOMPARE(page.connection()->isConnected(), true);
    }

    void failedHandshake_data()
    {
        QTest::addColumn<QString>("fault");
        QTest::addColumn<QString>("message");
        QTest::addColumn<bool>("linkWasOpen");
        QTest::newRow("1: the camera cannot be opened")
            << "open" << QStringLiteral("连接失败，请参考设置中帮助文档安装驱动") << false;
        QTest::newRow("3: no init reply") << "silent" << QStringLiteral("连接错误，请重新连接后重试") << true;
        QTest::newRow("3: init cannot be written")
            << "writes" << QStringLiteral("连接错误，请重新连接后重试") << true;
        QTest::newRow("4: no frame can be requested")
            << "frames" << QStringLiteral("连接错误，请重新连接后重试") << true;
    }

    void failedHandshake()
    {
        QFETCH(QString, fault);
        QFETCH(QString, message);
        QFETCH(bool, linkWasOpen);
        if (fault == QLatin1String("frames")) {
            auto sim = std::make_shared<FrameRefusingCamera>();
            sim->setInitRecord(initRecord());
            useSimulator(sim, {bulkId(3)});
        }
        RtAnalysis page;
        page.connection()->refresh(true);
        if (fault == QLatin1String("open"))
            m_sim->setOpenSucceeds(false);
        else if (fault == QLatin1String("silent"))
            m_sim->setSilent(true);
        else if (fault == QLatin1String("writes"))
            m_sim->setWriteResult(UsbTransport::ErrorIo);

        connectDevice(page, 0);

        QCOMPARE(page.lastSnackMessage(), message);
        QCOMPARE(page.connection()->isConnected(), false);
        QCOMPARE(RtState::devType(), -1);
        QCOMPARE(page.usbControl()->isReaderStopped(), true);
        QCOMPARE(m_sim->isOpen(), false);
        QCOMPARE(m_sim->closeCount(), linkWasOpen ? 1 : 0);
        QCOMPARE(page.connection()->buttonGroup()->checkedButton(), nullptr);
        QCOMPARE(page.findChild<QWidget *>(QStringLiteral("collectMenu"))->isEnabled(), false);

        // No new attempt for a while, then the page can connect again.
        QCOMPARE(page.canConnectDevice(), false);
        const int opens = m_sim->openCount();
        connectDevice(page, 0);
        QCOMPARE(m_sim->openCount(), opens);
        TV_TRY_COMPARE(page.canConnectDevice(), true);
    }

    void anotherReplyIsNotTakenForTheInitReply()
    {
        // The camera answers init with an acknowledgement of something else.
        auto sim = std::make_shared<StatelessCamera>();
        useSimulator(sim, {bulkId(3)});
        RtAnalysis page;
        page.connection()->refresh(true);
        connectDevice(page, 0);
        QCOMPARE(page.lastSnackMessage(), QStringLiteral("连接错误，请重新连接后重试"));
        QCOMPARE(page.connection()->isConnected(), false);
        QCOMPARE(m_sim->isOpen(), false);
    }

    void disconnectReturnsToNoDevice()
    {
        RtAnalysis page;
        page.connection()->refresh(true);
        connectDevice(page, 0);
        QCOMPARE(page.connection()->isConnected(), true);
        TV_TRY_VERIFY(!page.graphicsView()->getBgImg().isNull());

        page.connection()->disconnectDevice();
        QCOMPARE(page.connection()->isConnected(), false);
        QCOMPARE(RtState::devType(), -1);
        QCOMPARE(page.connection()->connectedName(), QString());
        QCOMPARE(m_sim->isOpen(), false);
        QCOMPARE(page.canConnectDevice(), true);
        QCOMPARE(page.graphicsView()->getBgImg().isNull(), true);
        QCOMPARE(buttonTexts(page), QStringList());
        QCOMPARE(page.findChild<RtFunScale *>(QStringLiteral("funScale"))->isHidden(), true);
        QCOMPARE(page.findChild<RtFunScale *>(QStringLiteral("funScale"))->mode(), 0);
    }

    void unplugWhileStreamingReturnsToNoDevice()
    {
        RtAnalysis page;
        page.connection()->refresh(true);
        connectDevice(page, 0);
        QCOMPARE(page.connection()->isConnected(), true);

        m_sim->setDevices({});
        m_sim->unplug();
        TV_TRY_COMPARE(page.connection()->isConnected(), false);
        QCOMPARE(RtState::devType(), -1);
        QCOMPARE(page.usbControl()->isReaderStopped(), true);
        QCOMPARE(buttonTexts(page), QStringList());

        // Hot-plug then reports the unplugging: the list is rebuilt at once.
        page.connection()->hotPlug(4, QStringLiteral("KivVorlen"));
        QCOMPARE(page.connection()->deviceTypes(), QVector<int>());
        QCOMPARE(page.findChild<QPushButton *>(QStringLiteral("reflushBtn"))->isEnabled(), true);
        QCOMPARE(page.canConnectDevice(), true);
    }

    void pluggedCameraConnectsWithoutAClick()
    {
        // The connection runs inside the hot-plug entry; the camera's
        // answers get the program's whole limits there too.
        auto sim = std::make_shared<CameraSimulator>(QSize(240, 320), QSize(192, 256), true);
        sim->setInitRecord(initRecord());
        useSimulator(sim, {bulkId(10)});
        RtAnalysis page;
        auto *refresh = page.findChild<QPushButton *>(QStringLiteral("reflushBtn"));

        page.connection()->hotPlug(2, QStringLiteral("KivBrenmo"));
        QCOMPARE(refresh->isEnabled(), false);
        // A second event while the first is pending is dropped.
        page.connection()->hotPlug(4, QStringLiteral("KivBrenmo"));

        TV_TRY_COMPARE(refresh->isEnabled(), true);
        QCOMPARE(page.connection()->isConnected(), true);
        QCOMPARE(page.currentDevType(), KivBrenmo);
        QCOMPARE(buttonTexts(page), QStringList({"KivBrenmo_1"}));
        QCOMPARE(deviceButton(page, 0)->isChecked(), true);
        QCOMPARE(m_sim->openCount(), 1);
        // Model 10 shows the second red-hot picture and hides the scale menu.
        auto *scale = page.findChild<RtFunScale *>(QStringLiteral("funScale"));
        QCOMPARE(scale->redhotVariant(), true);
        QCOMPARE(page.findChild<QWidget *>(QStringLiteral("menuscale"))->isHidden(), true);

        TV_TRY_VERIFY(!page.graphicsView()->getBgImg().isNull());
        QCOMPARE(page.graphicsView()->getBgImg().size(), QSize(240, 320));
    }

    void pluggedCameraAmongOthersWaitsForAClick()
    {
        useSimulator(m_sim, {bulkId(3), bulkId(4)});
        RtAnalysis page;
        page.connection()->hotPlug(2, QStringLiteral("KivVorlen"));
        auto *refresh = page.findChild<QPushButton *>(QStringLiteral("reflushBtn"));
        TV_TRY_COMPARE(refresh->isEnabled(), true);
        QCOMPARE(page.connection()->deviceTypes(), QVector<int>({3, 4}));
        QCOMPARE(page.connection()->isConnected(), false);
        QCOMPARE(m_sim->openCount(), 0);
    }

    void noRefreshOrHotPlugDuringAConnection()
    {
        RtAnalysis page;
        page.connection()->refresh(true);
        bool asked = false;
        bool canConnectDuringAttempt = true;
        QVector<int> listAfterRefresh;
        // The first frame arrives while the handshake still waits: it is
        // there before the handshake's last pause begins.
        m_sim->setFramesInTurn(1);
        connect(page.usbControl(), &UsbControl::sendImgToShow, this, [&] {
            if (asked)
                return;
            asked = true;
            canConnectDuringAttempt = page.canConnectDevice();
            m_sim->setDevices({});
            page.connection()->refresh(true);
            listAfterRefresh = page.connection()->deviceTypes();
        });
        connectDevice(page, 0);
        QCOMPARE(asked, true);
        QCOMPARE(canConnectDuringAttempt, false);
        QCOMPARE(listAfterRefresh, QVector<int>({3}));
        QCOMPARE(page.connection()->isConnected(), true);
        // Once connected, hot-plug may not connect a camera of vendor A.
        QCOMPARE(page.canConnectDevice(), false);
    }

    void videoClassCameraShowsPicturesOnly_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QSize>("shown");
        QTest::newRow("KivEmskar") << 0 << QSize(640, 480);
        QTest::newRow("KivHarnok turns its picture") << 2 << QSize(480, 640);
    }

    void videoClassCameraShowsPicturesOnly()
    {
        QFETCH(int, type);
        QFETCH(QSize, shown);
        m_cameras->cameras = {familyCamera(QStringLiteral("/dev/video4"), type)};
        useSimulator(m_sim, {});
        RtAnalysis page;
        page.connection()->refresh(true);
        QCOMPARE(page.connection()->deviceTypes(), QVector<int>({type}));
        connectDevice(page, 0);

        QCOMPARE(page.connection()->isConnected(), true);
        QCOMPARE(page.currentDevType(), KivDevType(type));
        QCOMPARE(m_cameras->started.deviceName, QStringLiteral("/dev/video4"));
        QCOMPARE(page.connection()->surface()->rotation(), type == 2);
        QCOMPARE(m_sim->openCount(), 0);
        // Pictures only: the measuring controls stay off.
        QCOMPARE(page.findChild<RtFunScale *>(QStringLiteral("funScale"))->isHidden(), true);
        QCOMPARE(page.findChild<QWidget *>(QStringLiteral("collectMenu"))->isEnabled(), false);

        QVERIFY(m_cameras->surface);
        QVERIFY(m_cameras->surface->present(yuyvFrame(640, 480, 235, 128, 128)));
        const QImage picture = page.graphicsView()->getBgImg();
        QCOMPARE(picture.size(), shown);
        QCOMPARE(picture.pixel(10, 10), qRgb(255, 255, 255));
        QCOMPARE(page.connection()->surface()->present(QVideoFrame()), false);

        page.connection()->disconnectDevice();
        QCOMPARE(m_cameras->running, false);
        QCOMPARE(page.connection()->isConnected(), false);
    }

    void videoClassCameraWithAnError_data()
    {
        QTest::addColumn<int>("errorFromLook");
        QTest::newRow("at once") << 1;
        // The page's clock is short; the camera's answer still gets its time.
        QTest::newRow("on the second look") << 2;
    }

    void videoClassCameraWithAnError()
    {
        QFETCH(int, errorFromLook);
        m_cameras->cameras = {familyCamera(QStringLiteral("/dev/video0"), 1)};
        m_cameras->errorOnStart = QStringLiteral("device busy");
        m_cameras->errorFromLook = errorFromLook;
        useSimulator(m_sim, {});
        RtAnalysis page;
        page.connection()->refresh(true);
        connectDevice(page, 0);
        QCOMPARE(page.lastSnackMessage(), QStringLiteral("连接错误"));
        QCOMPARE(page.connection()->isConnected(), false);
        QCOMPARE(RtState::devType(), -1);
        QCOMPARE(page.canConnectDevice(), false);
        TV_TRY_COMPARE(page.canConnectDevice(), true);
    }

    void closeDeviceStopsTheCamera()
    {
        RtAnalysis page;
        page.connection()->refresh(true);
        QVERIFY(connectDevice(page, 0));
        page.closeDevice();
        // The stop command reaches the camera through the link's thread.
        TV_TRY_COMPARE(m_sim->commandCount("Kiv_cmdsys:controlStop\r\n"), 1);
        TV_TRY_COMPARE(m_sim->isOpen(), false);
    }
};

QTEST_MAIN(TestRtAnalysis)
#include "tst_rtanalysis.moc"
