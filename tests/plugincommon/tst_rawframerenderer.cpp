/*
 * Exercises the raw frame renderer on synthetic 256 x 192 and 320 x 240 frames, from statistics to
 * finished pixels. makeFrame supplies temperatures and raw values, scanFrameStatistics reduces
 * them to extremes and a raw range, and render hands that range with the RenderParams to the
 * colorize function for the frame's width. The pixels are then compared with colours taken from
 * the palette tables through the same RGB565 conversion. Histogram equalization and the detail
 * layer are tested by direct calls on small hand-made arrays.
 */
#include "rawframerenderer.h"
#include "rawproc.h"

#include <QSet>
#include <QtTest>

#include <cmath>
#include <limits>
#include <vector>

namespace {

// One picture in two parallel row-major arrays: the pixel at (x, y) is entry y * w + x in both,
// and both must hold w * h entries.
struct Frame
{
    int w = 0;
    int h = 0;
    std::vector<float> temps;
    std::vector<quint16> raw;
};

// kind: "gradient" (span 30 degrees), "narrow" (span 1 degree), "uniform",
// "nan" (every temperature NaN), "hot" (raw values near 65535)
Frame makeFrame(int w, int h, const QString &kind)
{
    Frame f;
    f.w = w;
    f.h = h;
    f.temps.resize(size_t(w) * h);
    f.raw.resize(size_t(w) * h);
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            const size_t i = size_t(y) * w + x;
            // Rises along the diagonal from 20 degrees at the top left corner to just under 50 at
            // the bottom right, so the coldest and hottest pixels sit in known corners.
            float t = 20.0f + 30.0f * (x + y) / float(w + h);
            if (kind == QLatin1String("narrow"))
                t = 25.0f + 1.0f * x / float(w);
            else if (kind == QLatin1String("uniform"))
                t = 31.5f;
            else if (kind == QLatin1String("nan"))
                t = std::nanf("");
            f.temps[i] = t;
            // Raw values follow the temperature with 17 counts per degree: 20 degrees gives 8000 +
            // 340 = 8340. NaN gets a fixed 9000, because converting a NaN to an integer is
            // undefined in C++.
            const float base = kind == QLatin1String("hot") ? 65000.0f : 8000.0f;
            f.raw[i] = quint16(std::isnan(t) ? 9000 : std::min(65535.0f, base + 17.0f * t));
            // Replaces the computed value with 65529 to 65535, so that any arithmetic above the
            // raw value runs against the end of the 16-bit range. The temperatures stay those of
            // the gradient.
            if (kind == QLatin1String("hot"))
                f.raw[i] = quint16(65535 - ((x + y) % 7));
        }
    }
    // a sharp structure for the detail layer
    if (kind == QLatin1String("gradient"))
        for (int y = h / 3; y < h / 3 + 20; ++y)
            for (int x = w / 2; x < w / 2 + 30; ++x)
                f.raw[size_t(y) * w + x] += 200;
    return f;
}

// Collects the colours a palette can produce as 0xRRGGBB. Entries that expand to the same colour
// merge, so the set may hold fewer than 256.
QSet<quint32> tableColours(const quint16 *table)
{
    QSet<quint32> colours;
    for (int i = 0; i < 256; ++i) {
        uchar rgb[3];
        RawFrameRenderer::rgb565ToRgb888(table[i], rgb);
        colours.insert((quint32(rgb[0]) << 16) | (quint32(rgb[1]) << 8) | rgb[2]);
    }
    return colours;
}

quint32 colourOf(quint16 c)
{
    uchar rgb[3];
    RawFrameRenderer::rgb565ToRgb888(c, rgb);
    return (quint32(rgb[0]) << 16) | (quint32(rgb[1]) << 8) | rgb[2];
}

// Packs the bytes in the same order as colourOf, so the two results can be compared directly.
// Going through constScanLine leaves the row stride to QImage.
quint32 pixel(const QImage &image, int x, int y)
{
    const uchar *p = image.constScanLine(y) + 3 * x;
    return (quint32(p[0]) << 16) | (quint32(p[1]) << 8) | p[2];
}

// The width alone selects the function, and any width other than 256 is treated as 320 x 240.
// Frames passed in must have exactly one of these two sizes, since the colorize functions receive
// no dimensions for the raw array.
QImage render(const Frame &f, const FrameStats &stats, const RenderParams &params)
{
    QImage image(f.w, f.h, QImage::Format_RGB888);
    image.fill(QColor(1, 2, 3)); // a colour no table holds, to catch unwritten pixels
    if (f.w == 256)
        RawFrameRenderer::colorizeFrame256x192(f.raw.data(), stats, params, &image);
    else
        RawFrameRenderer::colorizeFrame320x240(f.raw.data(), stats, params, &image);
    return image;
}

} // namespace

class TstRawFrameRenderer : public QObject
{
    Q_OBJECT

private slots:
    void statisticsFirstExtremeWins();
    void statisticsPassInfinitePixels_data();
    void statisticsPassInfinitePixels();
    void rawRangeWidening_data();
    void rawRangeWidening();
    void allNanFrameKeepsStartValues();
    void constantFramesBeyondTheStartValues_data();
    void constantFramesBeyondTheStartValues();
    void everyPixelFromTheTables_data();
    void everyPixelFromTheTables();
    void uniformFrameAutomaticIsMiddleColour_data();
    void uniformFrameAutomaticIsMiddleColour();
    void wideSpanUsesWholePalette();
    void proportionalModeMatchesLevels();
    void equalLimitsInIsothermModes_data();
    void equalLimitsInIsothermModes();
    void downwardIsothermGreysHotPixels();
    void equalizeLevels();
    void detailLayer();
};

// Two pixels share the maximum (300 and 900) and two the minimum (500 and 700); the one met first
// in row order has to be reported. Pixel 300 is row 1, column 44, while 900 would be row 3, column
// 132.
void TstRawFrameRenderer::statisticsFirstExtremeWins()
{
    Frame f = makeFrame(256, 192, QStringLiteral("uniform"));
    f.temps[300] = 40.0f;
    f.temps[900] = 40.0f;
    f.temps[500] = 10.0f;
    f.temps[700] = 10.0f;
    f.raw[300] = 12000;
    f.raw[500] = 4000;
    // The centre reading is the pixel at row h / 2, column w / 2; 33 degrees sets it apart from
    // the 31.5 around it.
    f.temps[96 * 256 + 128] = 33.0f;
    const FrameStats s = RawFrameRenderer::scanFrameStatistics(f.temps.data(), f.raw.data(), 256, 192);
    QCOMPARE(s.maxTemp, 40.0f);
    QCOMPARE(s.maxRow, quint16(300 / 256));
    QCOMPARE(s.maxCol, quint16(300 % 256));
    QCOMPARE(s.minTemp, 10.0f);
    QCOMPARE(s.minCol, quint16(500 % 256));
    QCOMPARE(s.centreTemp, 33.0f);
    // The span of 30 degrees is too wide for the raw range to be widened, so both limits are the
    // exact raw values planted above.
    QCOMPARE(s.rawHigh, quint16(12000));
    QCOMPARE(s.rawLow, quint16(4000));
}

void TstRawFrameRenderer::statisticsPassInfinitePixels_data()
{
    QTest::addColumn<int>("at");
    // the first pixel, inside the first block of sixteen, in a block that
    // also holds the true extremes, in the last block
    for (int at : {0, 5, 300, 256 * 192 - 1})
        QTest::newRow(qPrintable(QStringLiteral("pixel %1").arg(at))) << at;
}

// An infinite pixel is no reading: the extremes, their places and the raw
// range come from the finite pixels, wherever +inf and -inf sit.
void TstRawFrameRenderer::statisticsPassInfinitePixels()
{
    QFETCH(int, at);
    const float inf = std::numeric_limits<float>::infinity();
    for (float infinite : {inf, -inf}) {
        Frame f = makeFrame(256, 192, QStringLiteral("uniform"));
        f.temps[301] = 40.0f;
        f.temps[302] = 10.0f;
        f.raw[301] = 12000;
        f.raw[302] = 4000;
        f.temps[size_t(at)] = infinite;
        // 65000 and 10 lie outside the true range of 4000 to 12000, so an infinite pixel that
        // leaked into the raw limits would be noticed.
        f.raw[size_t(at)] = infinite > 0 ? 65000 : 10;
        const FrameStats s = RawFrameRenderer::scanFrameStatistics(f.temps.data(), f.raw.data(), 256, 192);
        QCOMPARE(s.maxTemp, 40.0f);
        QCOMPARE(s.maxRow, quint16(301 / 256));
        QCOMPARE(s.maxCol, quint16(301 % 256));
        QCOMPARE(s.minTemp, 10.0f);
        QCOMPARE(s.minCol, quint16(302 % 256));
        QCOMPARE(s.rawHigh, quint16(12000));
        QCOMPARE(s.rawLow, quint16(4000));
    }
}

// The expected numbers follow a widening of 125 * (2 - span) counts on each side for spans below 2
// degrees. Span 1.99 gives 1.25, so 9998.75 and 10001.25 are cut to 9998 and 10001. The last two
// rows show the clamp: 100 - 250 becomes 0 and 65500 + 250 becomes 65535.
void TstRawFrameRenderer::rawRangeWidening_data()
{
    QTest::addColumn<float>("span");
    QTest::addColumn<quint16>("raw");
    QTest::addColumn<int>("low");
    QTest::addColumn<int>("high");
    QTest::newRow("span 0 widens by 250") << 0.0f << quint16(10000) << 9750 << 10250;
    QTest::newRow("span 1 widens by 125") << 1.0f << quint16(10000) << 9875 << 10125;
    QTest::newRow("span 1.99 widens by 1.25, truncated") << 1.99f << quint16(10000) << 9998 << 10001;
    QTest::newRow("span 2 is not widened") << 2.0f << quint16(10000) << 10000 << 10000;
    QTest::newRow("widening stops at 0") << 0.0f << quint16(100) << 0 << 350;
    QTest::newRow("widening stops at 65535") << 0.0f << quint16(65500) << 65250 << 65535;
}

void TstRawFrameRenderer::rawRangeWidening()
{
    QFETCH(float, span);
    QFETCH(quint16, raw);
    QFETCH(int, low);
    QFETCH(int, high);
    std::vector<float> temps(256 * 192, 20.0f);
    // With identical raw values the range starts with zero width, so whatever distance appears
    // between the limits comes from the widening alone.
    std::vector<quint16> raws(256 * 192, raw);
    temps[5] = 20.0f + span; // the hottest pixel (when span > 0)
    const FrameStats s = RawFrameRenderer::scanFrameStatistics(temps.data(), raws.data(), 256, 192);
    QCOMPARE(int(s.rawLow), low);
    QCOMPARE(int(s.rawHigh), high);
}

// Without a single usable reading the limits stay inverted, minimum above maximum and rawLow above
// rawHigh. Code that uses the statistics has to ask hasExtremes() before treating them as a range.
void TstRawFrameRenderer::allNanFrameKeepsStartValues()
{
    const Frame f = makeFrame(320, 240, QStringLiteral("nan"));
    const FrameStats s = RawFrameRenderer::scanFrameStatistics(f.temps.data(), f.raw.data(), 320, 240);
    QVERIFY(!s.hasExtremes());
    QCOMPARE(s.minTemp, 10000.0f);
    QCOMPARE(s.maxTemp, -100.0f);
    QCOMPARE(s.rawLow, quint16(65535));
    QCOMPARE(s.rawHigh, quint16(0));
}

void TstRawFrameRenderer::constantFramesBeyondTheStartValues_data()
{
    QTest::addColumn<float>("value");
    QTest::newRow("1200 degrees") << 1200.0f;
    // -150 is below the -100 that an unfilled maximum holds, so a scan that only replaced the
    // maximum by larger values would never record this one.
    QTest::newRow("-150 degrees") << -150.0f;
}

// A scene wholly hotter than 1000 or colder than -100 degrees has its own
// extremes at the first pixel.
void TstRawFrameRenderer::constantFramesBeyondTheStartValues()
{
    QFETCH(float, value);
    const std::vector<float> temps(320 * 240, value);
    const std::vector<quint16> raw(320 * 240, 5000);
    const FrameStats s = RawFrameRenderer::scanFrameStatistics(temps.data(), raw.data(), 320, 240);
    QVERIFY(s.hasExtremes());
    QCOMPARE(s.maxTemp, value);
    QCOMPARE(s.minTemp, value);
    QCOMPARE(s.maxRow, quint16(0));
    QCOMPARE(s.maxCol, quint16(0));
    QCOMPARE(s.minCol, quint16(0));
}

// Crosses both sizes and five kinds of frame with modes 0 to 6, then gives each combination four
// pairs of limits: ordinary, equal, inverted and NaN. The ordinary pair, 30 to 40 degrees, cuts
// through the gradient, so pixels fall below, between and above it.
void TstRawFrameRenderer::everyPixelFromTheTables_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<QString>("kind");
    QTest::addColumn<int>("mode");
    QTest::addColumn<float>("seekMax");
    QTest::addColumn<float>("seekMin");
    QTest::addColumn<bool>("limitsOn");
    const QStringList kinds{"gradient", "narrow", "uniform", "nan", "hot"};
    for (int width : {256, 320}) {
        for (const QString &kind : kinds) {
            for (int mode = 0; mode <= 6; ++mode) {
                const QString name = QStringLiteral("%1 %2 mode %3").arg(width).arg(kind).arg(mode);
                QTest::newRow(qPrintable(name)) << width << kind << mode << 40.0f << 30.0f << true;
                QTest::newRow(qPrintable(name + " equal limits")) << width << kind << mode << 35.0f << 35.0f << true;
                QTest::newRow(qPrintable(name + " inverted limits")) << width << kind << mode << 10.0f << 60.0f << true;
                QTest::newRow(qPrintable(name + " NaN limits")) << width << kind << mode << std::nanf("")
                                                                << std::nanf("") << true;
            }
        }
    }
}

// Asserts no particular picture, only that each pixel was written with a colour from the selected
// palette, the grey palette or one of two fixed colours. An index outside a table or a skipped
// pixel would most likely give a colour outside that set.
void TstRawFrameRenderer::everyPixelFromTheTables()
{
    QFETCH(int, width);
    QFETCH(QString, kind);
    QFETCH(int, mode);
    QFETCH(float, seekMax);
    QFETCH(float, seekMin);
    QFETCH(bool, limitsOn);
    const Frame f = makeFrame(width, width == 256 ? 192 : 240, kind);
    const std::vector<quint16> rawBefore = f.raw;
    const FrameStats s = RawFrameRenderer::scanFrameStatistics(f.temps.data(), f.raw.data(), f.w, f.h);
    RenderParams p;
    p.scaleMode = qint8(mode);
    p.seekMax = seekMax;
    p.seekMin = seekMin;
    p.enUp = limitsOn;
    p.enDown = limitsOn;
    p.colorIndex = 2;
    const QImage image = render(f, s, p);

    QSet<quint32> allowed = tableColours(getColormap_Iron()) + tableColours(getColormap_WhiteHot());
    allowed << colourOf(0xF7DE) << colourOf(0);
    for (int y = 0; y < f.h; ++y)
        for (int x = 0; x < f.w; ++x)
            if (!allowed.contains(pixel(image, x, y)))
                QFAIL(qPrintable(QStringLiteral("pixel (%1, %2) is no table colour").arg(x).arg(y)));
    // The colorize functions must treat the raw frame as input only; the copy taken before
    // rendering proves that it is unchanged.
    QVERIFY(f.raw == rawBefore);
}

void TstRawFrameRenderer::uniformFrameAutomaticIsMiddleColour_data()
{
    QTest::addColumn<int>("width");
    QTest::newRow("256 x 192") << 256;
    QTest::newRow("320 x 240") << 320;
}

void TstRawFrameRenderer::uniformFrameAutomaticIsMiddleColour()
{
    QFETCH(int, width);
    const Frame f = makeFrame(width, width == 256 ? 192 : 240, QStringLiteral("uniform"));
    const FrameStats s = RawFrameRenderer::scanFrameStatistics(f.temps.data(), f.raw.data(), f.w, f.h);
    // All pixels are at 31.5 degrees and raw 8535, so the span of 0 widens the range by 250 each
    // way, to 8285 and 8785.
    QCOMPARE(int(s.rawHigh) - int(s.rawLow), 500);
    RenderParams p;
    p.colorIndex = 2;
    const QImage image = render(f, s, p);
    // The single raw value lies in the middle of the widened range: 250 * 255 / 500 is 127 in
    // integer arithmetic.
    const quint32 middle = colourOf(getColormap_Iron()[127]);
    for (int y = 0; y < f.h; ++y)
        for (int x = 0; x < f.w; ++x)
            QCOMPARE(pixel(image, x, y), middle);
}

void TstRawFrameRenderer::wideSpanUsesWholePalette()
{
    // a 30-degree scene spreads over the whole palette in automatic mode
    for (int width : {256, 320}) {
        const Frame f = makeFrame(width, width == 256 ? 192 : 240, QStringLiteral("gradient"));
        const FrameStats s = RawFrameRenderer::scanFrameStatistics(f.temps.data(), f.raw.data(), f.w, f.h);
        RenderParams p;
        p.colorIndex = 0; // WhiteHot: the index is the grey level
        const QImage image = render(f, s, p);
        int darkest = 255, brightest = 0;
        for (int y = 0; y < f.h; ++y)
            for (int x = 0; x < f.w; ++x) {
                // Reads the green byte, because RGB565 gives green six bits and red and blue only
                // five, so it resolves the grey level best.
                const int g = image.constScanLine(y)[3 * x + 1];
                darkest = qMin(darkest, g);
                brightest = qMax(brightest, g);
            }
        // Five table steps are allowed at either end, so the test does not demand that the extreme
        // entries themselves occur.
        const int green5 = int((colourOf(getColormap_WhiteHot()[5]) >> 8) & 0xFF);
        const int green250 = int((colourOf(getColormap_WhiteHot()[250]) >> 8) & 0xFF);
        QVERIFY2(darkest <= green5, qPrintable(QString::number(darkest)));
        QVERIFY2(brightest >= green250, qPrintable(QString::number(brightest)));
    }
}

void TstRawFrameRenderer::proportionalModeMatchesLevels()
{
    const Frame f = makeFrame(256, 192, QStringLiteral("gradient"));
    const FrameStats s = RawFrameRenderer::scanFrameStatistics(f.temps.data(), f.raw.data(), 256, 192);
    RenderParams p;
    p.scaleMode = 1;
    p.colorIndex = 5;
    const QImage image = render(f, s, p);
    const quint16 *lava = getColormap_Lava();
    const int low = s.rawLow, high = s.rawHigh;
    QVERIFY(high > low);
    // A step of 97 shares no factor with the width of 256, so the samples wander over all columns
    // instead of testing the same few in each row.
    for (int i = 0; i < 256 * 192; i += 97) {
        const int r = qBound(low, int(f.raw[size_t(i)]), high);
        // The division truncates, and the order of the operations matters: dividing first would
        // give 0 for nearly all pixels. Here the range is 8340 to 8847, so the centre pixel at 35
        // degrees, raw 8595, gets 255 * 255 / 507 = 128.
        const int t = (r - low) * 255 / (high - low);
        QCOMPARE(pixel(image, i % 256, i / 256), colourOf(lava[t]));
    }
}

void TstRawFrameRenderer::equalLimitsInIsothermModes_data()
{
    QTest::addColumn<int>("width");
    QTest::newRow("256 x 192") << 256;
    QTest::newRow("320 x 240") << 320;
}

// Equal limits leave a span of zero, by which nothing can be scaled. Mode 5 then has to give the
// same image as mode 1, and mode 4 has to find no pixel inside the interval and draw everything in
// grey.
void TstRawFrameRenderer::equalLimitsInIsothermModes()
{
    QFETCH(int, width);
    const Frame f = makeFrame(width, width == 256 ? 192 : 240, QStringLiteral("gradient"));
    const FrameStats s = RawFrameRenderer::scanFrameStatistics(f.temps.data(), f.raw.data(), f.w, f.h);
    RenderParams p;
    p.colorIndex = 2;
    p.seekMax = p.seekMin = 33.0f;
    p.enUp = p.enDown = true;
    p.scaleMode = 1;
    const QImage proportional = render(f, s, p);
    p.scaleMode = 5;
    QCOMPARE(render(f, s, p), proportional);   // manual behaves as proportional
    p.scaleMode = 4;
    const QImage interval = render(f, s, p);   // the whole picture in grey
    const QSet<quint32> grey = tableColours(getColormap_WhiteHot());
    for (int y = 0; y < f.h; y += 7)
        for (int x = 0; x < f.w; x += 7)
            QVERIFY(grey.contains(pixel(interval, x, y)));
}

void TstRawFrameRenderer::downwardIsothermGreysHotPixels()
{
    const Frame f = makeFrame(256, 192, QStringLiteral("gradient"));
    const FrameStats s = RawFrameRenderer::scanFrameStatistics(f.temps.data(), f.raw.data(), 256, 192);
    RenderParams p;
    p.scaleMode = 2;
    p.colorIndex = 1; // RedHot
    p.seekMax = 35.0f;
    p.enDown = true;
    const QImage image = render(f, s, p);
    const quint16 *white = getColormap_WhiteHot();
    const quint16 *red = getColormap_RedHot();
    // hot corner: above the limit, in grey; cold corner: in the palette
    const int low = s.rawLow, high = s.rawHigh;
    // Same level formula as in proportional mode. The isotherm changes only the table a level is
    // looked up in, not the level, which is why one helper serves both the grey and the palette
    // comparison.
    auto level = [&](int x, int y) {
        const int r = qBound(low, int(f.raw[size_t(y) * 256 + x]), high);
        return (r - low) * 255 / (high - low);
    };
    // The bottom right corner is near 49.9 degrees, above the limit of 35, and has level 255; the
    // top left corner at 20 degrees has level 0.
    QCOMPARE(pixel(image, 255, 191), colourOf(white[level(255, 191)]));
    QCOMPARE(pixel(image, 0, 0), colourOf(red[level(0, 0)]));
}

void TstRawFrameRenderer::equalizeLevels()
{
    // monotonic, within 0..255, NaN kept, a uniform frame at 255
    std::vector<double> in(1000), out(1000);
    for (int i = 0; i < 1000; ++i)
        in[size_t(i)] = 1000.0 + (i * i) % 5000;
    in[10] = std::nan("");
    RawFrameRenderer::equalize(in.data(), out.data(), 1000, 5.0);
    QVERIFY(std::isnan(out[10]));
    for (int i = 0; i < 1000; ++i) {
        if (i == 10)
            continue;
        QVERIFY(out[size_t(i)] >= 0.0 && out[size_t(i)] <= 255.0);
        // Compares each value with every 37th one instead of with all. A smaller input may share
        // the level of a larger one but must never exceed it.
        for (int j = 0; j < 1000; j += 37)
            if (j != 10 && in[size_t(j)] < in[size_t(i)])
                QVERIFY(out[size_t(j)] <= out[size_t(i)]);
    }
    // Starts behind the NaN at index 10, since a NaN compares false with everything and would
    // spoil the search. The smallest input, 1000, is still in the range because it occurs again at
    // index 100.
    const auto [mn, mx] = std::minmax_element(out.begin() + 11, out.end());
    QCOMPARE(*mn, 0.0);
    QCOMPARE(*mx, 255.0);

    // Also runs the function on float instead of double. Equal inputs leave no range to spread,
    // and the expected result is the top level, not 0.
    std::vector<float> flat(500, 42.0f), flatOut(500);
    RawFrameRenderer::equalize(flat.data(), flatOut.data(), 500, 20.0);
    for (float v : flatOut)
        QCOMPARE(v, 255.0f);
}

void TstRawFrameRenderer::detailLayer()
{
    std::vector<quint16> raw(320 * 240, 10000);
    // The buffer starts at 99, so a pixel that the function fails to write cannot pass as "no
    // edge".
    std::vector<quint8> d(320 * 240, 99);
    RawFrameRenderer::detailLayer320x240(raw.data(), 9000, 11000, d.data());
    for (quint8 v : d)
        QCOMPARE(int(v), 0); // a flat frame has no edges

    // a bright block: the darker side of its edge is marked, the border never
    for (int y = 100; y < 140; ++y)
        for (int x = 100; x < 160; ++x)
            raw[size_t(y) * 320 + x] = 10900;
    RawFrameRenderer::detailLayer320x240(raw.data(), 9000, 11000, d.data());
    int marked = 0;
    for (int y = 0; y < 240; ++y)
        for (int x = 0; x < 320; ++x) {
            if (d[size_t(y) * 320 + x] != 0) {
                ++marked;
                // No mark may fall in the outer 5 columns and rows at the left and top, or the
                // outer 6 at the right and bottom.
                QVERIFY(x >= 5 && x <= 313 && y >= 5 && y <= 233);
            }
        }
    QVERIFY(marked > 0);
    // The block spans x 100 to 159 and y 100 to 139, so this point is 20 or more pixels from its
    // nearest edge, where the picture is flat again.
    QCOMPARE(int(d[size_t(120) * 320 + 130]), 0); // inside the block
    QCOMPARE(int(d[size_t(20) * 320 + 20]), 0);   // far outside
}

// No GUI application is needed: the tests only fill QImage memory and read it back, so they can
// run without a display.
QTEST_GUILESS_MAIN(TstRawFrameRenderer)
#include "tst_rawframerenderer.moc"
