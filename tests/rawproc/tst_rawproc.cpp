#include "rawproc.h"

#include <QImage>
#include <QtTest>

#include <climits>
#include <cmath>
#include <cstring>
#include <limits>
#include <vector>

using ColormapFn = const uint16_t *(*)();
Q_DECLARE_METATYPE(ColormapFn)

namespace {

constexpr int kW = 256;
constexpr int kH = 192;
constexpr int kN = kW * kH;
constexpr int kExtRows = 244;
constexpr int kExtCols = 324;
constexpr int kExtN = kExtRows * kExtCols;
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

double luma(uint16_t c)
{
    const Rgb888 p = rgb565ToRgb888(c);
    return 0.299 * p.r + 0.587 * p.g + 0.114 * p.b;
}

QRgb expanded(uint16_t c)
{
    const Rgb888 p = rgb565ToRgb888(c);
    return qRgb(p.r, p.g, p.b);
}

// A deterministic frame like a raw detector frame: a warm blob on a slope
// with some pixel noise.
std::vector<double> sceneFrame()
{
    std::vector<double> f(kN);
    uint32_t seed = 12345;
    for (int y = 0; y < kH; ++y) {
        for (int x = 0; x < kW; ++x) {
            seed = seed * 1664525u + 1013904223u;
            const double noise = double(seed >> 24) / 255.0 * 6.0 - 3.0;
            const double dx = x - 170.0, dy = y - 80.0;
            const double blob = 900.0 * std::exp(-(dx * dx + dy * dy) / 800.0);
            f[size_t(y) * kW + x] = 7000.0 + 2.0 * x + blob + noise;
        }
    }
    return f;
}

bool sameValues(const std::vector<double> &a, const std::vector<double> &b, int *firstDiff)
{
    for (size_t i = 0; i < a.size(); ++i) {
        const bool bothNaN = std::isnan(a[i]) && std::isnan(b[i]);
        if (!bothNaN && a[i] != b[i]) {
            *firstDiff = int(i);
            return false;
        }
    }
    return true;
}

void addPaletteRows()
{
    QTest::addColumn<ColormapFn>("table");
    QTest::addColumn<int>("pcIndex");
    QTest::newRow("white hot") << ColormapFn(getColormap_WhiteHot) << 0;
    QTest::newRow("red hot") << ColormapFn(getColormap_RedHot) << 1;
    QTest::newRow("iron") << ColormapFn(getColormap_Iron) << 2;
    QTest::newRow("black hot") << ColormapFn(getColormap_BlackHot) << 3;
    QTest::newRow("rainbow high-contrast") << ColormapFn(getColormap_RainBowHC) << 4;
    QTest::newRow("lava") << ColormapFn(getColormap_Lava) << 5;
    QTest::newRow("rainbow") << ColormapFn(getColormap_RainBow) << 6;
}

} // namespace

class TestRawproc : public QObject
{
    Q_OBJECT

private slots:
    void paletteStableAndIndexed_data() { addPaletteRows(); }
    void paletteStableAndIndexed();
    void unknownPcIndexGivesIron_data();
    void unknownPcIndexGivesIron();
    void palettesAllDiffer();
    void paletteEnds_data();
    void paletteEnds();
    void brightnessFollowsName_data();
    void brightnessFollowsName();
    void rgb565Expansion_data();
    void rgb565Expansion();

    void enhanceKeepsUniformFrame_data();
    void enhanceKeepsUniformFrame();
    void enhanceZeroStrengthIsIdentity();
    void enhanceBoostsFineDetailNotEdges();
    void enhanceInPlaceMatchesSeparateBuffers();
    void enhanceWritesExactlyOneFrame();
    void enhanceNonFinitePixels();
    void enhanceAllNaNFrame();

    void extendInteriorColumnMajor();
    void extendBorderMirrorsEdge();
    void extendWritesExactlyOneFrame();
    void extendOverlappingBuffers();

    void stripPictures_data();
    void stripPictures();
    void menuSwatches_data();
    void menuSwatches();
};

void TestRawproc::paletteStableAndIndexed()
{
    QFETCH(ColormapFn, table);
    QFETCH(int, pcIndex);
    const uint16_t *first = table();
    QVERIFY(first != nullptr);
    QCOMPARE(table(), first);
    QCOMPARE(getColormapByPcIndex(pcIndex), first);
    // Contents do not change between calls either.
    std::vector<uint16_t> copy(first, first + kColormapSize);
    getColormapByPcIndex(pcIndex);
    QCOMPARE(std::vector<uint16_t>(table(), table() + kColormapSize), copy);
}

void TestRawproc::unknownPcIndexGivesIron_data()
{
    QTest::addColumn<int>("pcIndex");
    QTest::newRow("minus one") << -1;
    QTest::newRow("seven") << 7;
    QTest::newRow("255") << 255;
    QTest::newRow("int min") << INT_MIN;
    QTest::newRow("int max") << INT_MAX;
}

void TestRawproc::unknownPcIndexGivesIron()
{
    QFETCH(int, pcIndex);
    QCOMPARE(getColormapByPcIndex(pcIndex), getColormap_Iron());
}

void TestRawproc::palettesAllDiffer()
{
    for (int i = 0; i < 7; ++i) {
        for (int j = i + 1; j < 7; ++j) {
            const int diff = std::memcmp(getColormapByPcIndex(i), getColormapByPcIndex(j),
                                         kColormapSize * sizeof(uint16_t));
            QVERIFY2(diff != 0, qPrintable(QStringLiteral("tables %1 and %2 equal").arg(i).arg(j)));
        }
    }
}

void TestRawproc::paletteEnds_data()
{
    QTest::addColumn<ColormapFn>("table");
    QTest::addColumn<int>("coldest");
    QTest::addColumn<int>("hottest");
    QTest::newRow("white hot: black to white") << ColormapFn(getColormap_WhiteHot) << 0x0000 << 0xFFFF;
    QTest::newRow("black hot: white to black") << ColormapFn(getColormap_BlackHot) << 0xFFFF << 0x0000;
    QTest::newRow("red hot: black to white") << ColormapFn(getColormap_RedHot) << 0x0000 << 0xFFFF;
    QTest::newRow("iron: starts black") << ColormapFn(getColormap_Iron) << 0x0000
                                        << int(getColormap_Iron()[255]);
    QTest::newRow("lava: black to white") << ColormapFn(getColormap_Lava) << 0x0000 << 0xFFFF;
}

void TestRawproc::paletteEnds()
{
    QFETCH(ColormapFn, table);
    QFETCH(int, coldest);
    QFETCH(int, hottest);
    QCOMPARE(int(table()[0]), coldest);
    QCOMPARE(int(table()[kColormapSize - 1]), hottest);
}

void TestRawproc::brightnessFollowsName_data()
{
    QTest::addColumn<ColormapFn>("table");
    QTest::addColumn<int>("direction");
    QTest::addColumn<double>("stepTolerance"); // luma units a step may go against the direction
    QTest::addColumn<double>("minimumRise");
    QTest::newRow("white hot rises") << ColormapFn(getColormap_WhiteHot) << 1 << 0.0 << 240.0;
    QTest::newRow("black hot falls") << ColormapFn(getColormap_BlackHot) << -1 << 0.0 << 240.0;
    QTest::newRow("red hot rises") << ColormapFn(getColormap_RedHot) << 1 << 0.0 << 240.0;
    QTest::newRow("iron rises") << ColormapFn(getColormap_Iron) << 1 << 1.0 << 220.0;
}

void TestRawproc::brightnessFollowsName()
{
    QFETCH(ColormapFn, table);
    QFETCH(int, direction);
    QFETCH(double, stepTolerance);
    QFETCH(double, minimumRise);
    const uint16_t *t = table();
    for (int i = 1; i < kColormapSize; ++i) {
        const double step = direction * (luma(t[i]) - luma(t[i - 1]));
        QVERIFY2(step >= -stepTolerance,
                 qPrintable(QStringLiteral("entry %1 goes back by %2").arg(i).arg(-step)));
    }
    QVERIFY(direction * (luma(t[kColormapSize - 1]) - luma(t[0])) >= minimumRise);
}

void TestRawproc::rgb565Expansion_data()
{
    QTest::addColumn<int>("rgb565");
    QTest::addColumn<int>("r");
    QTest::addColumn<int>("g");
    QTest::addColumn<int>("b");
    QTest::newRow("black") << 0x0000 << 0 << 0 << 0;
    QTest::newRow("white") << 0xFFFF << 248 << 252 << 248;
    QTest::newRow("red") << 0xF800 << 248 << 0 << 0;
    QTest::newRow("green") << 0x07E0 << 0 << 252 << 0;
    QTest::newRow("blue") << 0x001F << 0 << 0 << 248;
    QTest::newRow("isotherm near-white 0xF7DE") << 0xF7DE << 240 << 248 << 240;
    QTest::newRow("lowest bit of each channel") << 0x0821 << 8 << 4 << 8;
}

void TestRawproc::rgb565Expansion()
{
    QFETCH(int, rgb565);
    QFETCH(int, r);
    QFETCH(int, g);
    QFETCH(int, b);
    const Rgb888 p = rgb565ToRgb888(uint16_t(rgb565));
    QCOMPARE(int(p.r), r);
    QCOMPARE(int(p.g), g);
    QCOMPARE(int(p.b), b);
}

void TestRawproc::enhanceKeepsUniformFrame_data()
{
    QTest::addColumn<double>("value");
    QTest::newRow("zero") << 0.0;
    QTest::newRow("raw level") << 7321.0;
    QTest::newRow("negative fraction") << -40.5;
    QTest::newRow("16-bit top") << 65535.0;
}

void TestRawproc::enhanceKeepsUniformFrame()
{
    QFETCH(double, value);
    const std::vector<double> frame(kN, value);
    std::vector<double> out(kN, -1.0);
    TF256_192(frame.data(), frame.data(), 0.8, out.data());
    for (int i = 0; i < kN; ++i)
        QCOMPARE(out[i], value);
}

void TestRawproc::enhanceZeroStrengthIsIdentity()
{
    const std::vector<double> frame = sceneFrame();
    std::vector<double> out(kN, 0.0);
    TF256_192(frame.data(), frame.data(), 0.0, out.data());
    QCOMPARE(out, frame);
}

void TestRawproc::enhanceBoostsFineDetailNotEdges()
{
    // Left half 0, right half 1000 (a strong edge), and a 10-unit speck in
    // the flat left half.
    std::vector<double> frame(kN, 0.0);
    for (int y = 0; y < kH; ++y)
        for (int x = kW / 2; x < kW; ++x)
            frame[size_t(y) * kW + x] = 1000.0;
    const size_t speck = size_t(96) * kW + 64;
    frame[speck] = 10.0;

    std::vector<double> out(kN, 0.0);
    TF256_192(frame.data(), frame.data(), 0.8, out.data());

    const double background = out[size_t(20) * kW + 20];
    QCOMPARE(background, 0.0);
    const double gain = (out[speck] - background) / 10.0;
    QVERIFY2(gain > 1.5 && gain < 1.8, qPrintable(QString::number(gain)));

    // The step itself is kept: at most 2 % overshoot on either side.
    for (int y : {0, 96, kH - 1}) {
        const double low = out[size_t(y) * kW + kW / 2 - 1];
        const double high = out[size_t(y) * kW + kW / 2];
        QVERIFY2(std::fabs(low) < 20.0 && std::fabs(high - 1000.0) < 20.0,
                 qPrintable(QStringLiteral("row %1: %2 / %3").arg(y).arg(low).arg(high)));
    }
}

void TestRawproc::enhanceInPlaceMatchesSeparateBuffers()
{
    std::vector<double> frame = sceneFrame();
    frame[500] = kNaN;
    frame[kN - 1] = kNaN;

    std::vector<double> separate(kN, 0.0);
    TF256_192(frame.data(), frame.data(), 0.8, separate.data());

    // As the renderer calls it: a copy as guide, the frame filtered in place.
    std::vector<double> inPlace = frame;
    const std::vector<double> copy = frame;
    TF256_192(copy.data(), inPlace.data(), 0.8, inPlace.data());
    int diff = -1;
    QVERIFY2(sameValues(inPlace, separate, &diff), qPrintable(QString::number(diff)));

    // Output over the guide.
    std::vector<double> guide = frame;
    TF256_192(guide.data(), frame.data(), 0.8, guide.data());
    QVERIFY2(sameValues(guide, separate, &diff), qPrintable(QString::number(diff)));

    // The enhancement did change the frame.
    QVERIFY(!sameValues(separate, frame, &diff));
}

void TestRawproc::enhanceWritesExactlyOneFrame()
{
    const std::vector<double> frame = sceneFrame();
    const double sentinel = -123456.0;
    std::vector<double> out(kN + 64, sentinel);
    TF256_192(frame.data(), frame.data(), 0.8, out.data());
    for (int i = 0; i < kN; ++i)
        QVERIFY2(out[i] != sentinel, qPrintable(QString::number(i)));
    for (int i = kN; i < kN + 64; ++i)
        QCOMPARE(out[i], sentinel);
}

void TestRawproc::enhanceNonFinitePixels()
{
    std::vector<double> frame = sceneFrame();
    const std::vector<size_t> holes = {0, 1, size_t(kW) * 50 + 100, size_t(kW) * 51 + 100, size_t(kN) - 1};
    for (size_t i : holes)
        frame[i] = kNaN;
    const size_t infinite = size_t(kW) * 150 + 30;
    frame[infinite] = std::numeric_limits<double>::infinity();

    std::vector<double> out(kN, 0.0);
    TF256_192(frame.data(), frame.data(), 0.8, out.data());
    for (size_t i : holes)
        QVERIFY2(std::isnan(out[i]), qPrintable(QString::number(i)));
    QCOMPARE(out[infinite], std::numeric_limits<double>::infinity());
    int finite = 0;
    for (double v : out)
        finite += std::isfinite(v) ? 1 : 0;
    QCOMPARE(finite, kN - int(holes.size()) - 1);
}

void TestRawproc::enhanceAllNaNFrame()
{
    const std::vector<double> frame(kN, kNaN);
    std::vector<double> out(kN, 0.0);
    TF256_192(frame.data(), frame.data(), 0.8, out.data());
    int nanCount = 0;
    for (double v : out)
        nanCount += std::isnan(v) ? 1 : 0;
    QCOMPARE(nanCount, kN);
}

namespace {

// Input of the 320 x 240 extension: 240 rows x 320 columns, column-major,
// every pixel a distinct value.
std::vector<double> extendInput()
{
    std::vector<double> in(240 * 320);
    for (int x = 0; x < 320; ++x)
        for (int y = 0; y < 240; ++y)
            in[size_t(x) * 240 + y] = x * 1000.0 + y;
    return in;
}

double extAt(const std::vector<double> &out, int row, int col)
{
    return out[size_t(col) * kExtRows + row];
}

} // namespace

void TestRawproc::extendInteriorColumnMajor()
{
    const std::vector<double> in = extendInput();
    std::vector<double> out(kExtN, -1.0);
    wextend320_240(in.data(), out.data());
    for (int x = 0; x < 320; ++x)
        for (int y = 0; y < 240; ++y)
            QCOMPARE(extAt(out, y + 2, x + 2), x * 1000.0 + y);
}

void TestRawproc::extendBorderMirrorsEdge()
{
    const std::vector<double> in = extendInput();
    std::vector<double> out(kExtN, -1.0);
    wextend320_240(in.data(), out.data());
    for (int c = 0; c < kExtCols; ++c) {
        QCOMPARE(extAt(out, 1, c), extAt(out, 2, c));
        QCOMPARE(extAt(out, 0, c), extAt(out, 3, c));
        QCOMPARE(extAt(out, 242, c), extAt(out, 241, c));
        QCOMPARE(extAt(out, 243, c), extAt(out, 240, c));
    }
    for (int r = 0; r < kExtRows; ++r) {
        QCOMPARE(extAt(out, r, 1), extAt(out, r, 2));
        QCOMPARE(extAt(out, r, 0), extAt(out, r, 3));
        QCOMPARE(extAt(out, r, 322), extAt(out, r, 321));
        QCOMPARE(extAt(out, r, 323), extAt(out, r, 320));
    }
    // Corner: input pixel (row 1, column 1).
    QCOMPARE(extAt(out, 0, 0), 1001.0);
    QCOMPARE(extAt(out, 243, 323), 318.0 * 1000.0 + 238.0);
}

void TestRawproc::extendWritesExactlyOneFrame()
{
    const std::vector<double> in = extendInput();
    const double sentinel = -7.0;
    std::vector<double> out(kExtN + 64, sentinel);
    wextend320_240(in.data(), out.data());
    for (int i = 0; i < kExtN; ++i)
        QVERIFY2(out[i] != sentinel, qPrintable(QString::number(i)));
    for (int i = kExtN; i < kExtN + 64; ++i)
        QCOMPARE(out[i], sentinel);
}

void TestRawproc::extendOverlappingBuffers()
{
    const std::vector<double> in = extendInput();
    std::vector<double> expected(kExtN);
    wextend320_240(in.data(), expected.data());

    for (int offset : {0, 1000}) {
        std::vector<double> buffer(kExtN + 1000, 0.0);
        std::copy(in.begin(), in.end(), buffer.begin() + offset);
        wextend320_240(buffer.data() + offset, buffer.data());
        QVERIFY(std::equal(expected.begin(), expected.end(), buffer.begin()));
    }
}

void TestRawproc::stripPictures_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<ColormapFn>("table");
    QTest::newRow("white hot") << "colormap_whitehot.png" << ColormapFn(getColormap_WhiteHot);
    QTest::newRow("red hot") << "colormap_redhot.png" << ColormapFn(getColormap_RedHot);
    QTest::newRow("red hot, portrait-camera variant") << "colormap_redhot_2.png" << ColormapFn(getColormap_RedHot);
    QTest::newRow("iron") << "colormap_Iron.png" << ColormapFn(getColormap_Iron);
    QTest::newRow("black hot") << "colormap_blackhot.png" << ColormapFn(getColormap_BlackHot);
    QTest::newRow("rainbow high-contrast") << "colormap_RainBowHC.png" << ColormapFn(getColormap_RainBowHC);
    QTest::newRow("lava") << "colormap_Lava.png" << ColormapFn(getColormap_Lava);
    QTest::newRow("rainbow") << "colormap_RainBow.png" << ColormapFn(getColormap_RainBow);
}

void TestRawproc::stripPictures()
{
    QFETCH(QString, name);
    QFETCH(ColormapFn, table);
    const QImage file(QStringLiteral(THERMVIEW_APP_DIR "/palettes/") + name);
    QCOMPARE(file.size(), QSize(32, 256));
    const uint16_t *t = table();
    for (int y = 0; y < 256; ++y) {
        QCOMPARE(file.pixel(0, y), expanded(t[255 - y]));
        QCOMPARE(file.pixel(31, y), expanded(t[255 - y]));
    }

    const QImage resource(QStringLiteral(":/palettetest/") + name);
    QCOMPARE(resource.convertToFormat(QImage::Format_RGB888), file.convertToFormat(QImage::Format_RGB888));
}

void TestRawproc::menuSwatches_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<ColormapFn>("table");
    QTest::newRow("white hot") << "ic_whitehot_menu.png" << ColormapFn(getColormap_WhiteHot);
    QTest::newRow("red hot") << "ic_redhot_menu.png" << ColormapFn(getColormap_RedHot);
    QTest::newRow("red hot, portrait-camera variant") << "ic_redhot2_menu.png" << ColormapFn(getColormap_RedHot);
    QTest::newRow("iron") << "ic_iron_menu.png" << ColormapFn(getColormap_Iron);
    QTest::newRow("black hot") << "ic_blackhot_menu.png" << ColormapFn(getColormap_BlackHot);
    QTest::newRow("rainbow high-contrast") << "ic_rainhc_menu.png" << ColormapFn(getColormap_RainBowHC);
    QTest::newRow("lava") << "ic_lava_menu.png" << ColormapFn(getColormap_Lava);
    QTest::newRow("rainbow") << "ic_rain_menu.png" << ColormapFn(getColormap_RainBow);
}

void TestRawproc::menuSwatches()
{
    QFETCH(QString, name);
    QFETCH(ColormapFn, table);
    const QImage swatch(QStringLiteral(":/palettetest/") + name);
    QCOMPARE(swatch.size(), QSize(16, 16));
    QCOMPARE(swatch.pixel(8, 1), expanded(table()[255]));
    QCOMPARE(swatch.pixel(8, 14), expanded(table()[0]));
    QCOMPARE(swatch.pixel(0, 8), qRgb(200, 200, 200));
}

QTEST_GUILESS_MAIN(TestRawproc)
#include "tst_rawproc.moc"
