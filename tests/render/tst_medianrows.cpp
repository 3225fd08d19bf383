// The median rows of the 320x240 detail layer (medianrows.inc) on every
// instruction set the renderer builds them for, each against sorting the 30
// values of every window. The renderer's picture checks see only the sets
// this processor picks; here the scalar and SSE2 builds run too.

#include <QtTest>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <vector>

#include "medianrowsets.inc"

namespace {

constexpr int W = 320, H = 240;
constexpr quint16 Untouched = 0xBEEF;

using PairFn = void (*)(const quint8 *, int, quint8 *, quint16 *, quint16 *);

quint32 nextRandom(quint32 &seed)
{
    seed = seed * 1664525u + 1013904223u;
    return seed >> 8;
}

// Level images: full-range noise, few levels (ties everywhere), black and
// white, one value, ramps crossing the window, plateaus at both ends with
// isolated spikes, and noise only a few levels wide around one value.
std::vector<quint8> makeLevels(const QString &kind, quint32 seed)
{
    std::vector<quint8> a(size_t(W) * H);
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x) {
            const quint32 r = nextRandom(seed);
            quint8 v = 0;
            if (kind == "noise")
                v = quint8(r);
            else if (kind == "threelevels")
                v = quint8((r % 3) * 127);
            else if (kind == "blackwhite")
                v = (r & 1) ? 255 : 0;
            else if (kind == "uniform")
                v = 77;
            else if (kind == "ramps")
                v = quint8(x * 3 + y * 5);
            else if (kind == "spikes")
                v = (r % 23 == 0) ? quint8(255 - (x < W / 2 ? 0 : 255)) : quint8(x < W / 2 ? 0 : 255);
            else if (kind == "narrow")
                v = quint8(128 + int(r % 5) - 2);
            a[size_t(y) * W + x] = v;
        }
    return a;
}

// Twice the median of the 5 x 6 window of (x, y): rows y - 2..y + 2,
// columns x - 3..x + 2.
int sortedMedian2(const std::vector<quint8> &a, int x, int y)
{
    quint8 v[30];
    int k = 0;
    for (int r = y - 2; r <= y + 2; ++r)
        for (int c = x - 3; c <= x + 2; ++c)
            v[k++] = a[size_t(r) * W + c];
    std::sort(v, v + 30);
    return v[14] + v[15];
}

} // namespace

class TstMedianRows : public QObject
{
    Q_OBJECT
private slots:
    void matchesSorting_data();
    void matchesSorting();
};

void TstMedianRows::matchesSorting_data()
{
    QTest::addColumn<QString>("set");
    QTest::addColumn<QString>("kind");
    const QStringList sets = {"scalar", "sse2", "avx2", "avx512"};
    const QStringList kinds = {"noise", "threelevels", "blackwhite", "uniform", "ramps", "spikes", "narrow"};
    for (const QString &set : sets)
        for (const QString &kind : kinds)
            QTest::newRow(qPrintable(set + "/" + kind)) << set << kind;
}

void TstMedianRows::matchesSorting()
{
    QFETCH(QString, set);
    QFETCH(QString, kind);
    PairFn pair = median_scalar::medianRowPair;
    if (set == "sse2") {
#if MEDIAN_HAVE_SSE2
        pair = median_sse2::medianRowPair;
#else
        QSKIP("no SSE2 build");
#endif
    } else if (set == "avx2" || set == "avx512") {
#if MEDIAN_HAVE_AVX2 && MEDIAN_HAVE_AVX512
        const bool avx512 = set == "avx512";
        if (!__builtin_cpu_supports("avx2")
            || (avx512 && !(__builtin_cpu_supports("avx512f") && __builtin_cpu_supports("avx512bw")
                            && __builtin_cpu_supports("avx512vl"))))
            QSKIP("the processor lacks these instructions");
        pair = avx512 ? median_avx512::medianRowPair : median_avx2::medianRowPair;
#else
        QSKIP("no AVX build");
#endif
    }

    for (quint32 seed : {1u, 77u}) {
        const std::vector<quint8> a = makeLevels(kind, seed);
        // scratch as the renderer keeps it: tails past column 319 initialised
        std::vector<quint8> scratch(size_t(median_scalar::MedianPlanes) * median_scalar::PlaneStride, 0);
        std::vector<quint16> out(size_t(W) * H, Untouched);
        for (int y = 4; y <= 234; y += 2)
            pair(a.data(), y, scratch.data(), &out[size_t(y) * W], &out[size_t(y + 1) * W]);
        // rows 4..235 at columns 4..315; nothing written outside those rows
        // (their columns 0..3 and 316..319 may receive anything)
        for (int y = 0; y < H; ++y)
            for (int x = 0; x < W; ++x) {
                const bool rowInside = y >= 4 && y <= 235;
                if (rowInside && (x < 4 || x > 315))
                    continue;
                const int want = rowInside ? sortedMedian2(a, x, y) : Untouched;
                if (out[size_t(y) * W + x] != want)
                    QFAIL(qPrintable(QStringLiteral("seed %1, pixel (%2, %3): %4, sorting gives %5")
                                         .arg(seed)
                                         .arg(x)
                                         .arg(y)
                                         .arg(out[size_t(y) * W + x])
                                         .arg(want)));
            }
    }
}

QTEST_APPLESS_MAIN(TstMedianRows)
#include "tst_medianrows.moc"
