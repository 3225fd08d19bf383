/*
 * Checks how a camera frame of gray levels and temperatures becomes a coloured picture. A
 * temperature turns into a gray threshold, thresholds decide which palette fills each entry of a
 * 256 entry lookup, and the lookup paints the image. Expected colours are unpacked from the 16-bit
 * palette tables, so a failure points at the wrong palette or index. The first tests call the free
 * functions with a hand-made range, while the worker tests decode a built sample file, install it
 * and count the signals that follow. The remaining tests cover the written palettes and the place
 * and paint of the colour bar.
 */
#include "colormapgrayimage.h"
#include "exportpictures.h"
#include "imageanalysisthreadlorvan.h"
#include "imganalysislorvan.h"
#include "lorvanfile.h"
#include "lorvanfilebuilder.h"
#include "lorvanpalettetable.h"

#include <rawproc.h>

#include <QSignalSpy>
#include <QtTest>

#include <cmath>

namespace {

enum Table { Palette, Mix };

// The range 10..50 degrees on the gray levels 0..255.
IsothermParams params(int mode, float seekMax, float seekMin)
{
    IsothermParams p;
    p.scaleMode = qint8(mode);
    p.seekMax = seekMax;
    p.seekMin = seekMin;
    // The 40 degree span puts 30 degrees on (30 - 10) / 40 * 255 = 127.5, which is cut to 127. The
    // tests with a marker in the middle rest on that number, so changing the range shifts their
    // expected levels.
    p.rangeMaxTemp = 50.0f;
    p.rangeMinTemp = 10.0f;
    p.stretchGrayMax = 255;
    p.stretchGrayMin = 0;
    return p;
}

// Unpacks an RGB565 palette entry into three bytes by shifting each channel to the top of its byte
// and leaving the low bits zero. For example 0x9014 gives 0x90, 0x00, 0xA0. Full intensity is
// therefore 0xF8 or 0xFC, never 0xFF, and the lookup has to round the same way to match.
QByteArray rgb(const uint16_t *table, int index)
{
    const quint16 c = table[index];
    QByteArray out(3, '\0');
    out[0] = char((c >> 8) & 0xF8);
    out[1] = char((c >> 3) & 0xFC);
    // Blue needs no mask for its low bits, because the left shift already leaves them zero.
    out[2] = char((c << 3) & 0xFF);
    return out;
}

// Copies the three bytes of level v, which start at offset 3 * v, so v has to stay within 0..255.
QByteArray entry(const std::array<uchar, 256 * 3> &lut, int v)
{
    return QByteArray(reinterpret_cast<const char *>(lut.data()) + 3 * v, 3);
}

} // namespace

// Qt Test finds the tests through the private slots, so a new test has to be declared there to
// run. A slot ending in _data fills the table for the slot of the same name, which then runs once
// for each row.
class TestLorvanRender : public QObject
{
    Q_OBJECT

private slots:
    void grayThresholdSaturates_data();
    void grayThresholdSaturates();
    void isothermModes_data();
    void isothermModes();
    void manualModeWithOneLevel();
    void unknownPaletteIsIron_data();
    void unknownPaletteIsIron();
    void pictureFollowsTheGrayImage();
    void workerScansRepairsAndRenders();
    void emissivityScalesTheIsothermRange();
    void writerPaletteKeepsTheCameraAnchors();
    void colorBarPlace_data();
    void colorBarPlace();
    void colorBarOfAUniformFrame();
};

void TestLorvanRender::grayThresholdSaturates_data()
{
    QTest::addColumn<float>("rangeMax");
    QTest::addColumn<float>("rangeMin");
    QTest::addColumn<float>("t");
    QTest::addColumn<int>("level");
    // 127.5 is cut, not rounded: a result of 128 would move each middle marker by one level.
    QTest::newRow("middle") << 50.0f << 10.0f << 30.0f << 127;
    QTest::newRow("top") << 50.0f << 10.0f << 50.0f << 255;
    QTest::newRow("bottom") << 50.0f << 10.0f << 10.0f << 0;
    QTest::newRow("far below saturates at 0") << 50.0f << 10.0f << -1000.0f << 0;
    // The upper bound is that of 16 bits, not 255. A marker above the frame thus gets a threshold
    // that no 8-bit level reaches.
    QTest::newRow("far above saturates at 65535") << 50.0f << 10.0f << 1e9f << 65535;
    // The range has no width here, so the usual division has no divisor. At or above the single
    // temperature the level is the top one, below it 0.
    QTest::newRow("uniform frame, at the range") << 20.0f << 20.0f << 20.0f << 255;
    QTest::newRow("uniform frame, below") << 20.0f << 20.0f << 19.0f << 0;
    // Converting NaN to an integer is undefined in C++, so the result has to be settled before the
    // cast.
    QTest::newRow("not a number") << 50.0f << 10.0f << std::nanf("") << 0;
}

void TestLorvanRender::grayThresholdSaturates()
{
    QFETCH(float, rangeMax);
    QFETCH(float, rangeMin);
    QFETCH(float, t);
    QFETCH(int, level);
    IsothermParams p = params(1, 0, 0);
    p.rangeMaxTemp = rangeMax;
    p.rangeMinTemp = rangeMin;
    // QCOMPARE wants both sides of one type, hence the cast to int.
    QCOMPARE(int(grayThreshold(t, p)), level);
}

void TestLorvanRender::isothermModes_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<float>("seekMax");
    QTest::addColumn<float>("seekMin");
    QTest::addColumn<int>("firstMix");   // levels below take the palette
    QTest::addColumn<int>("lastMix");    // levels from firstMix to lastMix take WhiteHot
    // The pair 256 and 255 is an empty range, so no level takes WhiteHot. The maximum itself has
    // threshold 255, yet level 255 keeps the palette as well: a marker at the maximum cuts nothing
    // off.
    QTest::newRow("2: upper marker at the maximum, all palette") << 2 << 50.0f << 0.0f << 256 << 255;
    QTest::newRow("2: upper marker at the minimum, all WhiteHot") << 2 << 10.0f << 0.0f << 0 << 255;
    // In mode 2 the threshold level itself already belongs to WhiteHot: 126 is the last palette
    // level and 127 the first mixed one.
    QTest::newRow("2: upper marker in the middle") << 2 << 30.0f << 0.0f << 127 << 255;
    QTest::newRow("2: upper marker below the frame, all WhiteHot") << 2 << -500.0f << 0.0f << 0 << 255;
    QTest::newRow("3: lower marker far below the frame, all palette") << 3 << 0.0f << -1000.0f << 256 << 255;
    // The counterpart of mode 2 at the maximum: here level 255 goes to WhiteHot with the rest,
    // although it equals the threshold.
    QTest::newRow("3: lower marker at the maximum, all WhiteHot") << 3 << 0.0f << 50.0f << 0 << 255;
    // Mode 3 mixes the levels below the threshold, so 126 is the last WhiteHot level and 127 takes
    // the palette.
    QTest::newRow("3: lower marker in the middle") << 3 << 0.0f << 30.0f << 0 << 126;
    QTest::newRow("4: markers at the range ends, all palette") << 4 << 50.0f << 10.0f << 256 << 255;
    QTest::newRow("4: markers on one temperature, all WhiteHot") << 4 << 30.0f << 30.0f << 0 << 255;
    // Mode 4 treats the upper threshold differently from mode 2: level 127 still has the palette
    // and WhiteHot starts at 128. The lower marker saturates at 0 and removes nothing.
    QTest::newRow("4: lower marker below the frame") << 4 << 30.0f << -1000.0f << 128 << 255;
    QTest::newRow("1: proportional, all palette") << 1 << 30.0f << 20.0f << 256 << 255;
    QTest::newRow("0: automatic, all palette") << 0 << 30.0f << 20.0f << 256 << 255;
}

void TestLorvanRender::isothermModes()
{
    QFETCH(int, mode);
    QFETCH(float, seekMax);
    QFETCH(float, seekMin);
    QFETCH(int, firstMix);
    QFETCH(int, lastMix);
    // Palette index 5 is Lava, which the loop expects for the levels outside the mixed range.
    const auto lut = isothermLookup(5, params(mode, seekMax, seekMin));
    for (int v = 0; v < 256; ++v) {
        const bool mix = v >= firstMix && v <= lastMix;
        QCOMPARE(entry(lut, v), rgb(mix ? getColormap_WhiteHot() : getColormap_Lava(), v));
    }
}

void TestLorvanRender::manualModeWithOneLevel()
{
    // both limits on 30 degrees: one level, 127
    const auto lut = isothermLookup(2, params(5, 30.0f, 30.0f));
    // With no width between the limits the palette becomes a step: levels above 127 take its last
    // entry, and 127 and below take its first.
    QCOMPARE(entry(lut, 200), rgb(getColormap_Iron(), 255));
    QCOMPARE(entry(lut, 128), rgb(getColormap_Iron(), 255));
    QCOMPARE(entry(lut, 127), rgb(getColormap_Iron(), 0));
    QCOMPARE(entry(lut, 0), rgb(getColormap_Iron(), 0));
    // the limits on the range ends stretch the palette over the levels as they are
    const auto full = isothermLookup(2, params(5, 50.0f, 10.0f));
    for (int v : {0, 1, 64, 200, 255})
        QCOMPARE(entry(full, v), rgb(getColormap_Iron(), v));
    // a frame of one temperature has no width to stretch over
    IsothermParams flat = params(5, 30.0f, 20.0f);
    // Equal range ends leave the limits of 30 and 20 degrees nothing to be placed on, so each
    // level keeps its own palette entry instead of being stretched.
    flat.rangeMaxTemp = flat.rangeMinTemp = 25.0f;
    const auto kept = isothermLookup(2, flat);
    QCOMPARE(entry(kept, 100), rgb(getColormap_Iron(), 100));
}

void TestLorvanRender::unknownPaletteIsIron_data()
{
    QTest::addColumn<int>("index");
    // Both 7 and -1 lie outside the known palettes and fall back to Iron. Row 2 is Iron's own
    // index, for comparison.
    QTest::newRow("7") << 7;
    QTest::newRow("-1") << -1;
    QTest::newRow("2") << 2;
}

void TestLorvanRender::unknownPaletteIsIron()
{
    QFETCH(int, index);
    const auto lut = isothermLookup(index, params(1, 0, 0));
    for (int v : {0, 90, 255})
        QCOMPARE(entry(lut, v), rgb(getColormap_Iron(), v));
}

void TestLorvanRender::pictureFollowsTheGrayImage()
{
    // The factor 7 is odd, so the pattern runs through all 256 levels before it repeats, and
    // neighbouring pixels differ. A picture shifted by one pixel or row would show.
    QByteArray gray(240 * 320, '\0');
    for (int i = 0; i < gray.size(); ++i)
        gray[i] = char((i * 7) & 0xFF);
    const QImage picture =
        colorMapGrayImage(reinterpret_cast<const uchar *>(gray.constData()), 240, 320, 6, params(2, 30.0f, 0));
    QCOMPARE(picture.size(), QSize(240, 320));
    QCOMPARE(picture.format(), QImage::Format_RGB888);
    // 240 pixels of 3 bytes make 720, a multiple of 4, so the rows carry no padding.
    QCOMPARE(picture.bytesPerLine(), 720);
    // The picks are the ends of the first row, the start of the second, one pixel inside and the
    // very last one. Their levels are 0, 7, 137, 144, 184 and 249, so both sides of the threshold
    // at 127 are met.
    for (int i : {0, 1, 239, 240, 5000, 240 * 320 - 1}) {
        const int v = quint8(gray[i]);
        const QByteArray want = rgb(v < 127 ? getColormap_RainBow() : getColormap_WhiteHot(), v);
        const uchar *px = picture.constScanLine(i / 240) + 3 * (i % 240);
        QCOMPARE(QByteArray(reinterpret_cast<const char *>(px), 3), want);
    }
    QVERIFY(colorMapGrayImage(nullptr, 240, 320, 0, params(1, 0, 0)).isNull());
}

void TestLorvanRender::workerScansRepairsAndRenders()
{
    LorvanFileBuilder::Recipe recipe = LorvanFileBuilder::sample();
    // the broken first row holds the extremes of the gray image
    recipe.gray[0] = char(3);
    recipe.gray[1] = char(251);
    LorvanFile file;
    QVERIFY(LorvanFile::decode(LorvanFileBuilder::file(recipe), &file));
    ImageAnalysisThreadLorvan worker;
    QVERIFY(worker.installFile(file, 4, false));
    QCOMPARE(int(worker.grayMin()), 0);
    QCOMPARE(int(worker.grayMax()), 255);
    const QByteArray &gray = worker.grayData();
    QCOMPARE(gray.left(239), recipe.gray.mid(240, 239));
    // The first row is taken from the row below, the last column from its left neighbour. The
    // corner at 239 thus ends up with the value of pixel 238.
    QCOMPARE(gray.at(239), gray.at(238));
    QCOMPARE(gray.at(240 + 239), gray.at(240 + 238));
    // The column repair stops short of the bottom row: its last pixel keeps the value from the
    // file.
    QCOMPARE(gray.at(319 * 240 + 239), recipe.gray.at(319 * 240 + 239));
    const IsothermParams p = worker.isothermParams();
    QCOMPARE(p.scaleMode, qint8(4));
    QCOMPARE(p.rangeMaxTemp, 80.0f);
    QCOMPARE(p.rangeMinTemp, -2.0f);

    // The spy is attached after installFile, so it counts just the pictures sent by the ticks
    // below.
    QSignalSpy pictures(&worker, &ImageAnalysisThreadLorvan::updateIrImage);
    worker.ImageAnalysisUpdate();
    QCOMPARE(pictures.count(), 1);
    const QImage shown = pictures.at(0).at(0).value<QImage>();
    QCOMPARE(shown.size(), QSize(240, 320));
    QCOMPARE(shown, worker.renderImage());
    // nothing changed: the next tick sends nothing
    worker.ImageAnalysisUpdate();
    QCOMPARE(pictures.count(), 1);
    worker.updateColorIndex(3);
    worker.ImageAnalysisUpdate();
    QCOMPARE(pictures.count(), 2);

    LorvanFile shortFile = file;
    // One byte less than 240 * 320 is enough to refuse the file, and the worker must then be left
    // without a frame.
    shortFile.gray.chop(1);
    ImageAnalysisThreadLorvan refused;
    QVERIFY(!refused.installFile(shortFile, 1, false));
    QVERIFY(!refused.hasFrame());
}

void TestLorvanRender::emissivityScalesTheIsothermRange()
{
    LorvanFile file;
    QVERIFY(LorvanFile::decode(LorvanFileBuilder::file(LorvanFileBuilder::sample()), &file));
    ImageAnalysisThreadLorvan worker;
    QVERIFY(worker.installFile(file, 2, false));
    QSignalSpy frames(&worker, &ImageAnalysisThreadLorvan::updateTempFrame);
    // The sample already has emissivity 0.93, so setting it again changes nothing and sends no
    // frame.
    worker.updateEmissivity(0.93f);
    QCOMPARE(frames.count(), 0);

    worker.updateEmissivity(0.5f);
    QCOMPARE(frames.count(), 1);
    const float factorOld = std::sqrt(0.93f), factorNew = std::sqrt(0.5f);
    const IsothermParams p = worker.isothermParams();
    // Temperatures scale with the root of old over new emissivity: sqrt(0.93 / 0.5) is about
    // 1.364, so 80 becomes about 109.1 and -2 about -2.73. The range has to move along, or its
    // thresholds would no longer fit the frame.
    QCOMPARE(p.rangeMaxTemp, 80.0f * factorOld / factorNew);
    QCOMPARE(p.rangeMinTemp, -2.0f * factorOld / factorNew);
    // the range still spans the rescaled frame
    QCOMPARE(worker.temperatureData()[100], p.rangeMaxTemp);
    // turned first: the range follows the frame all the same
    worker.updateRotateMode(QTransform().rotate(90));
    worker.updateEmissivity(0.8f);
    QCOMPARE(worker.isothermParams().rangeMaxTemp, worker.temperatureData()[100]);
}

void TestLorvanRender::writerPaletteKeepsTheCameraAnchors()
{
    const auto iron = lorvanPaletteTable(2);
    QCOMPARE(iron[0], quint16(0x00A3));
    QCOMPARE(iron[64], quint16(0x9014));
    QCOMPARE(iron[255], quint16(0xF7FE));
    QCOMPARE(lorvanPaletteTable(7), iron);
    const auto rainbow = lorvanPaletteTable(6);
    QCOMPARE(rainbow[192], quint16(0xE96A));
    // Away from the anchors the written table agrees with the palette used for drawing, as entry
    // 100 shows.
    QCOMPARE(rainbow[100], quint16(getColormap_RainBow()[100]));
}

void TestLorvanRender::colorBarPlace_data()
{
    QTest::addColumn<QSize>("picture");
    QTest::addColumn<QRect>("bar");
    // The bar starts 30 pixels from the right edge and is centred in height: 50 + 220 + 50 = 320.
    QTest::newRow("portrait") << QSize(240, 320) << QRect(210, 50, 15, 220);
    // The same 30 pixels from the right, but with margins of 24: 24 + 192 + 24 = 240.
    QTest::newRow("after a quarter turn") << QSize(320, 240) << QRect(290, 24, 15, 192);
}

void TestLorvanRender::colorBarPlace()
{
    QFETCH(QSize, picture);
    QFETCH(QRect, bar);
    QCOMPARE(ImgAnalysisLorvan::colorBarArea(picture), bar);
    // the strip fills exactly that place
    QImage image(picture, QImage::Format_RGB32);
    image.fill(Qt::black);
    QImage strip(1, 256, QImage::Format_RGB32);
    strip.fill(QColor(200, 10, 10));
    ExportPictures::ColorBar colorBar;
    colorBar.scaleMode = 1;
    colorBar.strip = strip;
    colorBar.maxTemp = 40.0f;
    colorBar.minTemp = 20.0f;
    colorBar.area = bar;
    colorBar.stripInAutoMode = false;
    ExportPictures::drawColorBar(&image, colorBar);
    QCOMPARE(image.pixelColor(bar.center()), QColor(200, 10, 10));
    QCOMPARE(image.pixelColor(bar.left() - 1, bar.center().y()), QColor(Qt::black));
    // QRect::right() is the last column inside the bar, so the first one outside is right() + 1,
    // here 225 for the portrait picture.
    QCOMPARE(image.pixelColor(bar.right() + 1, bar.center().y()), QColor(Qt::black));
    // the automatic mode draws nothing
    QImage untouched(picture, QImage::Format_RGB32);
    untouched.fill(Qt::black);
    // The copy shares its pixels with the original until the first write detaches them, so it
    // keeps the state before drawing.
    const QImage before = untouched;
    colorBar.scaleMode = 0;
    ExportPictures::drawColorBar(&untouched, colorBar);
    QCOMPARE(untouched, before);
}

void TestLorvanRender::colorBarOfAUniformFrame()
{
    // Tmax == Tmin: the markers sit at the top, the upper cover has no height
    QImage image(240, 320, QImage::Format_RGB32);
    image.fill(Qt::black);
    QImage strip(1, 256, QImage::Format_RGB32);
    strip.fill(QColor(200, 10, 10));
    ExportPictures::ColorBar bar;
    bar.scaleMode = 4;
    bar.strip = strip;
    // A span of 0 leaves no scale on which to place the markers by proportion.
    bar.maxTemp = bar.minTemp = 25.0f;
    bar.seekUp = 25.0f;
    bar.seekDown = 25.0f;
    bar.area = ImgAnalysisLorvan::colorBarArea(image.size());
    ExportPictures::drawColorBar(&image, bar);
    // everything below the lower marker (at the top) is covered grey
    QCOMPARE(image.pixelColor(217, 200), QColor(61, 61, 61));
    // The bar begins at y 50, so y 52 shows that the grey cover reaches almost to its top.
    QCOMPARE(image.pixelColor(217, 52), QColor(61, 61, 61));
}

QTEST_MAIN(TestLorvanRender)
#include "tst_lorvanrender.moc"
