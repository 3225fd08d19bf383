// The median rows of the 320x240 detail layer (medianrows.inc) on every
// instruction set the renderer builds them for, each against sorting the 30
// values of every window. The renderer's picture checks see only the sets
// this processor picks; here the scalar and SSE2 builds run too.

#include <QtTest>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <vector>

#if defined(__SSE2__) || defined(_M_X64)
#include <emmintrin.h>
#define TMR_HAVE_SSE2 1
#else
#define TMR_HAVE_SSE2 0
#endif
#if defined(__x86_64__) && defined(__GNUC__)
#include <immintrin.h>
#define TMR_HAVE_AVX 1
#else
#define TMR_HAVE_AVX 0
#endif

// The same vector operations the renderer gives the networks.
namespace median_scalar {
using V = quint8;
constexpr int Lanes = 1;
inline V load(const quint8 *p) { return *p; }
inline void store(quint8 *p, V v) { *p = v; }
inline V mn(V a, V b) { return a < b ? a : b; }
inline V mx(V a, V b) { return a < b ? b : a; }
inline void storeSum(quint16 *out, V lo, V hi) { *out = static_cast<quint16>(lo + hi); }
#include "medianrows.inc"
} // namespace median_scalar

#if TMR_HAVE_SSE2
namespace median_sse2 {
using V = __m128i;
constexpr int Lanes = 16;
inline V load(const quint8 *p) { return _mm_loadu_si128(reinterpret_cast<const __m128i *>(p)); }
inline void store(quint8 *p, V v) { _mm_storeu_si128(reinterpret_cast<__m128i *>(p), v); }
inline V mn(V a, V b) { return _mm_min_epu8(a, b); }
inline V mx(V a, V b) { return _mm_max_epu8(a, b); }
inline void storeSum(quint16 *out, V lo, V hi)
{
    const __m128i zero = _mm_setzero_si128();
    _mm_storeu_si128(reinterpret_cast<__m128i *>(out),
                     _mm_add_epi16(_mm_unpacklo_epi8(lo, zero), _mm_unpacklo_epi8(hi, zero)));
    _mm_storeu_si128(reinterpret_cast<__m128i *>(out + 8),
                     _mm_add_epi16(_mm_unpackhi_epi8(lo, zero), _mm_unpackhi_epi8(hi, zero)));
}
#include "medianrows.inc"
} // namespace median_sse2
#endif

#if TMR_HAVE_AVX
#if defined(__clang__)
#pragma clang attribute push(__attribute__((target("avx2"))), apply_to = function)
#else
#pragma GCC push_options
#pragma GCC target("avx2")
#endif
namespace median_avx2 {
using V = __m256i;
constexpr int Lanes = 32;
inline V load(const quint8 *p) { return _mm256_loadu_si256(reinterpret_cast<const __m256i *>(p)); }
inline void store(quint8 *p, V v) { _mm256_storeu_si256(reinterpret_cast<__m256i *>(p), v); }
inline V mn(V a, V b) { return _mm256_min_epu8(a, b); }
inline V mx(V a, V b) { return _mm256_max_epu8(a, b); }
inline void storeSum(quint16 *out, V lo, V hi)
{
    _mm256_storeu_si256(reinterpret_cast<__m256i *>(out),
                        _mm256_add_epi16(_mm256_cvtepu8_epi16(_mm256_castsi256_si128(lo)),
                                         _mm256_cvtepu8_epi16(_mm256_castsi256_si128(hi))));
    _mm256_storeu_si256(reinterpret_cast<__m256i *>(out + 16),
                        _mm256_add_epi16(_mm256_cvtepu8_epi16(_mm256_extracti128_si256(lo, 1)),
                                         _mm256_cvtepu8_epi16(_mm256_extracti128_si256(hi, 1))));
}
#include "medianrows.inc"
} // namespace median_avx2
#if defined(__clang__)
#pragma clang attribute pop
#else
#pragma GCC pop_options
#endif

#if defined(__clang__)
#pragma clang attribute push(__attribute__((target("avx2,avx512f,avx512bw,avx512vl"))), apply_to = function)
#else
#pragma GCC push_options
#pragma GCC target("avx2,avx512f,avx512bw,avx512vl")
#endif
namespace median_avx512 {
using V = __m512i;
constexpr int Lanes = 64;
inline V load(const quint8 *p) { return _mm512_loadu_si512(p); }
inline void store(quint8 *p, V v) { _mm512_storeu_si512(p, v); }
inline V mn(V a, V b) { return _mm512_min_epu8(a, b); }
inline V mx(V a, V b) { return _mm512_max_epu8(a, b); }
inline void storeSum(quint16 *out, V lo, V hi)
{
    // widened within 16-byte lanes, then the lanes put back in order
    const __m512i zero = _mm512_setzero_si512();
    const __m512i l = _mm512_add_epi16(_mm512_unpacklo_epi8(lo, zero), _mm512_unpacklo_epi8(hi, zero));
    const __m512i h = _mm512_add_epi16(_mm512_unpackhi_epi8(lo, zero), _mm512_unpackhi_epi8(hi, zero));
    _mm512_storeu_si512(out, _mm512_permutex2var_epi64(l, _mm512_setr_epi64(0, 1, 8, 9, 2, 3, 10, 11), h));
    _mm512_storeu_si512(out + 32, _mm512_permutex2var_epi64(l, _mm512_setr_epi64(4, 5, 12, 13, 6, 7, 14, 15), h));
}
#include "medianrows.inc"
} // namespace median_avx512
#if defined(__clang__)
#pragma clang attribute pop
#else
#pragma GCC pop_options
#endif
#endif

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
#if TMR_HAVE_SSE2
        pair = median_sse2::medianRowPair;
#else
        QSKIP("no SSE2 build");
#endif
    } else if (set == "avx2" || set == "avx512") {
#if TMR_HAVE_AVX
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
