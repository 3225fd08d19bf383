/*
 * Drives the live page, the fusion panel and the PDF writer with pictures large enough for Qt to
 * split, and requires that SplitWaits counts no wait meanwhile. Each case prepares its pictures
 * first, resets the shared count, does the work including its painting, and then reads the count.
 * The case on Qt's own calls shows that such waits are really seen, which gives the zeros of the
 * other cases their meaning. The live case runs against a simulated camera supplied through the
 * transport factory.
 */
#include "live/liveresources.h"
#include "live/rtanalysis.h"
#include "live/rtdeviceconnection.h"
#include "live/usb/rtstate.h"
#include "live/usb/usbtransport.h"
#include "live/uvccamerabackend.h"

#include "camerasimulator.h"
#include "livepagetest.h"
#include "connectbutton.h"
#include "splitwaits.h"

#include "cf.h"
#include "fittedlabel.h"
#include "fusewidget.h"
#include "graphicsview.h"
#include "kitclock.h"
#include "kivdevicetable.h"
#include "pictureops.h"
#include "reportwriter.h"
#include "trywait.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QDir>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// A picture whose every pixel differs from its neighbours (made through
// PictureOps, so that making it waits on nothing).
QImage pattern(QSize size, QImage::Format format)
{
    QImage argb(size, QImage::Format_ARGB32);
    for (int y = 0; y < size.height(); ++y) {
        auto *row = reinterpret_cast<QRgb *>(argb.scanLine(y));
        for (int x = 0; x < size.width(); ++x)
            row[x] = qRgba((x * 7 + y) & 255, (y * 5 + x * 3) & 255, (x * y) & 255, 128 + ((x + y) & 127));
    }
    return PictureOps::converted(argb, format);
}

} // namespace

// The program's pictures are converted and scaled without Qt splitting the
// work over its global pool from the caller's thread: no semaphore wait on
// a caller's stack while a live photo is previewed, the fusion panel shows
// its overlay or a PDF report is written.
class TestPictureSplits : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_dir;
    // Held here because the transport factory hands out this same pointer for as long as it is
    // installed.
    std::shared_ptr<CameraSimulator> m_sim;

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        LivePageTest::prepare(m_dir);
        CF::SRTE_folderPath(m_dir.filePath(QStringLiteral("album")));
    }

    void cleanupTestCase()
    {
        // A failed check leaves livePhotoPreview() before its own clean-up, and its factory
        // captures this object, so the factories are cleared here as well.
        UsbTransport::setFactory(nullptr);
        UvcCameraBackend::setFactory(nullptr);
    }

    // What the count looks for: Qt's own conversion and smooth scaling of a
    // live frame wait on the caller's stack.
    void qtsOwnSplitsAreCounted()
    {
        const QImage frame = pattern(QSize(640, 480), QImage::Format_RGB32);
        SplitWaits::reset();
        const QImage scaled = frame.scaled(QSize(901, 677), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        const QImage converted = frame.convertToFormat(QImage::Format_RGB888);
        QCOMPARE(scaled.size(), QSize(901, 677));
        QCOMPARE(converted.size(), frame.size());
        if (SplitWaits::count() == 0)
            QSKIP("this Qt converts and scales in one piece: nothing to count");
        // Two, because the scaling and the conversion must each wait at least once.
        QVERIFY(SplitWaits::count() >= 2);
    }

    void livePhotoPreview()
    {
        RtState::resetToDefaults();
        UsbPacketBuilder::Photo photo;
        photo.displayJpeg = UsbPacketBuilder::jpeg(640, 480, 0x336699);
        photo.visibleJpeg = UsbPacketBuilder::jpeg(64, 48, 0x808080);
        // One value for each of 320 * 240 = 76800 points: temperatures from 15.0 to 63.0 (96 * 0.5
        // above the start) and raw values from 3000 to 3999.
        for (int i = 0; i < 320 * 240; ++i) {
            photo.temperatures << 15.0f + float(i % 97) * 0.5f;
            photo.raw << quint16(3000 + i % 1000);
        }
        m_sim = LivePageTest::simulator(3);
        m_sim->setPhoto(photo);
        UsbTransport::setFactory([this] { return m_sim; });

        RtAnalysis page;
        page.resize(1280, 800);
        page.show();
        QVERIFY(TestLimit::windowExposed(&page));
        page.connection()->refresh(true);
        {
            const KitClock::ScopedTimeScale handshake(1.0);
            qobject_cast<ConnectButton *>(page.connection()->buttonGroup()->button(0))->click();
        }
        QVERIFY(page.connection()->isConnected());
        TV_TRY_VERIFY(!page.graphicsView()->getShowImg().isNull());

        // The preview shrinks for its whole time on the page's own clock.
        const KitClock::ScopedTimeScale real(1.0);
        // Reset only now, so that waits made while connecting and showing the page are not charged
        // to the preview.
        SplitWaits::reset();
        page.findChild<QAbstractButton *>(QStringLiteral("photoTBtn"))->click();
        FittedLabel *preview = page.findChild<FittedLabel *>();
        QVERIFY(preview);
        QVERIFY(!preview->picture().isNull());
        const QSize first = preview->size();
        // Holds the size last seen, which is also the smallest as long as the preview only
        // shrinks.
        QSize smallest = first;
        int sizesSeen = 0;
        // Each step of the animation is shown at the label's size of then.
        while (preview->isVisible()) {
            // Runs the event loop, in which the animation may end and hide the label; visibility
            // is therefore checked again before painting.
            QTest::qWait(20);
            if (!preview->isVisible())
                break;
            // Paints at once, so the pixmap compared below belongs to the label's present size and
            // not to an earlier step.
            preview->repaint();
            if (preview->size() != smallest) {
                smallest = preview->size();
                ++sizesSeen;
                QCOMPARE(preview->pixmap(Qt::ReturnByValue).size(), preview->size());
            }
        }
        // Requires at least two size changes, so a preview that vanished without shrinking cannot
        // pass on a zero count.
        QVERIFY2(sizesSeen >= 2, qPrintable(QString::number(sizesSeen)));
        QVERIFY(smallest.width() < first.width());
        QCOMPARE(SplitWaits::count(), 0);
        page.close();
        // The factory goes before the simulator, since it would otherwise hand out an empty
        // pointer.
        UsbTransport::setFactory(nullptr);
        m_sim.reset();
    }

    void fusionPanel()
    {
        QWidget host;
        host.resize(1000, 800);
        QWidget reference(&host);
        reference.setGeometry(20, 30, 640, 480);
        FuseWidget fuse(&reference, QSize(640, 480));
        host.show();
        QVERIFY(TestLimit::windowExposed(&host));
        const QImage frames[] = {pattern(QSize(640, 480), QImage::Format_RGB32),
                                 pattern(QSize(640, 480), QImage::Format_RGB888)};
        SplitWaits::reset();
        // Alternates the two formats, so each is passed twice and the panel has to cope with a
        // change of format between frames.
        for (int i = 0; i < 4; ++i)
            fuse.updateIrImg(frames[i % 2]);
        fuse.delXScaleValue(1.3f);
        fuse.delYScaleValue(0.7f);
        fuse.delFuseValue(0.3f);
        fuse.delFuseXChange(40);
        host.repaint();
        fuse.label()->repaint();
        // The label follows the scale factors: 640 * 1.3 = 832 and 480 * 0.7 = 336. The pixmap
        // must have that size too, not be stretched when drawn.
        QCOMPARE(fuse.label()->size(), QSize(832, 336));
        QCOMPARE(fuse.label()->pixmap(Qt::ReturnByValue).size(), fuse.label()->size());
        QCOMPARE(SplitWaits::count(), 0);
    }

    void pdfReport()
    {
        ReportData data;
        data.fileName = QStringLiteral("IR_0001.jpg");
        // Each picture has at least 640 * 480 pixels, the size at which qtsOwnSplitsAreCounted()
        // looks for Qt's waits.
        data.thermalImage = pattern(QSize(640, 480), QImage::Format_ARGB32_Premultiplied);
        data.visibleImage = pattern(QSize(1280, 960), QImage::Format_RGB888);
        data.reportPicture = pattern(QSize(705, 480), QImage::Format_ARGB32_Premultiplied);
        ReportFamily family;
        family.resourceFolder = QStringLiteral("testres");
        const QString path = m_dir.filePath(QStringLiteral("report.pdf"));
        QString error;
        SplitWaits::reset();
        QVERIFY2(ReportWriter::writePdf(path, data, family, &error), qPrintable(error));
        QCOMPARE(SplitWaits::count(), 0);
        // Guards against a zero count that comes from having written nothing.
        QVERIFY(QFileInfo(path).size() > 0);
    }
};

QTEST_MAIN(TestPictureSplits)
#include "tst_picturesplits.moc"
