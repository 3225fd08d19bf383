// The frame's extremes and the tool statistics of a frame, with 256-bit
// instructions and without: the extremes and counts what a scan of pixel
// after pixel in row order gives (a NaN never taken as an extreme; of +0
// and -0 the first one for the frame), every tool's figures bit for bit
// what the analysis windows' statistics give for the same tool, also for
// frames whose sums round.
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
        SLineToolInfo l;
        l.x1 = x;
        l.y1 = y;
        l.x2 = random.bounded(-10, w + 10);
        l.y2 = random.bounded(-10, h + 10);
        results.lines.append(l);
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
    struct Scan
    {
        float maxT = -std::numeric_limits<float>::infinity();
        float minT = std::numeric_limits<float>::infinity();
        int count = 0;
    };
    const auto takeInto = [](Scan &s, float t) {
        if (!std::isfinite(t))
            return;
        s.maxT = t > s.maxT ? t : s.maxT;
        s.minT = t < s.minT ? t : s.minT;
        ++s.count;
    };
    // the windows' figures of a tool of the type over the polygon
    const auto windowSays = [&](int type, const QPolygonF &polygon, const SToolReading &page, int k) {
        SendTempToolResult window;
        TempToolCountUtil::temperatureCalculate(frame.constData(), w, h, type, 1, polygon, window);
        QCOMPARE(page.count, window.tempDatas.size());
        if (!window.hasReading())
            return;
        QVERIFY2(same(page.maxTemp, window.maxTemp) && same(page.minTemp, window.minTemp)
                     && same(page.avgTemp, window.avgTemp),
                 qPrintable(QString("tool %1 of type %2: %3 %4 %5, the window %6 %7 %8")
                                .arg(k).arg(type).arg(page.maxTemp).arg(page.minTemp).arg(page.avgTemp)
                                .arg(window.maxTemp).arg(window.minTemp).arg(window.avgTemp)));
    };
    for (int k = 0; k < expected.rects.size(); ++k) {
        const SRectToolInfo &r = expected.rects[k];
        const SCircleToolInfo &c = expected.circles[k];
        Scan rs, cs;
        for (int py = qMax(0, qMin(r.y, r.y + r.height)); py <= qMin(h - 1, qMax(r.y, r.y + r.height)); ++py)
            for (int px = qMax(0, qMin(r.x, r.x + r.width)); px <= qMin(w - 1, qMax(r.x, r.x + r.width)); ++px) {
                takeInto(rs, frame[py * w + px]);
                if (c.contains(px, py))
                    takeInto(cs, frame[py * w + px]);
            }
        const std::pair<const Scan *, const SRectToolInfo *> pairs[] = {{&rs, &results.rects[k]},
                                                                          {&cs, &results.circles[k]}};
        for (const auto &pair : pairs) {
            QCOMPARE(pair.second->count, pair.first->count);
            if (pair.first->count == 0)
                continue;
            QVERIFY2(pair.second->maxTemp == pair.first->maxT,
                     qPrintable(QString("tool %1: max %2, a plain scan %3").arg(k).arg(pair.second->maxTemp).arg(pair.first->maxT)));
            QVERIFY2(pair.second->minTemp == pair.first->minT,
                     qPrintable(QString("tool %1: min %2, a plain scan %3").arg(k).arg(pair.second->minTemp).arg(pair.first->minT)));
        }
        windowSays(3, r.box(), results.rects[k], k);
        windowSays(2, c.box(), results.circles[k], k);
        if (QTest::currentTestFailed())
            return;
    }
    for (int k = 0; k < expected.lines.size() && !QTest::currentTestFailed(); ++k)
        windowSays(1, expected.lines[k].polygon(), results.lines[k], k);
}

// A line reads as the analysis windows' line of the same two ends: over a
// frame whose pixels all differ, the same figures (so the same pixels, and
// at an exact half the same one).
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
        MImgToolResults results;
        results.lines.append(l);
        MImgFileReader::scanFrame(frame.data(), w, h, &results);
        const SLineToolInfo &page = results.lines.at(0);

        SendTempToolResult window;
        TempToolCountUtil::temperatureCalculate(frame.data(), w, h, 1, 1,
                                                QPolygonF() << QPointF(l.x1, l.y1) << QPointF(l.x2, l.y2), window);
        const QString where = QString("(%1, %2)-(%3, %4)").arg(l.x1).arg(l.y1).arg(l.x2).arg(l.y2);
        QVERIFY2(page.count == window.tempDatas.size(), qPrintable(where));
        if (window.hasReading())
            QVERIFY2(page.maxTemp == window.maxTemp && page.minTemp == window.minTemp && page.avgTemp == window.avgTemp,
                     qPrintable(where));
    }
}

QTEST_GUILESS_MAIN(TestMImgToolScan)
#include "tst_mimgtoolscan.moc"
