// The frame's extremes and the tool statistics of a frame, with 256-bit
// instructions and without: both bit for bit what a scan of pixel after
// pixel in row order gives
// (a NaN never taken as an extreme; of +0 and -0 the first one), also for
// frames whose sums cannot be formed in any order but value after value.
#include "multiimage/mimgfilereader.h"

#include <kernels/simd.h>
#include <temptoolcountutil.h>

#include <QRandomGenerator>
#include <QtTest>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>

namespace {

enum class Kind { Plain, SignedZeros, NegativeZeroFirst, PositiveZeroFirst, Wild };

QVector<float> frameOf(Kind kind, int w, int h, QRandomGenerator &random)
{
    QVector<float> frame(w * h);
    for (float &t : frame)
        t = float(-40.0 + random.bounded(440.0));
    switch (kind) {
    case Kind::Plain:
        break;
    case Kind::SignedZeros:
        // zeros of both signs as every tool's maximum (all else below) and,
        // in the lower half, as its minimum (all else above)
        for (int i = 0; i < w * h; ++i) {
            const bool lower = i / w >= h / 2;
            frame[i] = random.bounded(5) == 0 ? (random.bounded(2) ? 0.0f : -0.0f)
                                               : (lower ? 1.0f : -1.0f) * float(1.0 + random.bounded(9.0));
        }
        break;
    case Kind::NegativeZeroFirst:
        frame.fill(-3.0f);
        for (int i = 0; i < w * h; i += 7)
            frame[i] = (i / 7) % 2 ? 0.0f : -0.0f;
        break;
    case Kind::PositiveZeroFirst:
        frame.fill(3.0f);
        for (int i = 5; i < w * h; i += 7)
            frame[i] = (i / 7) % 2 ? -0.0f : 0.0f;
        break;
    case Kind::Wild:
        // magnitudes far apart: the partial sums would round
        for (int k = 0; k < w * h / 9; ++k)
            frame[random.bounded(w * h)] = float(random.bounded(2) ? 3e30 : -7e-30);
        frame[random.bounded(w * h)] = std::numeric_limits<float>::quiet_NaN();
        frame[random.bounded(w * h)] = std::numeric_limits<float>::infinity();
        frame[random.bounded(w * h)] = 1e-42f;
        break;
    }
    return frame;
}

bool same(float a, float b)
{
    return std::memcmp(&a, &b, sizeof a) == 0;
}

} // namespace

class TestMImgToolScan : public QObject
{
    Q_OBJECT

private slots:
    void cleanup() { rawproc::simd::setCeiling(rawproc::simd::Set::Avx512Vbmi); }
    void sameAsAPlainScan_data();
    void sameAsAPlainScan();
    void linePixelsAreTheWindowsLine();
};

void TestMImgToolScan::sameAsAPlainScan_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("seed");
    QTest::addColumn<bool>("wide");
    const struct { const char *name; Kind kind; } kinds[] = {
        {"plain", Kind::Plain},
        {"signed zeros", Kind::SignedZeros},
        {"-0 before +0", Kind::NegativeZeroFirst},
        {"+0 before -0", Kind::PositiveZeroFirst},
        {"wild magnitudes, NaN, infinity", Kind::Wild},
    };
    for (const auto &k : kinds)
        for (int seed = 1; seed <= 3; ++seed)
            for (bool wide : {true, false})
                QTest::addRow("%s, seed %d, %s", k.name, seed, wide ? "256-bit" : "128-bit")
                    << int(k.kind) << seed << wide;
}

void TestMImgToolScan::sameAsAPlainScan()
{
    QFETCH(int, kind);
    QFETCH(int, seed);
    QFETCH(bool, wide);
    rawproc::simd::setCeiling(wide ? rawproc::simd::Set::Avx512Vbmi : rawproc::simd::Set::Sse2);
    QRandomGenerator random{quint32(seed * 31 + kind)};
    const int w = 61 + seed * 13, h = 41 + seed * 9;
    const QVector<float> frame = frameOf(Kind(kind), w, h, random);

    MImgToolResults results;
    for (int k = 0; k < 16; ++k) {
        const int x = random.bounded(-10, w), y = random.bounded(-10, h);
        SRectToolInfo r;
        r.x = x;
        r.y = y;
        r.width = random.bounded(0, w);
        r.height = random.bounded(0, h);
        results.rects.append(r);
        SCircleToolInfo c;
        c.setBox(x, y, r.width, r.height);
        results.circles.append(c);
    }
    MImgToolResults expected = results;
    MImgFileReader::scanFrame(frame.constData(), w, h, &results);

    float maxT = -std::numeric_limits<float>::infinity(), minT = std::numeric_limits<float>::infinity();
    for (float t : frame) {
        // an infinite pixel is no reading of the frame either
        if (std::isinf(t))
            continue;
        if (t > maxT)
            maxT = t;
        if (t < minT)
            minT = t;
    }
    QVERIFY(same(results.maxTemp, maxT));
    QVERIFY(same(results.minTemp, minT));

    // a NaN or infinite pixel is no reading of a tool
    const auto takeInto = [](SRectToolInfo &r, float t) {
        if (!std::isfinite(t))
            return;
        if (t > r.maxTemp)
            r.maxTemp = t;
        if (t < r.minTemp)
            r.minTemp = t;
        r.sum += t;
        ++r.count;
    };
    for (int k = 0; k < expected.rects.size(); ++k) {
        SRectToolInfo &r = expected.rects[k];
        SCircleToolInfo &c = expected.circles[k];
        for (int py = qMax(0, r.y); py <= qMin(h - 1, r.y + r.height); ++py)
            for (int px = qMax(0, r.x); px <= qMin(w - 1, r.x + r.width); ++px) {
                takeInto(r, frame[py * w + px]);
                if (c.contains(px, py))
                    takeInto(c, frame[py * w + px]);
            }
        const SRectToolInfo *pairs[][2] = {{&r, &results.rects[k]}, {&c, &results.circles[k]}};
        for (const auto &pair : pairs) {
            QCOMPARE(pair[1]->count, pair[0]->count);
            QVERIFY2(std::memcmp(&pair[1]->sum, &pair[0]->sum, sizeof(double)) == 0
                         || (std::isnan(pair[1]->sum) && std::isnan(pair[0]->sum)),
                     qPrintable(QString("tool %1: sum %2, a plain scan %3").arg(k).arg(pair[1]->sum).arg(pair[0]->sum)));
            QVERIFY2(same(pair[1]->maxTemp, pair[0]->maxTemp),
                     qPrintable(QString("tool %1: max %2, a plain scan %3").arg(k).arg(pair[1]->maxTemp).arg(pair[0]->maxTemp)));
            QVERIFY2(same(pair[1]->minTemp, pair[0]->minTemp),
                     qPrintable(QString("tool %1: min %2, a plain scan %3").arg(k).arg(pair[1]->minTemp).arg(pair[0]->minTemp)));
        }
    }
}

// The pixels of a line are the analysis windows' line: the pixels the
// windows' statistics visit for the same two ends, in the same order (so
// that a tie at an exact half picks the same pixel, and the sums agree).
void TestMImgToolScan::linePixelsAreTheWindowsLine()
{
    QRandomGenerator random{7};
    const int w = 64, h = 48;
    std::vector<float> frame(std::size_t(w) * h);
    for (std::size_t i = 0; i < frame.size(); ++i)
        frame[i] = float(i);
    for (int k = 0; k < 3000; ++k) {
        SLineToolInfo l;
        l.x1 = random.bounded(-30, w + 30);
        l.y1 = random.bounded(-30, h + 30);
        l.x2 = k % 10 == 0 ? l.x1 + random.bounded(-2, 3) : random.bounded(-30, w + 30);
        l.y2 = k % 7 == 0 ? l.y1 : random.bounded(-30, h + 30);
        l.rasterize(w, h);

        SendTempToolResult window;
        TempToolCountUtil::temperatureCalculate(frame.data(), w, h, 1, 1,
                                                QPolygonF() << QPointF(l.x1, l.y1) << QPointF(l.x2, l.y2), window);
        QVector<QPoint> expected;
        for (const STempDataStruct &d : window.tempDatas)
            expected.append(QPoint(d.x, d.y));
        QVERIFY2(l.pixels == expected, qPrintable(QString("(%1, %2)-(%3, %4)").arg(l.x1).arg(l.y1).arg(l.x2).arg(l.y2)));
    }
}

QTEST_GUILESS_MAIN(TestMImgToolScan)
#include "tst_mimgtoolscan.moc"
