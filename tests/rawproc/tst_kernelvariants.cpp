// Every variant of every vector kernel that this build compiled and this
// processor runs, on the same inputs as the plain one: the same bits, and
// the dispatcher obeys its one switch.

#include <QtEndian>
#include <QtTest>

#include <kernels/byteorder.h>
#include <kernels/detaillayer.h>
#include <kernels/enhancerows.h>
#include <kernels/enhancescan.h>
#include <kernels/equalizebins.h>
#include <kernels/equalizelevels.h>
#include <kernels/medianrows.h>
#include <kernels/minmax.h>
#include <kernels/renderrows.h>
#include <kernels/renderscan.h>
#include <kernels/simd.h>
#include <kernels/toolspan.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <vector>

using rawproc::simd::Set;

namespace {

const Set AllSets[] = {Set::Sse2, Set::Avx2, Set::Avx512, Set::Avx512Vbmi};

quint32 nextRandom(quint32 &seed)
{
    seed = seed * 1664525u + 1013904223u;
    return seed >> 8;
}

quint32 bitsOf(float v)
{
    quint32 b;
    std::memcpy(&b, &v, 4);
    return b;
}

// Frames of temperatures: a smooth scene with noise, one value, NaNs and
// infinities scattered, +0 and -0 mixed (equal values of other bits), the
// extremes in the last values (the part past whole groups of eight).
std::vector<float> makeFrame(const QString &kind, int n, quint32 seed)
{
    std::vector<float> t(static_cast<size_t>(n));
    const float nan = std::numeric_limits<float>::quiet_NaN(), inf = std::numeric_limits<float>::infinity();
    for (int i = 0; i < n; ++i) {
        const quint32 r = nextRandom(seed);
        float v = 20.0f + float(i % 97) * 0.25f + float(r % 1000) * 0.001f;
        if (kind == "uniform")
            v = 36.6f;
        else if (kind == "nans")
            v = r % 7 == 0 ? nan : v;
        else if (kind == "infinities")
            v = r % 11 == 0 ? inf : (r % 13 == 0 ? -inf : v);
        else if (kind == "signedzeros")
            v = (r & 1) ? 0.0f : -0.0f;
        else if (kind == "zerosandnegatives")
            v = r % 3 == 0 ? -0.0f : (r % 3 == 1 ? 0.0f : -float(r % 50));
        else if (kind == "tailextremes")
            v = i >= n - n % 8 ? (i % 2 ? 1000.0f : -1000.0f) : v;
        else if (kind == "allnan")
            v = nan;
        else if (kind == "widemagnitudes")
            v = r % 5 == 0 ? (r & 1 ? 3.0e15f : -3.0e15f) : float(r % 1000) * 0.001f; // sums that round
        t[size_t(i)] = v;
    }
    return t;
}

// FNV-1a over bytes, carried from call to call.
void hashBytes(quint32 *h, const void *p, size_t n)
{
    const auto *b = static_cast<const uchar *>(p);
    for (size_t i = 0; i < n; ++i)
        *h = (*h ^ b[i]) * 16777619u;
}

const QStringList ToolSpanKinds = {"scene", "nans", "infinities", "signedzeros", "zerosandnegatives", "allnan",
                                   "widemagnitudes"};
// Spans of one value, of parts of a group of four, of whole groups and of
// groups of 8 and 16 with a few values over.
const QPair<int, int> ToolSpans[] = {{0, 0}, {3, 5}, {1, 8}, {0, 319}, {7, 300}, {2, 45}, {16, 35}, {5, 318}};

} // namespace

class TstKernelVariants : public QObject
{
    Q_OBJECT
private slots:
    void cleanup() { rawproc::simd::setCeiling(Set::Avx512Vbmi); }

    void dispatcherObeysCeiling();
    void frameMinMax_data();
    void frameMinMax();
    void firstEqual_data();
    void firstEqual();
    void wordsToFloats_data();
    void wordsToFloats();
    void bigEndianHalfwords_data();
    void bigEndianHalfwords();
    void enhanceScans_data();
    void enhanceScans();
    void integerRows_data();
    void integerRows();
    void toolRowSpan_data();
    void toolRowSpan();
    void toolRowSpanHash();
    void equalizeBins_data();
    void equalizeBins();
    void quietBlocks_data();
    void quietBlocks();
    void codeIndexRow_data();
    void codeIndexRow();
    void codeIndexRowHash();
    void equalizedLevels_data();
    void equalizedLevels();
    void medianRows_data();
    void medianRows();
    void detailLayer_data();
    void detailLayer();
    void renderRows_data();
    void renderRows();
    void autoLevelsDirect_data();
    void autoLevelsDirect();
};

void TstKernelVariants::dispatcherObeysCeiling()
{
    QVERIFY(rawproc::simd::active() == rawproc::simd::supported());
    rawproc::simd::setCeiling(Set::Plain);
    QCOMPARE(int(rawproc::simd::active()), int(Set::Plain));
    QVERIFY(!rawproc::simd::allows(Set::Sse2));
    rawproc::simd::setCeiling(Set::Avx2);
    QCOMPARE(int(rawproc::simd::active()), qMin(int(Set::Avx2), int(rawproc::simd::supported())));
    // the dispatched kernel is the plain one's result under any ceiling
    const std::vector<float> t = makeFrame("signedzeros", 1001, 5);
    for (Set ceiling : {Set::Plain, Set::Sse2, Set::Avx2, Set::Avx512Vbmi}) {
        rawproc::simd::setCeiling(ceiling);
        float hi = -1.0f, lo = 1.0f;
        rawproc::kernels::frameMinMax(t.data(), int(t.size()), &hi, &lo);
        float plainHi = -1.0f, plainLo = 1.0f;
        rawproc::kernels::frameMinMaxVariant(Set::Plain)(t.data(), int(t.size()), &plainHi, &plainLo);
        QCOMPARE(bitsOf(hi), bitsOf(plainHi));
        QCOMPARE(bitsOf(lo), bitsOf(plainLo));
    }
}

void TstKernelVariants::frameMinMax_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<int>("n");
    QTest::addColumn<float>("startMax");
    QTest::addColumn<float>("startMin");
    const float inf = std::numeric_limits<float>::infinity();
    const QStringList kinds = {"scene", "uniform", "nans", "infinities", "signedzeros", "zerosandnegatives",
                               "tailextremes", "allnan"};
    for (const QString &kind : kinds)
        for (int n : {0, 5, 8, 13, 320 * 240, 256 * 192 + 7})
            QTest::newRow(qPrintable(QStringLiteral("%1/%2").arg(kind).arg(n))) << kind << n << -inf << inf;
    // extremes carried in from earlier values (a tool's running extremes)
    QTest::newRow("scene/started") << "scene" << 1003 << 40.0f << 25.0f;
    QTest::newRow("signedzeros/started at zero") << "signedzeros" << 1003 << -0.0f << 0.0f;
}

void TstKernelVariants::frameMinMax()
{
    QFETCH(QString, kind);
    QFETCH(int, n);
    QFETCH(float, startMax);
    QFETCH(float, startMin);
    int ran = 0;
    for (quint32 seed : {1u, 99u}) {
        const std::vector<float> t = makeFrame(kind, n, seed);
        float plainMax = startMax, plainMin = startMin;
        rawproc::kernels::frameMinMaxVariant(Set::Plain)(t.data(), n, &plainMax, &plainMin);
        // the plain variant's value is a scan's (a NaN never taken)
        float scanMax = startMax, scanMin = startMin;
        for (float v : t) {
            scanMax = v > scanMax ? v : scanMax;
            scanMin = v < scanMin ? v : scanMin;
        }
        QVERIFY((plainMax == scanMax) || (std::isnan(plainMax) && std::isnan(scanMax)));
        QVERIFY((plainMin == scanMin) || (std::isnan(plainMin) && std::isnan(scanMin)));
        for (Set set : AllSets) {
            const auto variant = rawproc::kernels::frameMinMaxVariant(set);
            if (!variant)
                continue;
            ++ran;
            float hi = startMax, lo = startMin;
            variant(t.data(), n, &hi, &lo);
            QCOMPARE(bitsOf(hi), bitsOf(plainMax));
            QCOMPARE(bitsOf(lo), bitsOf(plainMin));
        }
    }
    if (ran == 0)
        QSKIP("only the plain variant runs here");
}

void TstKernelVariants::firstEqual_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<int>("n");
    QTest::addColumn<int>("at"); // the place whose value is looked for; -1: a value nowhere
    QTest::newRow("scene/first value") << "scene" << 1003 << 0;
    QTest::newRow("scene/in the middle") << "scene" << 1003 << 517;
    QTest::newRow("scene/in the part past whole groups") << "scene" << 1003 << 1001;
    QTest::newRow("scene/nowhere") << "scene" << 1003 << -1;
    QTest::newRow("signed zeros/-0 finds +0") << "signedzeros" << 77 << 40;
    QTest::newRow("nans/never a NaN") << "allnan" << 64 << 3;
    QTest::newRow("empty") << "scene" << 0 << -1;
    QTest::newRow("uniform/the first") << "uniform" << 320 * 240 << 1000;
}

// The first place of a value under every variant: the plain one's (a scan).
void TstKernelVariants::firstEqual()
{
    QFETCH(QString, kind);
    QFETCH(int, n);
    QFETCH(int, at);
    const std::vector<float> t = makeFrame(kind, n, 3);
    const float value = at >= 0 ? (kind == "signedzeros" ? -t[size_t(at)] : t[size_t(at)]) : 1e30f;
    int scan = -1;
    for (int i = 0; i < n && scan < 0; ++i)
        scan = t[size_t(i)] == value ? i : -1;
    QCOMPARE(rawproc::kernels::firstEqualVariant(Set::Plain)(t.data(), n, value), scan);
    int ran = 0;
    for (Set set : AllSets) {
        const auto variant = rawproc::kernels::firstEqualVariant(set);
        if (!variant)
            continue;
        ++ran;
        QCOMPARE(variant(t.data(), n, value), scan);
    }
    if (ran == 0)
        QSKIP("only the plain variant runs here");
}

void TstKernelVariants::wordsToFloats_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<int>("n");
    QTest::addColumn<int>("stride");
    QTest::addColumn<bool>("bigEndian");
    const QStringList kinds = {"scene", "nans", "infinities", "signedzeros", "zerosandnegatives", "tailextremes",
                               "allnan"};
    for (const QString &kind : kinds)
        for (int n : {0, 7, 16, 41, 256 * 192 + 5})
            for (int stride : {4, 8})
                for (bool big : {true, false})
                    QTest::newRow(qPrintable(QStringLiteral("%1/%2/stride %3/%4")
                                                 .arg(kind)
                                                 .arg(n)
                                                 .arg(stride)
                                                 .arg(big ? "big" : "little")))
                        << kind << n << stride << big;
}

// The words of records (3 bytes off alignment) into floats with their
// extremes: every variant writes the plain one's bits and takes its
// extremes, bit for bit; converted in place (stride 4) the same.
void TstKernelVariants::wordsToFloats()
{
    QFETCH(QString, kind);
    QFETCH(int, n);
    QFETCH(int, stride);
    QFETCH(bool, bigEndian);
    const std::vector<float> t = makeFrame(kind, n, 21);
    QByteArray bytes(3 + n * stride + 8, '\x5A');
    uchar *in = reinterpret_cast<uchar *>(bytes.data()) + 3;
    for (int i = 0; i < n; ++i) {
        quint32 v;
        std::memcpy(&v, &t[size_t(i)], 4);
        if (bigEndian)
            qToBigEndian<quint32>(v, in + i * stride);
        else
            qToLittleEndian<quint32>(v, in + i * stride);
    }
    auto run = [&](rawproc::kernels::WordsToFloatsFn fn, std::vector<float> *out, float *hi, float *lo) {
        out->assign(size_t(n) + 1, 7.0f);
        *hi = -std::numeric_limits<float>::infinity();
        *lo = std::numeric_limits<float>::infinity();
        fn(in, n, stride, bigEndian, out->data(), hi, lo);
    };
    std::vector<float> plain;
    float plainMax, plainMin;
    run(rawproc::kernels::wordsToFloatsVariant(Set::Plain), &plain, &plainMax, &plainMin);
    for (int i = 0; i < n; ++i)
        QCOMPARE(bitsOf(plain[size_t(i)]), bitsOf(t[size_t(i)]));
    QCOMPARE(plain[size_t(n)], 7.0f);
    int ran = 0;
    for (Set set : AllSets) {
        const auto variant = rawproc::kernels::wordsToFloatsVariant(set);
        if (!variant)
            continue;
        ++ran;
        std::vector<float> out;
        float hi, lo;
        run(variant, &out, &hi, &lo);
        QVERIFY2(std::memcmp(out.data(), plain.data(), out.size() * 4) == 0, rawproc::simd::name(set));
        QCOMPARE(bitsOf(hi), bitsOf(plainMax));
        QCOMPARE(bitsOf(lo), bitsOf(plainMin));
        if (stride == 4) {
            QByteArray copy = bytes;
            auto *place = reinterpret_cast<float *>(copy.data() + 3);
            hi = -std::numeric_limits<float>::infinity();
            lo = std::numeric_limits<float>::infinity();
            variant(reinterpret_cast<const uchar *>(place), n, 4, bigEndian, place, &hi, &lo);
            QVERIFY2(std::memcmp(place, plain.data(), size_t(n) * 4) == 0, rawproc::simd::name(set));
            QCOMPARE(bitsOf(hi), bitsOf(plainMax));
        }
    }
    if (ran == 0)
        QSKIP("only the plain variant runs here");
}

void TstKernelVariants::bigEndianHalfwords_data()
{
    QTest::addColumn<int>("n");
    // around whole vectors of eight (a vector needs one more value behind it)
    for (int n : {0, 1, 8, 9, 16, 17, 256 * 192})
        QTest::newRow(qPrintable(QString::number(n))) << n;
}

// The raw values of 8-byte records, read to the last byte of the last
// value and no further (the records end at the buffer's end).
void TstKernelVariants::bigEndianHalfwords()
{
    QFETCH(int, n);
    quint32 seed = 5;
    std::vector<uchar> records(size_t(n) * 8);
    for (uchar &b : records)
        b = uchar(nextRandom(seed));
    std::vector<quint16> expected(static_cast<size_t>(n));
    for (int i = 0; i < n; ++i)
        expected[size_t(i)] = qFromBigEndian<quint16>(records.data() + i * 8 + 6);
    // the values end 0 bytes before the buffer's end: a read past them is
    // a read past the allocation (which the sanitiser builds catch)
    const uchar *first = records.data() + 6;
    int ran = 0;
    for (Set set : {Set::Plain, Set::Sse2, Set::Avx2, Set::Avx512, Set::Avx512Vbmi}) {
        const auto variant = rawproc::kernels::bigEndianHalfwordsVariant(set);
        if (!variant)
            continue;
        ++ran;
        std::vector<quint16> out(size_t(n) + 1, 0xBEEF);
        variant(first, n, out.data());
        QVERIFY2(std::equal(expected.begin(), expected.end(), out.begin()), rawproc::simd::name(set));
        QCOMPARE(out[size_t(n)], quint16(0xBEEF));
    }
    if (ran < 2)
        QSKIP("only the plain variant runs here");
}

void TstKernelVariants::enhanceScans_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<int>("n");
    // whole numbers (taken), and each way one value refuses the frame: a
    // fraction, -0, beyond 2^30, a NaN, in the vectors or past them
    for (int n : {1, 2, 9, 256 * 192 + 3}) {
        for (const char *kind : {"whole", "fraction", "negativezero", "huge", "nan"})
            QTest::newRow(qPrintable(QStringLiteral("%1/%2").arg(kind).arg(n))) << QString::fromLatin1(kind) << n;
    }
    QTest::newRow("fraction in the last value") << "lastfraction" << 257;
}

// The enhancement's frame passes under every variant: the plain one's
// answer and bits (the centred values, the extremes, the rows' sums).
void TstKernelVariants::enhanceScans()
{
    QFETCH(QString, kind);
    QFETCH(int, n);
    quint32 seed = 17;
    std::vector<double> frame(static_cast<size_t>(n));
    std::vector<quint16> raw(static_cast<size_t>(n));
    for (int i = 0; i < n; ++i) {
        raw[size_t(i)] = quint16(nextRandom(seed));
        frame[size_t(i)] = double(int(nextRandom(seed) % 200001) - 100000);
    }
    const size_t bad = size_t(n) / 2;
    if (kind == "fraction")
        frame[bad] += 0.5;
    else if (kind == "negativezero")
        frame[bad] = -0.0;
    else if (kind == "huge")
        frame[bad] = 1073741825.0;
    else if (kind == "nan")
        frame[bad] = std::numeric_limits<double>::quiet_NaN();
    else if (kind == "lastfraction")
        frame[size_t(n) - 1] = 0.25;
    const double origin = frame[0];
    auto bitsEqual = [](const std::vector<double> &a, const std::vector<double> &b) {
        return a.size() == b.size() && std::memcmp(a.data(), b.data(), a.size() * sizeof(double)) == 0;
    };

    std::vector<double> plainG(size_t(n), 9.0), plainRawG(size_t(n), 9.0), plainSum(size_t(n), 0.5);
    double plainLo = 0, plainHi = 0;
    int plainRawLo = 0, plainRawHi = 0;
    const bool plainTaken = rawproc::kernels::scanWholeNumbersVariant(Set::Plain)(frame.data(), size_t(n), origin,
                                                                                   plainG.data(), &plainLo, &plainHi);
    QCOMPARE(plainTaken, kind == "whole");
    rawproc::kernels::centreRawVariant(Set::Plain)(raw.data(), size_t(n), raw[0], plainRawG.data(), &plainRawLo,
                                                   &plainRawHi);
    rawproc::kernels::addRowVariant(Set::Plain)(plainSum.data(), frame.data(), n);
    QCOMPARE(plainRawLo, int(*std::min_element(raw.begin(), raw.end())));
    QCOMPARE(plainRawHi, int(*std::max_element(raw.begin(), raw.end())));
    int ran = 0;
    for (Set set : AllSets) {
        const auto scan = rawproc::kernels::scanWholeNumbersVariant(set);
        if (!scan)
            continue;
        ++ran;
        std::vector<double> g(size_t(n), 9.0), rawG(size_t(n), 9.0), sum(size_t(n), 0.5);
        double lo = 0, hi = 0;
        int rawLo = 0, rawHi = 0;
        QCOMPARE(scan(frame.data(), size_t(n), origin, g.data(), &lo, &hi), plainTaken);
        if (plainTaken) {
            QVERIFY2(bitsEqual(g, plainG), rawproc::simd::name(set));
            QCOMPARE(lo, plainLo);
            QCOMPARE(hi, plainHi);
        }
        rawproc::kernels::centreRawVariant(set)(raw.data(), size_t(n), raw[0], rawG.data(), &rawLo, &rawHi);
        QVERIFY2(bitsEqual(rawG, plainRawG), rawproc::simd::name(set));
        QCOMPARE(rawLo, plainRawLo);
        QCOMPARE(rawHi, plainRawHi);
        rawproc::kernels::addRowVariant(set)(sum.data(), frame.data(), n);
        QVERIFY2(bitsEqual(sum, plainSum), rawproc::simd::name(set));
    }
    if (ran == 0)
        QSKIP("only the plain variant runs here");
}

void TstKernelVariants::integerRows_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("count");
    // rows narrower than a window, than a window and a vector, a few
    // pixels past whole vectors, the 256-wide frame; clipped and whole
    // column windows
    for (int width : {1, 2, 3, 4, 5, 7, 8, 9, 10, 13, 256})
        for (int count : {3, 5})
            QTest::newRow(qPrintable(QStringLiteral("%1 wide, %2 rows").arg(width).arg(count))) << width << count;
}

// The guided filter's integer rows under every variant, each function on
// the same inputs as the plain one's: the same bits (the row sums of whole
// numbers and their squares, the columns added and taken away, the model,
// the ordered sums of its fractional coefficients, the mix).
void TstKernelVariants::integerRows()
{
    QFETCH(int, width);
    QFETCH(int, count);
    const size_t w = size_t(width);
    quint32 seed = 11 + quint32(width);
    std::vector<double> g(w);
    for (double &v : g)
        v = double(int(nextRandom(seed) % 2097153) - 1048576);
    std::vector<double> colCount(w), col(w), col2(w);
    for (size_t x = 0; x < w; ++x) {
        colCount[x] = double(3 + int(x) % 3);
        col[x] = double(int(nextRandom(seed) % 8000001) - 4000000);
        col2[x] = double(nextRandom(seed) % 100000) * 1.0e6 + col[x] * col[x] / 25.0;
    }
    const double rows = double(count), eps = 1234.5, origin = 7123.0, strength = 0.8;
    std::vector<std::vector<double>> ha(static_cast<size_t>(count), std::vector<double>(w));
    std::vector<std::vector<double>> hb = ha;
    for (int k = 0; k < count; ++k)
        for (size_t x = 0; x < w; ++x) {
            ha[size_t(k)][x] = double(nextRandom(seed) % 100000) / 7919.0 - 5.0;
            hb[size_t(k)][x] = double(nextRandom(seed) % 100000) / 104.729 - 400.0;
        }
    const double *pa[5], *pb[5];
    for (int k = 0; k < count; ++k) {
        pa[k] = ha[size_t(k)].data();
        pb[k] = hb[size_t(k)].data();
    }
    auto bitsEqual = [](const std::vector<double> &a, const std::vector<double> &b) {
        return a.size() == b.size() && std::memcmp(a.data(), b.data(), a.size() * sizeof(double)) == 0;
    };
    // every output of one set, in order
    auto run = [&](const rawproc::kernels::IntegerRowFns &f) {
        std::vector<std::vector<double>> out;
        std::vector<double> hs(w, 9.0), hss(w, 9.0);
        f.rowSums(g.data(), width, hs.data(), hss.data());
        out.push_back(hs);
        out.push_back(hss);
        for (bool add : {true, false}) {
            std::vector<double> c(col), c2(col2);
            f.addRow(hs.data(), hss.data(), width, add, c.data(), c2.data());
            out.push_back(c);
            out.push_back(c2);
        }
        std::vector<double> a(w, 9.0), b(w, 9.0);
        f.model(col.data(), col2.data(), colCount.data(), rows, eps, width, a.data(), b.data());
        out.push_back(a);
        out.push_back(b);
        std::vector<double> sums(w, 9.0);
        f.rowSumsOrdered(ha[0].data(), width, sums.data());
        out.push_back(sums);
        f.rowSumsOrdered(hb[0].data(), width, sums.data());
        out.push_back(sums);
        std::vector<double> mixed(w, 9.0);
        f.mix(pa, pb, count, width, colCount.data(), rows, g.data(), origin, strength, mixed.data());
        out.push_back(mixed);
        return out;
    };
    const auto plain = run(*rawproc::kernels::integerRowsVariant(Set::Plain));
    int ran = 0;
    for (Set set : AllSets) {
        const rawproc::kernels::IntegerRowFns *f = rawproc::kernels::integerRowsVariant(set);
        if (!f)
            continue;
        ++ran;
        const auto got = run(*f);
        for (size_t k = 0; k < plain.size(); ++k)
            QVERIFY2(bitsEqual(got[k], plain[k]), qPrintable(QStringLiteral("%1, output %2")
                                                                  .arg(rawproc::simd::name(set)).arg(k)));
    }
    if (ran == 0)
        QSKIP("only the plain variant runs here");
}

void TstKernelVariants::toolRowSpan_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<int>("x0");
    QTest::addColumn<int>("x1");
    for (const QString &kind : ToolSpanKinds)
        for (const QPair<int, int> &span : ToolSpans)
            QTest::newRow(qPrintable(QStringLiteral("%1/%2..%3").arg(kind).arg(span.first).arg(span.second)))
                << kind << span.first << span.second;
}

// A tool's row span under every variant: the plain one's records, extremes
// and sum, bit for bit, and nothing written past the records; without
// records the same count, extremes and sum.
void TstKernelVariants::toolRowSpan()
{
    QFETCH(QString, kind);
    QFETCH(int, x0);
    QFETCH(int, x1);
    const std::vector<float> row = makeFrame(kind, 320, 8);
    auto run = [&](rawproc::kernels::ToolRowSpanFn fn, std::vector<quint32> *records, float *hi, float *lo,
                   double *sum) {
        records->assign(size_t(3) * 321, 0xDEADBEEFu);
        *hi = -std::numeric_limits<float>::infinity();
        *lo = std::numeric_limits<float>::infinity();
        *sum = 0.0;
        return fn(row.data(), x0, x1, 4, records->data(), hi, lo, sum);
    };
    std::vector<quint32> plainRecords;
    float plainMax, plainMin;
    double plainSum;
    const int plainCount = run(rawproc::kernels::toolRowSpanVariant(Set::Plain), &plainRecords, &plainMax, &plainMin,
                               &plainSum);
    int finite = 0;
    for (int x = x0; x <= x1; ++x)
        finite += std::isfinite(row[size_t(x)]) ? 1 : 0;
    QCOMPARE(plainCount, finite);
    int ran = 0;
    for (Set set : AllSets) {
        const auto variant = rawproc::kernels::toolRowSpanVariant(set);
        if (!variant)
            continue;
        ++ran;
        std::vector<quint32> records;
        float hi, lo;
        double sum;
        QCOMPARE(run(variant, &records, &hi, &lo, &sum), plainCount);
        QVERIFY2(records == plainRecords, rawproc::simd::name(set));
        QCOMPARE(bitsOf(hi), bitsOf(plainMax));
        QCOMPARE(bitsOf(lo), bitsOf(plainMin));
        QCOMPARE(std::memcmp(&sum, &plainSum, sizeof sum), 0);
    }
    // without records: the same count, extremes and sum, under every variant
    for (Set set : AllSets) {
        const auto variant = rawproc::kernels::toolRowSpanVariant(set);
        if (!variant)
            continue;
        float hi = -std::numeric_limits<float>::infinity(), lo = std::numeric_limits<float>::infinity();
        double sum = 0.0;
        QCOMPARE(variant(row.data(), x0, x1, 4, nullptr, &hi, &lo, &sum), plainCount);
        QCOMPARE(bitsOf(hi), bitsOf(plainMax));
        QCOMPARE(bitsOf(lo), bitsOf(plainMin));
        QCOMPARE(std::memcmp(&sum, &plainSum, sizeof sum), 0);
    }
    if (ran == 0)
        QSKIP("only the plain variant runs here");
}

// Every variant over all the rows of the table above, as one hash of the
// records, extremes, sums and counts: the bits the kernel's first,
// hand-written variants gave, which the statistics' stored results hold.
void TstKernelVariants::toolRowSpanHash()
{
    constexpr quint32 FirstVariantsHash = 0x733f57a8u;
    auto hashOf = [](rawproc::kernels::ToolRowSpanFn fn) {
        quint32 h = 2166136261u;
        for (const QString &kind : ToolSpanKinds) {
            const std::vector<float> row = makeFrame(kind, 320, 8);
            for (const QPair<int, int> &span : ToolSpans) {
                std::vector<quint32> records(size_t(3) * 320);
                float hi = -std::numeric_limits<float>::infinity(), lo = std::numeric_limits<float>::infinity();
                double sum = 0.0;
                const int n = fn(row.data(), span.first, span.second, 4, records.data(), &hi, &lo, &sum);
                hashBytes(&h, &n, sizeof n);
                hashBytes(&h, records.data(), size_t(n) * 3 * sizeof(quint32));
                hashBytes(&h, &hi, sizeof hi);
                hashBytes(&h, &lo, sizeof lo);
                hashBytes(&h, &sum, sizeof sum);
            }
        }
        return h;
    };
    QCOMPARE(hashOf(rawproc::kernels::toolRowSpanVariant(Set::Plain)), FirstVariantsHash);
    for (Set set : AllSets)
        if (const auto variant = rawproc::kernels::toolRowSpanVariant(set))
            QVERIFY2(hashOf(variant) == FirstVariantsHash, rawproc::simd::name(set));
}

void TstKernelVariants::equalizeBins_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<int>("n");
    for (const char *kind : {"scene", "nans", "infinities", "tailextremes", "signedzeros"})
        for (int n : {1, 2, 5, 320 * 240 + 3})
            QTest::newRow(qPrintable(QStringLiteral("%1/%2").arg(kind).arg(n))) << QString::fromLatin1(kind) << n;
}

// The equalisation's bins and counts under every variant, of doubles and of
// floats, with values on the edges, between them, past the last and the hi
// value itself: the plain variant's.
void TstKernelVariants::equalizeBins()
{
    QFETCH(QString, kind);
    QFETCH(int, n);
    const std::vector<float> f = makeFrame(kind, n, 31);
    const double edgesD[11] = {20, 21, 22.5, 25, 28, 30, 33, 36, 40, 43, 44.0};
    float edgesF[11];
    for (int k = 0; k < 11; ++k)
        edgesF[k] = float(edgesD[k]);
    std::vector<double> d(f.begin(), f.end());
    for (int i = 0; i < n; i += 7)
        d[size_t(i)] = edgesD[i % 11]; // on an edge
    if (n > 3)
        d[size_t(n) - 2] = 44.0; // hi, past edges[10]
    const double hi = 44.0;
    std::vector<qint8> plainBins(size_t(n), 99), plainBinsF(size_t(n), 99);
    qint64 plainWhole[10];
    rawproc::kernels::binsOfDoublesVariant(Set::Plain)(d.data(), n, edgesD, hi, plainBins.data(), plainWhole);
    rawproc::kernels::binsOfFloatsVariant(Set::Plain)(f.data(), n, edgesF, plainBinsF.data());
    int ran = 0;
    for (Set set : AllSets) {
        const auto doubles = rawproc::kernels::binsOfDoublesVariant(set);
        const auto floats = rawproc::kernels::binsOfFloatsVariant(set);
        if (!doubles || !floats)
            continue;
        ++ran;
        std::vector<qint8> bins(size_t(n), 99), binsF(size_t(n), 99);
        qint64 whole[10];
        doubles(d.data(), n, edgesD, hi, bins.data(), whole);
        floats(f.data(), n, edgesF, binsF.data());
        for (int i = 0; i < n; ++i) {
            // a NaN's bin is anything
            if (d[size_t(i)] == d[size_t(i)])
                QCOMPARE(int(bins[size_t(i)]), int(plainBins[size_t(i)]));
            if (f[size_t(i)] == f[size_t(i)])
                QCOMPARE(int(binsF[size_t(i)]), int(plainBinsF[size_t(i)]));
        }
        for (int b = 0; b < 10; ++b)
            QCOMPARE(whole[b], plainWhole[b]);
    }
    if (ran == 0)
        QSKIP("only the plain variant runs here");
}

void TstKernelVariants::quietBlocks_data()
{
    QTest::addColumn<QString>("kind");
    for (const char *kind : {"scene", "nans", "infinities", "tailextremes", "allnan"})
        QTest::newRow(kind) << QString::fromLatin1(kind);
}

// The blocks a frame's statistics walk under every variant: the plain
// one's and a scalar walk's written here, from every start and with
// extremes that some blocks beat.
void TstKernelVariants::quietBlocks()
{
    QFETCH(QString, kind);
    const int n = 1003;
    const std::vector<float> t = makeFrame(kind, n, 41);
    auto scalarWalk = [&](int i, float max, float min) {
        for (; i + 16 <= n; i += 16) {
            for (int k = i; k < i + 16; ++k) {
                if (t[k] > max || t[k] < min)
                    return i;
            }
        }
        return i;
    };
    for (Set set : AllSets) {
        const auto variant = rawproc::kernels::quietBlocksVariant(set);
        if (!variant)
            continue;
        for (int i = 0; i < n; i += 37)
            for (const QPair<float, float> &limits : {qMakePair(40.0f, 25.0f), qMakePair(1e9f, -1e9f),
                                                      qMakePair(20.5f, 20.4f)}) {
                QCOMPARE(variant(t.data(), i, n, limits.first, limits.second),
                         rawproc::kernels::quietBlocksVariant(Set::Plain)(t.data(), i, n, limits.first,
                                                                         limits.second));
                QCOMPARE(variant(t.data(), i, n, limits.first, limits.second),
                         scalarWalk(i, limits.first, limits.second));
            }
    }
}

void TstKernelVariants::codeIndexRow_data()
{
    QTest::addColumn<int>("low");
    QTest::addColumn<int>("last");
    QTest::newRow("in the middle") << 7000 << 255;
    QTest::newRow("from zero") << 0 << 1023;
    QTest::newRow("one slot") << 9000 << 0;
    QTest::newRow("near the top") << 65000 << 700;
}

// A row of bank indices under every variant: the plain one's (slots
// clamped at both ends, levels less the detail stopping at 0).
void TstKernelVariants::codeIndexRow()
{
    QFETCH(int, low);
    QFETCH(int, last);
    quint32 seed = 19;
    std::vector<quint16> raw(320), codes(size_t(last) + 1);
    std::vector<quint8> d(320);
    for (int x = 0; x < 320; ++x) {
        raw[size_t(x)] = quint16(std::clamp<qint64>(qint64(low) - 300 + qint64(nextRandom(seed) % quint32(last + 600)), 0, 65535));
        d[size_t(x)] = quint8(nextRandom(seed) % 40);
    }
    for (quint16 &c : codes)
        c = quint16(nextRandom(seed));
    std::vector<quint16> plain(320);
    rawproc::kernels::codeIndexRowVariant(Set::Plain)(raw.data(), d.data(), 320, low, last, codes.data(), plain.data());
    int ran = 0;
    for (Set set : AllSets) {
        const auto variant = rawproc::kernels::codeIndexRowVariant(set);
        if (!variant)
            continue;
        ++ran;
        std::vector<quint16> index(320);
        variant(raw.data(), d.data(), 320, low, last, codes.data(), index.data());
        QVERIFY2(index == plain, rawproc::simd::name(set));
    }
    if (ran == 0)
        QSKIP("only the plain variant runs here");
}

// Every variant over the rows of the table above (and a row whose slots
// all clamp), as one hash of the indices: the bits the kernel's first,
// hand-written variants gave.
void TstKernelVariants::codeIndexRowHash()
{
    constexpr quint32 FirstVariantsHash = 0xf283ec57u;
    auto hashOf = [](rawproc::kernels::CodeIndexRowFn fn) {
        quint32 h = 2166136261u;
        for (const QPair<int, int> &band : {qMakePair(7000, 255), qMakePair(0, 1023), qMakePair(9000, 0),
                                            qMakePair(65000, 700), qMakePair(40000, 65535)}) {
            const int low = band.first, last = band.second;
            quint32 seed = 23;
            std::vector<quint16> raw(320), codes(size_t(last) + 1), index(320);
            std::vector<quint8> d(320);
            for (int x = 0; x < 320; ++x) {
                raw[size_t(x)] = quint16(nextRandom(seed));
                d[size_t(x)] = quint8(x % 5 == 0 ? 255 : nextRandom(seed) % 40);
            }
            for (quint16 &c : codes)
                c = quint16(nextRandom(seed));
            fn(raw.data(), d.data(), 320, low, last, codes.data(), index.data());
            hashBytes(&h, index.data(), index.size() * sizeof(quint16));
        }
        return h;
    };
    QCOMPARE(hashOf(rawproc::kernels::codeIndexRowVariant(Set::Plain)), FirstVariantsHash);
    for (Set set : AllSets)
        if (const auto variant = rawproc::kernels::codeIndexRowVariant(set))
            QVERIFY2(hashOf(variant) == FirstVariantsHash, rawproc::simd::name(set));
}

void TstKernelVariants::equalizedLevels_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<int>("n");
    for (const char *kind : {"scene", "nans", "infinities", "tailextremes"})
        for (int n : {1, 2, 7, 256 * 192 + 1})
            QTest::newRow(qPrintable(QStringLiteral("%1/%2").arg(kind).arg(n))) << QString::fromLatin1(kind) << n;
}

// The equalisation's levels of doubles and the automatic mode's levels
// under every variant: the plain one's bits, with values on the edges
// (floors in doubt), past the last edge, NaNs and values beyond 2^31.
void TstKernelVariants::equalizedLevels()
{
    QFETCH(QString, kind);
    QFETCH(int, n);
    const std::vector<float> f = makeFrame(kind, n, 43);
    std::vector<double> in(f.begin(), f.end());
    const double edges[11] = {20, 21, 22.5, 25, 28, 30, 33, 36, 40, 43, 44.0};
    const double levels[11] = {0, 3, 17, 40, 41, 90, 130, 170, 200, 231, 255};
    double rise[10], width[10], inverse[10];
    for (int b = 0; b < 10; ++b) {
        rise[b] = levels[b + 1] - levels[b];
        width[b] = edges[b + 1] - edges[b];
        inverse[b] = 1.0 / width[b];
    }
    for (int i = 0; i < n; i += 5)
        in[size_t(i)] = edges[i % 11] + (i % 3 ? 1e-9 : 0.0); // on and next to an edge
    std::vector<qint8> bins(static_cast<size_t>(n));
    qint64 whole[10];
    rawproc::kernels::binsOfDoublesVariant(Set::Plain)(in.data(), n, edges, 44.0, bins.data(), whole);
    // the automatic mode's enhanced values: the frame, some beyond 2^31
    std::vector<double> enhanced(in);
    for (int i = 3; i < n; i += 101)
        enhanced[size_t(i)] = i % 2 ? 3.0e9 : -2.5;
    for (int i = 1; i < n; i += 3)
        enhanced[size_t(i)] = double(i % 50) + (i % 2 ? 0.5 : -0.5); // halves: the roundings decide
    std::vector<double> plainOut(size_t(n), -7.0);
    rawproc::kernels::equalizedDoublesVariant(Set::Plain)(in.data(), bins.data(), n, edges, rise, width, inverse,
                                                          levels, plainOut.data());
    std::vector<qint16> plainAuto(size_t(n), 99);
    rawproc::kernels::autoLevelsVariant(Set::Plain)(enhanced.data(), plainOut.data(), n, plainAuto.data());
    int ran = 0;
    for (Set set : AllSets) {
        const auto equalized = rawproc::kernels::equalizedDoublesVariant(set);
        const auto automatic = rawproc::kernels::autoLevelsVariant(set);
        if (!equalized || !automatic)
            continue;
        ++ran;
        std::vector<double> out(size_t(n), -7.0);
        equalized(in.data(), bins.data(), n, edges, rise, width, inverse, levels, out.data());
        QVERIFY2(std::memcmp(out.data(), plainOut.data(), out.size() * sizeof(double)) == 0, rawproc::simd::name(set));
        std::vector<qint16> autoOut(size_t(n), 99);
        automatic(enhanced.data(), plainOut.data(), n, autoOut.data());
        QVERIFY2(autoOut == plainAuto, rawproc::simd::name(set));
    }
    if (ran == 0)
        QSKIP("only the plain variant runs here");
}

void TstKernelVariants::medianRows_data()
{
    QTest::addColumn<QString>("kind");
    for (const char *kind : {"noise", "fewlevels", "blackwhite", "ramps"})
        QTest::newRow(kind) << QString::fromLatin1(kind);
}

// The rows a variant defines (4..235 at columns 4..315) as the plain one
// makes them, on one level image; scratch kept between calls as a renderer
// keeps it.
void TstKernelVariants::medianRows()
{
    QFETCH(QString, kind);
    constexpr int W = 320, H = 240;
    quint32 seed = 7;
    std::vector<quint8> a(size_t(W) * H);
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x) {
            const quint32 r = nextRandom(seed);
            quint8 v = quint8(r);
            if (kind == "fewlevels")
                v = quint8((r % 4) * 85);
            else if (kind == "blackwhite")
                v = (r & 1) ? 255 : 0;
            else if (kind == "ramps")
                v = quint8(x * 3 + y * 5);
            a[size_t(y) * W + x] = v;
        }
    auto rows = [&](rawproc::kernels::MedianRowPairFn pair) {
        std::vector<quint8> scratch(size_t(rawproc::kernels::MedianPlanes) * rawproc::kernels::MedianPlaneStride, 0);
        std::vector<quint16> out(size_t(W) * H, 0);
        for (int y = 4; y <= 234; y += 2)
            pair(a.data(), y, scratch.data(), &out[size_t(y) * W], &out[size_t(y + 1) * W]);
        std::vector<quint16> inside;
        for (int y = 4; y <= 235; ++y)
            inside.insert(inside.end(), out.begin() + y * W + 4, out.begin() + y * W + 316);
        return inside;
    };
    const std::vector<quint16> plain = rows(rawproc::kernels::medianRowPairVariant(Set::Plain));
    int ran = 0;
    for (Set set : AllSets) {
        const auto variant = rawproc::kernels::medianRowPairVariant(set);
        if (!variant)
            continue;
        ++ran;
        QVERIFY2(rows(variant) == plain, rawproc::simd::name(set));
    }
    if (ran == 0)
        QSKIP("only the plain variant runs here");
}

void TstKernelVariants::detailLayer_data()
{
    QTest::addColumn<int>("low");
    QTest::addColumn<int>("high");
    QTest::addColumn<bool>("wantPlain");
    // ranges on each side of the variants' limits (products up to 4096 and
    // 8192, quotients up to 32767, the plain road above), an empty range
    QTest::newRow("narrow") << 7000 << 7300 << true;
    QTest::newRow("4096") << 1000 << 5096 << true;
    QTest::newRow("4097") << 1000 << 5097 << false;
    QTest::newRow("8192") << 2000 << 10192 << true;
    QTest::newRow("8193") << 2000 << 10193 << true;
    QTest::newRow("32767") << 0 << 32767 << true;
    QTest::newRow("wide") << 100 << 60000 << true;
    QTest::newRow("empty") << 9000 << 9000 << true;
    QTest::newRow("inverted") << 9000 << 8000 << false;
}

// The detail layer under each ceiling against the plain ceiling's, for raw
// values that also fall outside [low, high].
void TstKernelVariants::detailLayer()
{
    QFETCH(int, low);
    QFETCH(int, high);
    QFETCH(bool, wantPlain);
    constexpr int n = rawproc::kernels::DetailWidth * rawproc::kernels::DetailHeight;
    std::vector<quint16> raw(n);
    quint32 seed = 3;
    const int span = std::max(1, high - low);
    for (int i = 0; i < n; ++i) {
        const int x = i % rawproc::kernels::DetailWidth, y = i / rawproc::kernels::DetailWidth;
        const double d = std::hypot(x - 150.0, y - 130.0);
        const int v = low - span / 20 + int(double(span) * 1.1 * std::exp(-d * d / 4000.0))
                      + int(nextRandom(seed) % 64) - 32;
        raw[size_t(i)] = quint16(std::clamp(v, 0, 65535));
    }
    auto layer = [&](Set ceiling, std::vector<quint8> *plainOut) {
        rawproc::simd::setCeiling(ceiling);
        rawproc::kernels::DetailScratch work;
        std::vector<quint8> detail(n, 0xAB);
        plainOut->assign(n, 0xCD);
        const bool made = rawproc::kernels::detailLayer320x240(raw.data(), low, high, detail.data(), work,
                                                               wantPlain ? plainOut->data() : nullptr);
        if (!made)
            plainOut->clear();
        return detail;
    };
    std::vector<quint8> plainLevels, levels;
    const std::vector<quint8> plain = layer(Set::Plain, &plainLevels);
    int ran = 0;
    for (Set set : AllSets) {
        if (int(set) > int(rawproc::simd::supported()))
            continue;
        ++ran;
        QVERIFY2(layer(set, &levels) == plain, rawproc::simd::name(set));
        // plain levels, where made by both, agree
        if (!levels.empty() && !plainLevels.empty())
            QVERIFY2(levels == plainLevels, rawproc::simd::name(set));
    }
    if (ran == 0)
        QSKIP("only the plain variant runs here");
}

void TstKernelVariants::renderRows_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("low");
    QTest::addColumn<int>("range");
    QTest::addColumn<int>("io");
    QTest::addColumn<int>("im");
    QTest::addColumn<bool>("sameLimits");
    // each mode's banks (4: both isotherms, or the one grey bank), the
    // isotherms at and past the level scale, ranges of a few levels, of
    // quotients that round, and the widest
    QTest::newRow("automatic") << 0 << 7000 << 2760 << 0 << 0 << false;
    QTest::newRow("above") << 2 << 7000 << 2760 << 0 << 140 << false;
    QTest::newRow("above from -1") << 2 << 7000 << 2760 << 0 << -1 << false;
    QTest::newRow("below") << 3 << 7000 << 2760 << 90 << 0 << false;
    QTest::newRow("below to 256") << 3 << 1000 << 3 << 256 << 0 << false;
    QTest::newRow("between") << 4 << 7000 << 2760 << 60 << 200 << false;
    QTest::newRow("between, one limit") << 4 << 7000 << 2760 << 60 << 60 << true;
    QTest::newRow("widest") << 1 << 0 << 65535 << 0 << 0 << false;
    QTest::newRow("odd range") << 4 << 30000 << 32767 << 10 << 250 << false;
}

// The renderer's rows under every variant against the plain ones: the bank
// indices from raw values and from plain levels, the colours of rows of
// first-bank codes (and the blocks left where a code is not), the plain
// levels less the detail.
void TstKernelVariants::renderRows()
{
    QFETCH(int, mode);
    QFETCH(int, low);
    QFETCH(int, range);
    QFETCH(int, io);
    QFETCH(int, im);
    QFETCH(bool, sameLimits);
    constexpr int w = 320, GreyCode = 0x100, PlainGreyCode = 0x200;
    quint32 seed = 5 + quint32(mode);
    std::vector<quint16> raw(w);
    std::vector<quint8> plainLevels(w), detail(w);
    for (int x = 0; x < w; ++x) {
        // below low, within, past the range
        const int v = low - range / 10 + int(nextRandom(seed) % quint32(range + range / 5 + 2));
        raw[size_t(x)] = quint16(std::clamp(v, 0, 65535));
        plainLevels[size_t(x)] = quint8(nextRandom(seed));
        detail[size_t(x)] = quint8(x % 7 == 0 ? 255 : nextRandom(seed) % 24);
    }
    std::vector<quint16> codes(w);
    for (int x = 0; x < w; ++x)
        codes[size_t(x)] = quint16(nextRandom(seed) % 256 | (x >= 128 && x < 192 && x % 9 == 0 ? 0x100 : 0));
    quint32 bank[256];
    for (quint32 &c : bank)
        c = nextRandom(seed) & 0xFFFFFF;
    rawproc::kernels::ColourPlanes planes;
    rawproc::kernels::makeColourPlanes(bank, &planes);

    struct Rows
    {
        std::vector<quint16> fromRaw, fromPlain, plainIndex;
        std::vector<uchar> colours, plainColours;
        unsigned left = 0;
    };
    auto indexRows = [&](rawproc::kernels::LevelIndexRowFn f, Rows &r) {
        r.fromRaw.assign(w, 0xBEEF);
        r.fromPlain.assign(w, 0xBEEF);
        f(raw.data(), nullptr, detail.data(), low, range, mode, io, im, sameLimits, GreyCode, PlainGreyCode,
          r.fromRaw.data());
        f(raw.data(), plainLevels.data(), detail.data(), low, range, mode, io, im, sameLimits, GreyCode,
          PlainGreyCode, r.fromPlain.data());
    };
    auto writers = [&](rawproc::kernels::WriteRowPlanesFn planesFn, rawproc::kernels::WritePlainRowFn plainFn,
                       Rows &r) {
        r.colours.assign(3 * w, 0xAA);
        r.left = planesFn(r.colours.data(), w, codes.data(), planes);
        r.plainColours.assign(3 * w, 0xAA);
        r.plainIndex.assign(w, 0xBEEF);
        plainFn(r.plainColours.data(), plainLevels.data(), detail.data(), r.plainIndex.data(), planes);
    };
    using namespace rawproc::kernels;
    Rows plain;
    indexRows(levelIndexRowVariant(Set::Plain), plain);
    writers(writeRowPlanesVariant(Set::Plain), writePlainRowVariant(Set::Plain), plain);
    // the block holding codes of the second bank is left, and only it
    QCOMPARE(plain.left, 1u << 2);
    int ran = 0;
    for (Set set : AllSets) {
        const auto index = levelIndexRowVariant(set);
        const auto rowPlanes = writeRowPlanesVariant(set);
        const auto plainRow = writePlainRowVariant(set);
        QCOMPARE(!rowPlanes, !plainRow);
        if (!index && !rowPlanes)
            continue;
        ++ran;
        Rows got;
        if (index) {
            indexRows(index, got);
            QVERIFY2(got.fromRaw == plain.fromRaw, rawproc::simd::name(set));
            QVERIFY2(got.fromPlain == plain.fromPlain, rawproc::simd::name(set));
        }
        if (rowPlanes) {
            writers(rowPlanes, plainRow, got);
            QCOMPARE(got.left, plain.left);
            // the blocks left are the caller's: the rest is the plain colours
            for (int x = 0; x < w; ++x)
                if (!(got.left >> (x / 64) & 1u))
                    QVERIFY2(std::equal(got.colours.begin() + 3 * x, got.colours.begin() + 3 * x + 3,
                                        plain.colours.begin() + 3 * x),
                             qPrintable(QStringLiteral("%1, pixel %2").arg(rawproc::simd::name(set)).arg(x)));
            QVERIFY2(got.plainColours == plain.plainColours, rawproc::simd::name(set));
            QVERIFY2(got.plainIndex == plain.plainIndex, rawproc::simd::name(set));
        }
    }
    if (ran == 0)
        QSKIP("only the plain variant runs here");
}

void TstKernelVariants::autoLevelsDirect_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<int>("n");
    QTest::addColumn<bool>("taken");
    // an enhanced frame (a few values past whole vectors), values on
    // halves (the roundings decide), on the bin edges, a range wide
    // enough that the estimate is not trusted, one bin holding nearly
    // all; and the frames it refuses: too short, all equal, not finite
    QTest::newRow("enhanced") << "enhanced" << 256 * 192 + 3 << true;
    QTest::newRow("halves") << "halves" << 1001 << true;
    QTest::newRow("edges") << "edges" << 4096 << true;
    QTest::newRow("wide") << "wide" << 777 << true;
    QTest::newRow("crowded") << "crowded" << 2050 << true;
    QTest::newRow("short") << "enhanced" << 7 << false;
    QTest::newRow("uniform") << "uniform" << 64 << false;
    QTest::newRow("nan") << "nan" << 64 << false;
    QTest::newRow("infinity in the tail") << "tailinfinity" << 67 << false;
}

// The automatic mode's levels straight from the enhanced frame under every
// variant: the plain one's answer and levels.
void TstKernelVariants::autoLevelsDirect()
{
    QFETCH(QString, kind);
    QFETCH(int, n);
    QFETCH(bool, taken);
    quint32 seed = 29;
    std::vector<double> in(static_cast<size_t>(n));
    for (int i = 0; i < n; ++i) {
        const double r = double(nextRandom(seed) % 100000) / 100000.0;
        double v = 7000.0 + 300.0 * std::sin(i * 0.01) + 40.0 * r;
        if (kind == "halves")
            v = double(i % 50) + (i % 2 ? 0.5 : -0.5);
        else if (kind == "edges")
            v = double(i % 11) * 10.0; // on the edges of 0..100
        else if (kind == "wide")
            v = i % 3 ? r * 1.0e12 - 5.0e11 : -2.5;
        else if (kind == "crowded")
            v = i == 0 ? 1.0e6 : 3.0 + r * 1.0e-3;
        else if (kind == "uniform")
            v = 36.6;
        else if (kind == "nan" && i == n / 2)
            v = std::numeric_limits<double>::quiet_NaN();
        else if (kind == "tailinfinity" && i == n - 1)
            v = std::numeric_limits<double>::infinity();
        in[size_t(i)] = v;
    }
    std::vector<qint16> plainOut(size_t(n), -7);
    QCOMPARE(rawproc::kernels::autoLevelsDirectVariant(Set::Plain)(in.data(), n, 10.0, plainOut.data()), taken);
    int ran = 0;
    for (Set set : AllSets) {
        const auto direct = rawproc::kernels::autoLevelsDirectVariant(set);
        if (!direct)
            continue;
        ++ran;
        std::vector<qint16> out(size_t(n), -7);
        QCOMPARE(direct(in.data(), n, 10.0, out.data()), taken);
        QVERIFY2(out == plainOut, rawproc::simd::name(set));
    }
    if (ran == 0)
        QSKIP("only the plain variant runs here");
}

QTEST_GUILESS_MAIN(TstKernelVariants)
#include "tst_kernelvariants.moc"
