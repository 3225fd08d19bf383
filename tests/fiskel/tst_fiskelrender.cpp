/*
 * Checks how a gray frame becomes a coloured picture, first through paletteImageFromGray alone and
 * then through a worker with a file installed. The photos come from sampleFile, which builds
 * camera bytes in memory and decodes them, so nothing is read from disk. A worker has to be given
 * its file with installFile before it has anything to render. The worker's methods are called
 * directly on the test's own thread, so pictures and signal counts can be compared right after
 * each call.
 */
#include "camerafilebuilder.h"
#include "fiskelfile.h"
#include "fiskelfilebuilder.h"
#include "fiskelpalette.h"
#include "imageanalysisthreadfiskel.h"

#include <kivcolormapprovider.h>

#include <QSignalSpy>
#include <QtTest>

class TestFiskelRender : public QObject
{
    Q_OBJECT

private slots:
    void grayLevelTakesItsBarRow_data();
    void grayLevelTakesItsBarRow();
    void paddedBarIsReadRowByRow();
    void everyScaleModeRendersThePaletteMapping();
    void superFlagDrawsTheGrayFrameUntilFilled();
    void quarterTurnOfTheSmallFrame();
    void rendersOnlyOnRequest();
};

namespace {

// Decodes a built photo of the given device type. A decoding error ends the whole program through
// qFatal, so no test goes on with a half-filled file.
FiskelFile sampleFile(int devType)
{
    FiskelFile file;
    const QByteArray bytes = CameraFileBuilder::file(FiskelFileBuilder::samplePhoto(devType));
    QString error;
    if (!FiskelFile::decode(bytes, &file, &error))
        qFatal("fixture: %s", qPrintable(error));
    return file;
}

} // namespace

void TestFiskelRender::grayLevelTakesItsBarRow_data()
{
    QTest::addColumn<int>("gray");
    QTest::addColumn<int>("palette");
    // Rows 0 and 255 are the two ends of the 256-row bar, where a mapping that is off by one would
    // leave it.
    QTest::newRow("0 iron") << 0 << 2;
    QTest::newRow("255 iron") << 255 << 2;
    QTest::newRow("128 rainbow") << 128 << 6;
    QTest::newRow("255 white hot") << 255 << 0;
}

void TestFiskelRender::grayLevelTakesItsBarRow()
{
    QFETCH(int, gray);
    QFETCH(int, palette);
    const QImage bar = KivcolormapProvider::getInstance().getColorMap(palette);
    // One gray value fills the frame, so the first and the last pixel must both show the same bar
    // row.
    const QVector<uchar> frame(4 * 3, uchar(gray));
    const QImage out = paletteImageFromGray(frame.constData(), 4, 3, bar);
    QCOMPARE(out.size(), QSize(4, 3));
    QCOMPARE(out.format(), QImage::Format_RGB888);
    QCOMPARE(out.pixel(3, 2), bar.pixel(0, gray));
    QCOMPARE(out.pixel(0, 0), bar.pixel(0, gray));
}

void TestFiskelRender::paddedBarIsReadRowByRow()
{
    // a 5-pixel-wide RGB888 bar has 15 bytes of colour and 16 per row
    QImage bar(5, 256, QImage::Format_RGB888);
    // Only column 0 carries blue 7. A result with blue 99 would come from another column, and a
    // step of 15 instead of 16 bytes would drift by one byte per row.
    for (int v = 0; v < 256; ++v)
        for (int x = 0; x < 5; ++x)
            bar.setPixel(x, v, qRgb(v, 255 - v, x == 0 ? 7 : 99));
    QVERIFY(bar.bytesPerLine() != 15);
    QVector<uchar> frame(256);
    // Each gray level occurs once in the 16 x 16 frame: level 200 lands at column 8, row 12.
    for (int i = 0; i < 256; ++i)
        frame[i] = uchar(i);
    const QImage out = paletteImageFromGray(frame.constData(), 16, 16, bar);
    for (int i = 0; i < 256; ++i)
        QCOMPARE(out.pixel(i % 16, i / 16), qRgb(i, 255 - i, 7));
    // a bar that is too short gives nothing rather than unread memory
    QVERIFY(paletteImageFromGray(frame.constData(), 16, 16, QImage(5, 100, QImage::Format_RGB888)).isNull());
}

void TestFiskelRender::everyScaleModeRendersThePaletteMapping()
{
    ImageAnalysisThreadFiskel worker;
    QVERIFY(worker.installFile(sampleFile(10)));
    QCOMPARE(worker.frameWidth() * worker.frameHeight(), 192 * 256);
    worker.changeSeekMaxMin(0, 30.0f, 10.0f, false, false);
    const QImage automatic = worker.renderImage();
    QVERIFY(!automatic.isNull());
    // The limits differ in each pass, from 79 and 6 in mode 1 to 75 and 10 in mode 5, and the
    // picture must still equal the one of mode 0.
    for (qint8 mode = 1; mode <= 5; ++mode) {
        worker.changeSeekMaxMin(mode, 80.0f - mode, 5.0f + mode, true, true);
        QCOMPARE(worker.renderImage(), automatic);
    }
}

void TestFiskelRender::superFlagDrawsTheGrayFrameUntilFilled()
{
    FiskelFile file = sampleFile(9);
    file.isOpenSuper = true;
    ImageAnalysisThreadFiskel worker;
    QVERIFY(worker.installFile(file));
    QVERIFY(worker.isOpenSuper());
    // The copy differs in the flag alone, so equal pictures mean that the flag changes nothing
    // until setSuperGray has delivered a frame.
    FiskelFile plain = file;
    plain.isOpenSuper = false;
    ImageAnalysisThreadFiskel reference;
    QVERIFY(reference.installFile(plain));
    QCOMPARE(worker.renderImage(), reference.renderImage());

    QVector<uchar> filled(worker.grayFrame().size(), uchar(200));
    worker.setSuperGray(filled);
    const QRgb expected = KivcolormapProvider::getInstance().getColorMap(file.colorIndex).pixel(0, 200);
    QCOMPARE(worker.renderImage().pixel(5, 5), expected);
}

void TestFiskelRender::quarterTurnOfTheSmallFrame()
{
    const FiskelFile file = sampleFile(9);
    ImageAnalysisThreadFiskel worker;
    QVERIFY(worker.installFile(file));
    // The type 9 frame is 120 wide and 160 high, so a quarter turn swaps the sides. View column 0
    // reads index 159 * 120 = 19080 and column 159 reads index 0.
    QTransform turn;
    turn.rotate(90);
    worker.updateRotateMode(turn);
    const AnalysisWorkerBase::FrameSnapshot snap = worker.snapshot();
    QCOMPARE(snap.viewSize, QSize(160, 120));
    // the first row of the turned frame is the first column, bottom up
    for (int x = 0; x < 160; ++x)
        QCOMPARE(snap.viewFrame.at(x), file.temperatures.at((159 - x) * 120));
}

void TestFiskelRender::rendersOnlyOnRequest()
{
    ImageAnalysisThreadFiskel worker;
    QSignalSpy pictures(&worker, &ImageAnalysisThreadFiskel::updateIrImage);
    worker.renderNow();   // no file: nothing
    QCOMPARE(pictures.count(), 0);
    // Installing a file emits no picture of its own: the count is 1 only after the renderNow that
    // follows.
    QVERIFY(worker.installFile(sampleFile(9)));
    worker.renderNow();
    QCOMPARE(pictures.count(), 1);
    worker.renderNow();   // an unchanged frame is rendered again when asked
    QCOMPARE(pictures.count(), 2);
    worker.openSuper(worker.isOpenSuper());   // same flag: nothing
    QCOMPARE(pictures.count(), 2);
    QCOMPARE(pictures.at(0).at(0).value<QImage>().size(), QSize(120, 160));
}

// QTEST_MAIN supplies main() with an application object. The moc output is included below because
// the Q_OBJECT class is defined in this source file.
QTEST_MAIN(TestFiskelRender)
#include "tst_fiskelrender.moc"
