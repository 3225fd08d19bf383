#include "live/usb/rtstate.h"
#include "live/usb/usbcontrol.h"
#include "live/usb/usbringbuffer.h"
#include "live/usb/usbtransport.h"
#include "trywait.h"

#include "camerasimulator.h"
#include "kitclock.h"
#include "kivdevicetable.h"

#include <QEventLoop>
#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <QSignalSpy>
#include <QtTest>

namespace {

UsbDeviceId bulkId(int type)
{
    const KivDeviceTable table = KivDeviceTable::current();
    const KivDeviceRow *row = table.rowForType(type);
    return UsbDeviceId{table.vendorId(row->vendor), row->productId};
}

int countOf(const QList<QByteArray> &writes, const QByteArray &command)
{
    return int(writes.count(command));
}

const QByteArray kFrameRequest("Kiv_cmdsys:vFrame");

QVector<float> floatsAt(const TemperatureFrame &frame, int count)
{
    return QVector<float>(frame.get(), frame.get() + count);
}

QByteArray pictureBytes(const QImage &image)
{
    QByteArray out;
    for (int row = 0; row < image.height(); ++row) {
        out.append(reinterpret_cast<const char *>(image.constScanLine(row)), image.width() * 3);
    }
    return out;
}

} // namespace

// The link over the camera simulator: open and close, the frame cadence, the
// photo flow, replies, retry and loss of the device. The reader thread is
// real, so results are awaited with signal spies. A silent read lasts the
// program's whole read timeout (the simulator may lengthen it, never shorten
// it); the link's pauses run on the kit's clock.
class TestUsbControl : public QObject
{
    Q_OBJECT

private:
    std::shared_ptr<CameraSimulator> m_sim;

    void useSimulator(const std::shared_ptr<CameraSimulator> &sim, int type)
    {
        m_sim = sim;
        m_sim->setDevices({UsbDeviceId{0x1111, 0x2222}, bulkId(type)});
        // Reads time out only after 5 s, so that a busy machine never sends
        // the link into its retry path by accident; the retry tests shorten
        // the read timeout and the kit's clock themselves.
        m_sim->setTimeoutScale(5.0);
        UsbTransport::setFactory([this] { return m_sim; });
    }

    int frameRequests() const { return countOf(m_sim->writes(), kFrameRequest); }

private slots:
    void initTestCase()
    {
        QStandardPaths::setTestModeEnabled(true);
        KivDeviceTable::setCurrent(KivDeviceTable::builtIn());
    }

    void init()
    {
        RtState::resetToDefaults();
        useSimulator(std::make_shared<CameraSimulator>(), 3);
    }

    void cleanup()
    {
        UsbTransport::setFactory(nullptr);
        m_sim.reset();
    }

    void typeWithoutBulkLinkDoesNotOpen()
    {
        UsbControl control;
        QCOMPARE(control.openDevice(0, 0), false); // a video-class camera
        QCOMPARE(control.openDevice(5, 0), false);
        QCOMPARE(control.devType(), -1);
        QCOMPARE(control.isReaderStopped(), true);
        QCOMPARE(m_sim->openCount(), 0);
    }

    void failedOpenLeavesNothingOpen()
    {
        UsbControl control;
        QCOMPARE(control.openDevice(3, 1), false); // only one such camera
        QCOMPARE(control.isReaderStopped(), true);
        QCOMPARE(control.devType(), -1);
        QCOMPARE(control.sendInit(), false);

        m_sim->setOpenSucceeds(false); // e.g. the interface cannot be claimed
        QCOMPARE(control.openDevice(3, 0), false);
        QCOMPARE(control.isReaderStopped(), true);

        m_sim->setOpenSucceeds(true);
        QCOMPARE(control.openDevice(3, 0), true);
        QCOMPARE(control.devType(), 3);
        QCOMPARE(m_sim->lastOpenId().productId, bulkId(3).productId);
        QCOMPARE(m_sim->lastOpenIndex(), 0);
        QCOMPARE(control.isReaderStopped(), false);
        QCOMPARE(control.plainFrameLength(), qint64(921627));
        QCOMPARE(control.pixelCount(), 320 * 240);
    }

    void commandsNeedAnOpenLink()
    {
        UsbControl control;
        QCOMPARE(control.startFrames(), false);
        QCOMPARE(control.sendMenuHide(1), false);
        QCOMPARE(control.sendControlStop(), false);
        QVERIFY(control.openDevice(3, 0));
        m_sim->setWriteResult(UsbTransport::ErrorTimeout);
        QCOMPARE(control.sendMenuHide(1), true); // whatever the write's outcome
        QCOMPARE(control.sendInit(), false);
        m_sim->setWriteResult(UsbTransport::Success);
        QCOMPARE(control.sendInit(), true);
        QCOMPARE(control.sendControlStop(), true);
        QCOMPARE(m_sim->writes().last(), QByteArray("Kiv_cmdsys:controlStop\r\n"));
    }

    void slotsWriteExactBytes()
    {
        UsbControl control;
        QVERIFY(control.openDevice(3, 0));
        control.sendMenuMarkFlag(1, 0);
        control.sendMenuMarkFlag(2, -1);
        control.sendMenuFlag(Cmd::ScaleChange, 5);
        control.sendMenuFlag(Cmd::SysCmd(9), 5); // not a menu command: nothing
        control.sendParam(Cmd::ReflectTemp, QStringLiteral("-12.5"));
        control.sendUnit(Cmd::TempUnit, 1);
        control.sendCScaleMaxMin(3, 50.0f, -20.0f, true, true);
        control.sendPipPos(QRect(10, 20, 300, 200));
        control.sendShutter();
        control.sendHeartBack();
        control.sendPhoto();
        const QList<QByteArray> expected = {
            "Kiv_cmdsys:markTool+1+0\r\n",
            "Kiv_cmdsys:markTool+2+-1\r\n",
            "Kiv_cmdsys:scaleChange+5\r\n",
            "Kiv_cmdsys:measParam+2+-12.5",
            "Kiv_cmdsys:measUnit+0+1",
            QByteArray("Kiv_cmdsys:scaleUpdata") + QByteArray::fromHex("00000028" "01000000"
                                                                      "00004842" "0000a0c1")
                + "\r\n",
            QByteArray("Kiv_cmdsys:pipRectMove") + QByteArray::fromHex("00000024" "0a001400"
                                                                      "2c01c800")
                + "\r\n",
            "Kiv_cmdsys:Shutter",
            "Kiv_cmdsys:HeartBack",
            "Kiv_cmdsys:PhotoCap",
        };
        QCOMPARE(m_sim->writes(), expected);
    }

    void framesFollowOneRequestEach()
    {
        UsbControl control;
        QStringList order;
        QList<QImage> pictures;
        QList<TemperatureFrame> buffers;
        QList<QSize> sizes;
        connect(&control, &UsbControl::sendTempData, this, [&](TemperatureFrame t, QSize size) {
            order << "temps";
            buffers << t;
            sizes << size;
        });
        connect(&control, &UsbControl::sendMinMaxCenterTemperature, this,
                [&](float, float, float) { order << "summary"; });
        connect(&control, &UsbControl::sendImgToShow, this, [&](const QImage &img) {
            order << "image";
            pictures << img;
        });
        QSignalSpy summary(&control, &UsbControl::sendMinMaxCenterTemperature);
        m_sim->setFrameLimit(4);

        QVERIFY(control.openDevice(3, 0));
        QVERIFY(control.startFrames());
        TV_TRY_COMPARE(pictures.size(), 4);
        // The fifth request is the one the camera no longer answers.
        TV_TRY_COMPARE(frameRequests(), 5);

        QCOMPARE(order.mid(0, 3), (QStringList{"temps", "summary", "image"}));
        for (int k = 1; k <= 4; ++k) {
            QCOMPARE(pictures[k - 1].size(), QSize(640, 480));
            QCOMPARE(pictureBytes(pictures[k - 1]), m_sim->framePicture(k));
            QCOMPARE(sizes[k - 1], QSize(320, 240));
            QCOMPARE(floatsAt(buffers[k - 1], 320 * 240), m_sim->frameTemperatures(k));
            const QList<QVariant> args = summary.at(k - 1);
            QCOMPARE(args.at(0).toFloat(), CameraSimulator::frameMin(k));
            QCOMPARE(args.at(1).toFloat(), CameraSimulator::frameMax(k));
            QCOMPARE(args.at(2).toFloat(), CameraSimulator::frameCenter(k));
        }
        // Every frame had a buffer of its own, and earlier ones stay intact
        // (compared above) as long as a receiver holds them.
        QVERIFY(buffers[0] != buffers[1]);
        QCOMPARE(control.temperatureBuffer(), buffers[3]);
        control.closeDevice();
    }

    void splitReadsAndJunkBetweenPacketsAndRingWrap()
    {
        // 14 frames of 1.23 MB pass through the 10 MB ring, so it wraps; every
        // answer is cut into odd-sized reads with junk before it.
        UsbControl control;
        QSignalSpy images(&control, &UsbControl::sendImgToShow);
        QList<QVector<float>> temps;
        connect(&control, &UsbControl::sendTempData, this,
                [&](TemperatureFrame t) { temps << floatsAt(t, 320 * 240); });
        m_sim->setSplitSize(333333);
        m_sim->setJunkPrefix(QByteArray("\x00\xffjunk}\n", 8));
        m_sim->setFrameLimit(14);

        QVERIFY(control.openDevice(3, 0));
        QVERIFY(control.startFrames());
        TV_TRY_COMPARE(images.size(), 14);
        QCOMPARE(pictureBytes(images.last().at(0).value<QImage>()), m_sim->framePicture(14));
        QCOMPARE(temps.size(), 14);
        QCOMPARE(temps.last(), m_sim->frameTemperatures(14));
        QCOMPARE(control.parserCounters().badFrames, quint64(0));
        QCOMPARE(control.receiveRing().droppedChunks(), quint64(0));
        control.closeDevice();
    }

    void pauseStopsTheChainAfterTheNextImage()
    {
        UsbControl control;
        QSignalSpy images(&control, &UsbControl::sendImgToShow);
        QVERIFY(control.openDevice(3, 0));
        QVERIFY(control.startFrames());
        TV_TRY_VERIFY(images.size() >= 2);
        control.pauseFrames();
        // One request is out: its image is still shown, and nothing follows.
        const int requests = frameRequests();
        QVERIFY(images.wait(TestLimit::ms()));
        QCOMPARE(frameRequests(), requests);
        QCOMPARE(images.size(), requests);

        QVERIFY(control.startFrames());
        QVERIFY(images.wait(TestLimit::ms()));
        QVERIFY(frameRequests() > requests + 1);
        control.closeDevice();
    }

    void type10RequestsTheNextFrameLater()
    {
        useSimulator(std::make_shared<CameraSimulator>(QSize(240, 320), QSize(192, 256), true), 10);
        UsbControl control;
        KitClock::ScopedTimeScale clock(20.0); // the 15 ms delay becomes 300 ms
        QSignalSpy images(&control, &UsbControl::sendImgToShow);
        QSignalSpy temps(&control, &UsbControl::sendTempData);
        m_sim->setFrameLimit(1);

        QVERIFY(control.openDevice(10, 0));
        QVERIFY(control.startFrames());
        QVERIFY(images.wait(TestLimit::ms()));
        QCOMPARE(frameRequests(), 1); // not yet
        const QImage picture = images.first().at(0).value<QImage>();
        QCOMPARE(picture.size(), QSize(240, 320));
        QCOMPARE(picture.format(), QImage::Format_RGB888);
        QCOMPARE(temps.size(), 1);
        TV_TRY_COMPARE(frameRequests(), 2);

        // A link closed (and opened again) inside the delay gets no request
        // from the old link's timer.
        m_sim->setFrameLimit(2);
        QVERIFY(control.startFrames());
        QVERIFY(images.wait(TestLimit::ms()));
        control.closeDevice();
        QVERIFY(control.openDevice(10, 0));
        const int writes = m_sim->writeCount();
        QTest::qWait(600);
        QCOMPARE(m_sim->writeCount(), writes);
        control.closeDevice();
    }

    void photoPacketAndDiscard()
    {
        UsbControl control;
        UsbPacketBuilder::Photo photo;
        photo.displayJpeg = UsbPacketBuilder::jpeg(64, 48, 0x2040ff);
        photo.temperatures = UsbPacketBuilder::temperatures(320 * 240, 3);
        photo.visibleJpeg = UsbPacketBuilder::jpeg(16, 12, 0x00ff00);
        photo.raw = QVector<quint16>(320 * 240, 0xbeef);
        photo.offsetA = 42;
        photo.offsetB = 43;
        photo.withAlarmList = true;
        photo.alarmList = "alarm";
        m_sim->setPhoto(photo);
        m_sim->setFrameLimit(1);

        QSignalSpy images(&control, &UsbControl::sendImgToShow);
        QSignalSpy ready(&control, &UsbControl::photoDataReady);
        QList<TemperatureFrame> temps;
        connect(&control, &UsbControl::sendTempData, this, [&](TemperatureFrame t) { temps << t; });
        QVERIFY(control.openDevice(3, 0));
        QVERIFY(control.startFrames());
        QVERIFY(images.wait(TestLimit::ms()));
        control.pauseFrames();
        control.sendPhoto();
        QVERIFY(ready.wait(TestLimit::ms()));
        QCOMPARE(ready.first().at(0).toBool(), true);
        QCOMPARE(images.size(), 2);
        QCOMPARE(images.last().at(0).value<QImage>().size(), QSize(64, 48));
        QCOMPARE(temps.size(), 2);
        QCOMPARE(floatsAt(control.temperatureBuffer(), 320 * 240), photo.temperatures);
        // The frame's buffer was not overwritten by the photo's.
        QCOMPARE(floatsAt(temps.first(), 320 * 240), m_sim->frameTemperatures(1));
        int length = 0;
        QByteArray visible;
        control.photoVisibleJpeg(length, visible);
        QCOMPARE(visible, photo.visibleJpeg);
        QCOMPARE(length, photo.visibleJpeg.size());
        QCOMPARE(control.photoRawBuffer(), photo.raw);
        QCOMPARE(control.photoOffsetA(), 42);
        QCOMPARE(control.photoOffsetB(), 43);
        QCOMPARE(control.photoAlarmList(), QByteArray("alarm"));

        // From now on whatever arrives is dropped unparsed.
        m_sim->queueChunk(m_sim->framePacket(7));
        TV_TRY_COMPARE(m_sim->pendingChunks(), 0);
        TV_TRY_COMPARE(control.receiveRing().available(), 0u);
        QCOMPARE(images.size(), 2);

        // A photo packet of 100 bytes or less only reports failure.
        m_sim->setFrameLimit(2);
        QVERIFY(control.startFrames());
        QVERIFY(images.wait(TestLimit::ms()));
        control.pauseFrames();
        m_sim->queueChunk(UsbPacketBuilder::packet("Kiv_Photo", QByteArray(60, '\0')));
        QVERIFY(ready.wait(TestLimit::ms()));
        QCOMPARE(ready.last().at(0).toBool(), false);
        control.closeDevice();
    }

    void undecodablePhotoJpegStillReportsThePhoto()
    {
        UsbControl control;
        UsbPacketBuilder::Photo photo;
        photo.displayJpeg = "not a jpeg";
        photo.temperatures = QVector<float>(10, 1.0f);
        photo.visibleJpeg = QByteArray(50, 'v'); // over 100 bytes in all
        m_sim->setPhoto(photo);
        QSignalSpy images(&control, &UsbControl::sendImgToShow);
        QSignalSpy ready(&control, &UsbControl::photoDataReady);
        QVERIFY(control.openDevice(3, 0));
        control.sendPhoto();
        QVERIFY(ready.wait(TestLimit::ms()));
        QCOMPARE(ready.first().at(0).toBool(), true);
        QCOMPARE(images.size(), 1);
        QVERIFY(images.first().at(0).value<QImage>().isNull());
        // Fewer temperatures than pixels: the buffer still covers the frame.
        QCOMPARE(floatsAt(control.temperatureBuffer(), 12), (QVector<float>(10, 1.0f) << 0 << 0));
        QCOMPARE(control.photoRawBuffer().size(), 320 * 240);
        control.closeDevice();
    }

    void initAndAcknowledgementsReachTheState()
    {
        UsbControl control;
        UsbPacketBuilder::InitRecord record;
        record.palette = 4;
        record.unit = 1;
        record.ambient = 77.0f;
        record.headerText1 = "HDR1";
        m_sim->setInitRecord(record);
        QVERIFY(control.openDevice(3, 0));

        QVERIFY(control.sendInit());
        TV_TRY_COMPARE(RtState::cmdReply().name, QStringLiteral("init"));
        QCOMPARE(RtState::cmdReply().ok, true);
        QCOMPARE(RtState::menuState().colorIndex, 4);
        QCOMPARE(RtState::measureParam().PS_ambientTemp, 25.0f);
        QCOMPARE(RtState::devInfo().headerText1, QStringLiteral("HDR1"));

        m_sim->setAcknowledgeOk(false);
        control.sendMenuFlag(Cmd::ImageModel, 1);
        TV_TRY_COMPARE(RtState::cmdReply().name, QStringLiteral("imgModel"));
        QCOMPARE(RtState::cmdReply().ok, false);

        m_sim->setAcknowledgeOk(true);
        RtState::setCmdReply(QString(), false);
        control.sendMenuMarkFlag(0, 1);
        TV_TRY_COMPARE(RtState::cmdReply().ok, true);
        QCOMPARE(RtState::cmdReply().name, QStringLiteral("markTool"));
        control.closeDevice();
    }

    void silentReadInRetryModeAsksOnceThenGivesUp()
    {
        UsbControl control;
        // the program's own read timeout; the pause before the retry is short
        m_sim->setTimeoutScale(1.0);
        KitClock::ScopedTimeScale clock(0.15);
        QSignalSpy lost(&control, &UsbControl::disRtConnect);
        m_sim->setSilent(true);
        QVERIFY(control.openDevice(3, 0));
        QVERIFY(control.startFrames()); // retry mode on
        QVERIFY(lost.wait(TestLimit::ms()));
        QCOMPARE(lost.size(), 1);
        // The first silent read led to exactly one new request.
        QCOMPARE(frameRequests(), 2);
        QCOMPARE(control.isReaderStopped(), true);
        control.closeDevice();
        QCOMPARE(control.isReaderStopped(), true);
        QCOMPARE(m_sim->isOpen(), false);
    }

    void silentReadsWithoutRetryModeAreIgnored()
    {
        UsbControl control;
        m_sim->setTimeoutScale(1.0); // the program's own read timeout
        QSignalSpy lost(&control, &UsbControl::disRtConnect);
        m_sim->setSilent(true);
        QVERIFY(control.openDevice(3, 0));
        TV_TRY_VERIFY(m_sim->readCount() >= 4);
        QCOMPARE(lost.size(), 0);
        QCOMPARE(frameRequests(), 0);
        QCOMPARE(control.isReaderStopped(), false);
        control.closeDevice();
    }

    void retryEmptiesTheRingAndAsksAgain()
    {
        UsbControl control;
        // the program's own read timeout; the pause before the retry is short
        m_sim->setTimeoutScale(1.0);
        KitClock::ScopedTimeScale clock(0.15);
        QSignalSpy images(&control, &UsbControl::sendImgToShow);
        QVERIFY(control.openDevice(3, 0));
        // Half a packet that will never complete, then silence: the retry
        // empties the ring and the next frame is parsed normally.
        m_sim->setFrameLimit(0);
        m_sim->queueChunk(m_sim->framePacket(1).left(5000));
        control.setRetryMode(true);
        TV_TRY_COMPARE(frameRequests(), 1);
        QCOMPARE(control.receiveRing().available(), 0u);
        m_sim->setFrameLimit(-1);
        QVERIFY(control.startFrames());
        QVERIFY(images.wait(TestLimit::ms()));
        // Further retries on a busy machine may have asked for more frames;
        // whichever arrived first is whole.
        const QByteArray shown = pictureBytes(images.first().at(0).value<QImage>());
        bool known = false;
        for (int k = 1; k <= m_sim->framesSent(); ++k) {
            known = known || shown == m_sim->framePicture(k);
        }
        QVERIFY(known);
        control.closeDevice();
    }

    void unpluggedDeviceEndsTheLink()
    {
        UsbControl control;
        QSignalSpy lost(&control, &UsbControl::disRtConnect);
        QVERIFY(control.openDevice(3, 0));
        m_sim->unplug();
        QVERIFY(lost.wait(TestLimit::ms()));
        QCOMPARE(control.isReaderStopped(), true);
        control.disconnectReader();
        control.closeDevice();
        QCOMPARE(m_sim->closeCount(), 1);
        QCOMPARE(control.devType(), -1);
        // The camera can be opened again.
        QVERIFY(control.openDevice(3, 0));
        control.closeDevice();
        control.closeDevice(); // a closed link: nothing happens
        QCOMPARE(m_sim->closeCount(), 2);
    }

    void destructorClosesARunningLink()
    {
        auto *control = new UsbControl;
        QVERIFY(control->openDevice(3, 0));
        QVERIFY(control->startFrames());
        delete control;
        QCOMPARE(m_sim->isOpen(), false);
        QCOMPARE(m_sim->closeCount(), 1);
    }

    void slotSpinningAnEventLoopDoesNotNestTheParser()
    {
        UsbControl control;
        QList<QByteArray> pictures;
        connect(&control, &UsbControl::sendImgToShow, this, [&](const QImage &img) {
            pictures << pictureBytes(img);
            // A waiting box in a slot keeps processing events.
            QEventLoop loop;
            QTimer::singleShot(30, &loop, &QEventLoop::quit);
            loop.exec();
        });
        m_sim->setFrameLimit(3);
        m_sim->setSplitSize(200000);
        QVERIFY(control.openDevice(3, 0));
        QVERIFY(control.startFrames());
        TV_TRY_COMPARE(pictures.size(), 3);
        for (int k = 1; k <= 3; ++k) {
            QCOMPARE(pictures[k - 1], m_sim->framePicture(k));
        }
        control.closeDevice();
    }

    void udevRulesCoverEveryBulkCamera()
    {
        // The shipped rules must grant access to exactly the bulk cameras of
        // the shipped identification table.
        KivDeviceTable shipped;
        QString error;
        QVERIFY2(shipped.loadFromFile(QStringLiteral(THERMVIEW_APP_DIR)
                                          + "/kivdevices.ini",
                                      &error),
                 qPrintable(error));
        QSet<QString> expected;
        for (const KivDeviceRow &row : shipped.rows()) {
            if (row.liveLink == KivLiveLink::UsbBulk) {
                expected << QStringLiteral("%1:%2")
                                .arg(shipped.vendorId(row.vendor), 4, 16, QLatin1Char('0'))
                                .arg(row.productId, 4, 16, QLatin1Char('0'));
            }
        }
        // as many as the catalogue's models with a bulk link, so that a new
        // bulk model is held to the rules too
        const KivDeviceTable builtIn = KivDeviceTable::builtIn();
        int catalogueBulk = 0;
        for (const KivDeviceRow &row : builtIn.rows())
            catalogueBulk += row.liveLink == KivLiveLink::UsbBulk ? 1 : 0;
        QVERIFY(catalogueBulk > 0);
        QCOMPARE(expected.size(), catalogueBulk);

        QFile rules(QStringLiteral(THERMVIEW_SOURCE_DIR)
                    + "/resources/udev/70-kivdudavez-cameras.rules");
        QVERIFY(rules.open(QIODevice::ReadOnly | QIODevice::Text));
        const QRegularExpression rule(
            QStringLiteral("ATTR\\{idVendor\\}==\"([0-9a-f]{4})\", ATTR\\{idProduct\\}==\"([0-9a-f]{4})\""));
        QSet<QString> granted;
        for (const QString &line : QString::fromUtf8(rules.readAll()).split('\n')) {
            if (line.startsWith('#')) {
                continue;
            }
            const QRegularExpressionMatch match = rule.match(line);
            if (match.hasMatch()) {
                QVERIFY(line.contains(QStringLiteral("TAG+=\"uaccess\"")));
                granted << match.captured(1) + ':' + match.captured(2);
            }
        }
        QStringList missing = (expected - granted).values();
        missing.sort();
        QVERIFY2(missing.isEmpty(), qPrintable(QStringLiteral("the udev rules lack vendor:product %1")
                                                   .arg(missing.join(QStringLiteral(", ")))));
        QCOMPARE(granted, expected);
    }

    void scanListsBulkCamerasInBusOrder()
    {
        m_sim->setDevices({bulkId(3), UsbDeviceId{0x1234, 0x5678}, bulkId(10), bulkId(3),
                           bulkId(8)});
        QCOMPARE(UsbControl::scanBulkDevices(), (QVector<int>{3, 10, 3, 8}));
    }
};

QTEST_GUILESS_MAIN(TestUsbControl)
#include "tst_usbcontrol.moc"
