#include "imageanalysisthreadtavelo.h"
#include "rawframerenderer.h"
#include "referencerenderer.h"
#include "rawproc.h"

#include <kernels/simd.h>

#include <QCryptographicHash>
#include <QtTest>

#include <algorithm>
#include <cmath>
#ifdef __GLIBC__
#include <malloc.h>
#endif
#include <cstring>
#include <vector>

namespace {

struct Frame
{
    int w = 0;
    int h = 0;
    QVector<float> temps;
    QVector<quint16> raw;
};

quint32 nextRandom(quint32 &seed)
{
    seed = seed * 1664525u + 1013904223u;
    return seed >> 8;
}

// Frames of the kinds a camera gives and a few it should not:
// "scene" a smooth 15..80 degree scene with sharp objects and sensor noise,
// "noise" pure noise over 20 degrees, "narrow" a 1.2 degree span (raw range
// widened), "wide" a -20..105 degree scene (a raw range past 4096),
// "uniform", "nanholes" NaN temperatures scattered over a scene, "extremes"
// raw values at both ends of the 16-bit scale, "steps" a few plateaus (many
// equal levels, equalisation edges hit exactly).
Frame makeFrame(int w, int h, const QString &kind, quint32 seed)
{
    Frame f;
    f.w = w;
    f.h = h;
    f.temps.resize(w * h);
    f.raw.resize(w * h);
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            const int i = y * w + x;
            const float noise = float(nextRandom(seed) % 1000) / 1000.0f - 0.5f;
            float t = 15.0f + 40.0f * float(x) / w + 10.0f * std::sin(y * 0.07f) + 0.3f * noise;
            if ((x - w / 3) * (x - w / 3) + (y - h / 2) * (y - h / 2) < 400)
                t = 78.0f + noise;
            if (x > w * 2 / 3 && y > h / 4 && y < h / 2)
                t = 20.0f + noise;
            if (kind == QLatin1String("noise"))
                t = 20.0f + 20.0f * float(nextRandom(seed) % 10000) / 10000.0f;
            else if (kind == QLatin1String("narrow"))
                t = 30.0f + 1.2f * float(x + y) / float(w + h) + 0.05f * noise;
            else if (kind == QLatin1String("wide"))
                t = -20.0f + 120.0f * float(x) / w + 5.0f * std::sin(y * 0.11f) + 0.3f * noise;
            else if (kind == QLatin1String("uniform"))
                t = 31.5f;
            else if (kind == QLatin1String("steps"))
                t = 20.0f + 5.0f * float((x / 40 + y / 50) % 4);
            else if (kind == QLatin1String("nanholes") && nextRandom(seed) % 50 == 0)
                t = std::nanf("");
            f.temps[i] = t;
            f.raw[i] = std::isnan(t) ? quint16(9000) : quint16(7000.0f + 60.0f * t + 40.0f * noise);
            if (kind == QLatin1String("extremes"))
                f.raw[i] = (x + y) % 2 ? quint16(65535 - (x % 9)) : quint16(y % 5);
        }
    }
    return f;
}

struct Case
{
    RenderParams params;
};

// The parameter sets of the six modes a user reaches, including equal and
// inverted limits and limits outside the frame's range.
QVector<RenderParams> paramSets(const Frame &f)
{
    float lo = 1e9f, hi = -1e9f;
    for (float t : f.temps) {
        if (t == t) {
            lo = std::min(lo, t);
            hi = std::max(hi, t);
        }
    }
    if (lo > hi)
        lo = hi = 0.0f;
    const float a = lo + (hi - lo) * 0.3f, b = lo + (hi - lo) * 0.7f;
    QVector<RenderParams> sets;
    auto add = [&](int mode, float seekMax, float seekMin, bool enUp, bool enDown, int palette) {
        RenderParams p;
        p.scaleMode = qint8(mode);
        p.seekMax = seekMax;
        p.seekMin = seekMin;
        p.enUp = enUp;
        p.enDown = enDown;
        p.colorIndex = quint8(palette);
        sets.append(p);
    };
    for (int palette : {0, 2, 4, 6, 9})
        add(0, hi, lo, false, false, palette);
    for (int palette : {1, 3, 5})
        add(1, hi, lo, false, false, palette);
    add(2, b, a, false, true, 2);
    add(2, b, a, false, false, 6);
    add(3, b, a, true, false, 2);
    add(3, b, lo - 5.0f, true, false, 4);
    add(4, b, a, false, false, 2);
    add(4, a, a, false, false, 2);
    add(4, a, b, false, false, 5);      // inverted limits
    add(5, b, a, true, true, 2);
    add(5, a, a, true, true, 2);
    add(5, hi + 10.0f, lo - 10.0f, true, true, 6);
    add(5, b, a, false, false, 1);
    add(7, b, a, false, false, 2);      // a mode no menu sends
    return sets;
}

// The reference's work that does not depend on the parameters (the frame's
// statistics, detail layer and equalisation), done once per frame.
struct ReferenceFrame
{
    FrameStats stats;
    referencerender::PreparedFrame prepared;
};

ReferenceFrame prepareReference(const Frame &f)
{
    ReferenceFrame r;
    r.stats = referencerender::scanFrameStatistics(f.temps.constData(), f.raw.constData(), f.w, f.h);
    r.prepared = f.w == 256 ? referencerender::prepareFrame256x192(f.raw.constData(), r.stats)
                            : referencerender::prepareFrame320x240(f.raw.constData(), r.stats);
    return r;
}

QImage referenceImage(const Frame &f, const ReferenceFrame &r, const RenderParams &p)
{
    QImage image(f.w, f.h, QImage::Format_RGB888);
    image.fill(QColor(1, 2, 3));
    if (f.w == 256)
        referencerender::colorizeFrame256x192(f.raw.constData(), r.stats, p, r.prepared, &image);
    else
        referencerender::colorizeFrame320x240(f.raw.constData(), r.stats, p, r.prepared, &image);
    return image;
}

QImage referenceImage(const Frame &f, const RenderParams &p)
{
    return referenceImage(f, prepareReference(f), p);
}

// The first differing pixel as text, or empty when the pictures are equal.
QString firstDifference(const QImage &got, const QImage &want)
{
    if (got.size() != want.size() || got.format() != want.format())
        return QStringLiteral("size or format differs");
    for (int y = 0; y < want.height(); ++y) {
        const uchar *a = got.constScanLine(y);
        const uchar *b = want.constScanLine(y);
        if (std::memcmp(a, b, size_t(want.width()) * 3) == 0)
            continue;
        for (int x = 0; x < want.width(); ++x) {
            if (std::memcmp(a + 3 * x, b + 3 * x, 3) != 0)
                return QStringLiteral("pixel (%1, %2): %3 %4 %5, want %6 %7 %8")
                    .arg(x).arg(y).arg(a[3 * x]).arg(a[3 * x + 1]).arg(a[3 * x + 2])
                    .arg(b[3 * x]).arg(b[3 * x + 1]).arg(b[3 * x + 2]);
        }
    }
    return QString();
}

} // namespace

class TstRenderIdentity : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void sameAsReference_data();
    void sameAsReference();
    void workerSameAsReferenceThroughChanges_data();
    void workerSameAsReferenceThroughChanges();
    void stagesSameAsReference_data();
    void stagesSameAsReference();
    void sameAsReferenceWithoutAvx512_data() { sameAsReference_data(); }
    void sameAsReferenceWithoutAvx512();
    void stagesSameAsReferenceWithoutAvx512_data() { stagesSameAsReference_data(); }
    void stagesSameAsReferenceWithoutAvx512();
};

namespace {
// Keeps the AVX-512 variants off for its lifetime, so the AVX2 and SSE2
// ones are checked on a processor that has AVX-512 too.
struct WithoutAvx512
{
    WithoutAvx512() { rawproc::simd::setCeiling(rawproc::simd::Set::Avx2); }
    ~WithoutAvx512() { rawproc::simd::setCeiling(rawproc::simd::Set::Avx512Vbmi); }
};
} // namespace

void TstRenderIdentity::initTestCase()
{
#ifdef __GLIBC__
    // The reference allocates its working buffers afresh on every call, as
    // it always did. Keeping freed memory in the process (instead of handing
    // it back and faulting in fresh zeroed pages on the next call) spares
    // the kernel most of this test's work.
    mallopt(M_MMAP_THRESHOLD, 32 * 1024 * 1024);
    mallopt(M_TRIM_THRESHOLD, 512 * 1024 * 1024);
#endif
}

void TstRenderIdentity::sameAsReferenceWithoutAvx512()
{
    const WithoutAvx512 off;
    sameAsReference();
}

void TstRenderIdentity::stagesSameAsReferenceWithoutAvx512()
{
    const WithoutAvx512 off;
    stagesSameAsReference();
}

void TstRenderIdentity::sameAsReference_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<QString>("kind");
    for (int w : {256, 320}) {
        for (const char *kind : {"scene", "noise", "narrow", "wide", "uniform", "steps", "nanholes", "extremes"})
            QTest::newRow(qPrintable(QStringLiteral("%1 %2").arg(w).arg(QLatin1String(kind))))
                << w << QString::fromLatin1(kind);
    }
}

// One renderer renders every parameter set of several frames in turn, so a
// cache that outlives what it depends on shows as a wrong picture.
void TstRenderIdentity::sameAsReference()
{
    QFETCH(int, width);
    QFETCH(QString, kind);
    const int height = width == 256 ? 192 : 240;
    RawFrameRenderer renderer;
    for (quint32 seed : {7u, 99u}) {
        const Frame f = makeFrame(width, height, kind, seed);
        renderer.frameChanged();
        const FrameStats stats = RawFrameRenderer::scanFrameStatistics(f.temps.constData(), f.raw.constData(),
                                                                       width, height);
        const ReferenceFrame reference = prepareReference(f);
        QCOMPARE(std::memcmp(&stats, &reference.stats, sizeof stats), 0);
        for (const RenderParams &p : paramSets(f)) {
            QImage image(width, height, QImage::Format_RGB888);
            image.fill(QColor(1, 2, 3));
            renderer.render(f.raw.constData(), stats, p, &image);
            const QString diff = firstDifference(image, referenceImage(f, reference, p));
            QVERIFY2(diff.isEmpty(), qPrintable(QStringLiteral("seed %1 mode %2 palette %3: %4")
                                                    .arg(seed).arg(p.scaleMode).arg(p.colorIndex).arg(diff)));
        }
    }
}

void TstRenderIdentity::workerSameAsReferenceThroughChanges_data()
{
    QTest::addColumn<int>("devType");
    QTest::newRow("type 3, 320 x 240") << 3;
    QTest::newRow("type 4, 256 x 192") << 4;
    QTest::newRow("type 8, 256 x 192") << 8;
}

// The worker renders only on change and keeps what depends on the raw frame:
// after each change its picture must still be today's picture of the frames
// it holds then.
void TstRenderIdentity::workerSameAsReferenceThroughChanges()
{
    QFETCH(int, devType);
    const int w = devType == 3 ? 320 : 256, h = devType == 3 ? 240 : 192;
    ImageAnalysisThreadTavelo worker;
    worker.setDevType(devType);
    Frame f = makeFrame(w, h, QStringLiteral("scene"), 3);
    QVERIFY(worker.setFrames(w, h, f.temps, f.raw));

    auto check = [&](const char *step) {
        RenderParams p = worker.renderParams();
        if (devType == 8 && p.scaleMode == 0)
            p.scaleMode = 1;
        const AnalysisWorkerBase::FrameSnapshot frames = worker.snapshot();
        Frame now;
        now.w = w;
        now.h = h;
        now.temps = frames.temperatures;
        now.raw = frames.raw;
        const QString diff = firstDifference(worker.renderImage(), referenceImage(now, p));
        QVERIFY2(diff.isEmpty(), qPrintable(QStringLiteral("%1: %2").arg(QLatin1String(step), diff)));
    };

    check("opened");
    worker.updateColorIndex(4);
    check("palette");
    worker.updateEmissivity(0.8f);
    check("emissivity");
    worker.changeSeekMaxMin(1, 60.0f, 30.0f, false, false);
    check("proportional");
    worker.changeSeekMaxMin(4, 60.0f, 30.0f, false, false);
    check("interval");
    worker.updateEmissivity(0.5f);
    check("emissivity again");
    worker.changeSeekMaxMin(0, 60.0f, 30.0f, false, false);
    check("automatic");
    f = makeFrame(w, h, QStringLiteral("narrow"), 5);
    QVERIFY(worker.setFrames(w, h, f.temps, f.raw));
    check("another frame of the same size");
    worker.updateEmissivity(0.95f);
    check("emissivity on the new frame");
}

// Raw frames for the stages on their own: a smooth field with sharp
// objects and noise of the given amplitude over [base, base + spread], or
// plateaus (many equal values, medians and sums hitting exact halves).
QVector<quint16> stageFrame(int w, int h, int base, int spread, int noise, bool plateaus, quint32 seed)
{
    QVector<quint16> raw(w * h);
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            double v = plateaus ? double(((x / 7 + y / 5) % 4) * spread / 3)
                                : spread * (0.5 + 0.3 * std::sin(x * 0.05) * std::cos(y * 0.07));
            if (!plateaus && (x - w / 2) * (x - w / 2) + (y - h / 3) * (y - h / 3) < 300)
                v = spread;
            if (noise > 0)
                v += double(int(nextRandom(seed) % quint32(2 * noise + 1)) - noise);
            raw[y * w + x] = quint16(std::clamp(base + int(std::lround(v)), 0, 65535));
        }
    }
    return raw;
}

void TstRenderIdentity::stagesSameAsReference_data()
{
    QTest::addColumn<int>("base");
    QTest::addColumn<int>("spread");
    QTest::addColumn<int>("noise");
    QTest::addColumn<bool>("plateaus");
    QTest::newRow("mug-like scene") << 7000 << 3600 << 40 << false;
    QTest::newRow("wide scene") << 7000 << 7000 << 40 << false;
    QTest::newRow("narrow range") << 9000 << 12 << 2 << false;
    QTest::newRow("one-step range") << 9000 << 1 << 1 << false;
    QTest::newRow("wide noisy range") << 1000 << 60000 << 3000 << false;
    QTest::newRow("plateaus") << 8000 << 900 << 0 << true;
    QTest::newRow("plateaus with noise") << 8000 << 300 << 1 << true;
    QTest::newRow("pure noise") << 20000 << 0 << 2000 << false;
}

// The reference's results by case, as digests of their bytes: the runs with
// and without AVX-512 are compared with the same reference, worked out once.
QHash<QString, QByteArray> &referenceDigests()
{
    static QHash<QString, QByteArray> digests;
    return digests;
}

template <typename Container>
QByteArray digestOf(const Container &values)
{
    return QCryptographicHash::hash(
        QByteArray::fromRawData(reinterpret_cast<const char *>(values.data()),
                                int(values.size() * sizeof(values[0]))),
        QCryptographicHash::Sha1);
}

// The digest of the reference's result for this case; reference() computes
// the result the first time the case is met.
template <typename Reference>
QByteArray referenceDigest(const QString &step, Reference reference)
{
    const QString key = QLatin1String(QTest::currentDataTag()) + QLatin1Char('|') + step;
    auto it = referenceDigests().constFind(key);
    if (it == referenceDigests().constEnd())
        it = referenceDigests().insert(key, digestOf(reference()));
    return *it;
}

// The stages a new frame goes through, each against its former self,
// bit for bit: the 320 x 240 detail layer over several raw ranges (inside,
// clipping, flat), the equalisation of whole and fractional values with and
// without NaN, and the 256 x 192 detail enhancement of whole and
// fractional frames.
void TstRenderIdentity::stagesSameAsReference()
{
    QFETCH(int, base);
    QFETCH(int, spread);
    QFETCH(int, noise);
    QFETCH(bool, plateaus);
    for (quint32 seed : {1u, 2u, 3u}) {
        const QVector<quint16> raw320 = stageFrame(320, 240, base, spread, noise, plateaus, seed);
        const auto [lo, hi] = std::minmax_element(raw320.begin(), raw320.end());
        const int low = *lo, high = *hi;
        const int ranges[][2] = {{low, high}, {low + (high - low) / 4, high - (high - low) / 4},
                                 {low, low + 1}, {high, high}, {low + 3, low}};
        for (const auto &range : ranges) {
            QVector<quint8> got(320 * 240, 7);
            RawFrameRenderer::detailLayer320x240(raw320.constData(), range[0], range[1], got.data());
            const QString step = QStringLiteral("detail layer, seed %1, range %2..%3")
                                     .arg(seed).arg(range[0]).arg(range[1]);
            QVERIFY2(digestOf(got) == referenceDigest(step, [&] {
                         QVector<quint8> want(320 * 240, 9);
                         referencerender::detailLayer320x240(raw320.constData(), range[0], range[1], want.data());
                         return want;
                     }),
                     qPrintable(step));
        }

        const QVector<quint16> raw256 = stageFrame(256, 192, base, spread, noise, plateaus, seed);
        const int n = 256 * 192;
        std::vector<double> whole(raw256.begin(), raw256.end());
        std::vector<double> fractional(n);
        for (int i = 0; i < n; ++i)
            fractional[i] = whole[i] + double(nextRandom(seed) % 1000) / 997.0 - 0.5;
        {
            // straight from the raw values
            std::vector<double> got(n, 3.0);
            enhanceRawFrame(raw256.constData(), 256, 192, 0.8, got.data());
            const QString step = QStringLiteral("enhancement of raw values, seed %1").arg(seed);
            QVERIFY2(digestOf(got) == referenceDigest(step, [&] {
                         std::vector<double> want(whole);
                         referencerender::tf256_192(want.data(), want.data(), 0.8, want.data());
                         return want;
                     }),
                     qPrintable(step));
        }
        for (const std::vector<double> *frame : {&whole, &fractional}) {
            const QString kind = frame == &whole ? QStringLiteral("whole") : QStringLiteral("fractional");
            std::vector<double> got(*frame);
            TF256_192(got.data(), got.data(), 0.8, got.data());
            const QString step = QStringLiteral("enhancement, seed %1, %2").arg(seed).arg(kind);
            QVERIFY2(digestOf(got) == referenceDigest(step, [&] {
                         std::vector<double> want(*frame);
                         referencerender::tf256_192(want.data(), want.data(), 0.8, want.data());
                         return want;
                     }),
                     qPrintable(step));

            std::vector<double> holes(got);
            for (int i = int(seed); i < n; i += 97)
                holes[i] = std::nan("");
            for (const std::vector<double> *in : {&got, &holes}) {
                for (double clip : {5.0, 12.5, 20.0}) {
                    std::vector<double> e(n, 1.0);
                    RawFrameRenderer::equalize(in->data(), e.data(), n, clip);
                    const QString step = QStringLiteral("equalisation, seed %1, clip %2, %3%4")
                                             .arg(seed).arg(clip).arg(kind)
                                             .arg(in == &holes ? QStringLiteral(" with NaN") : QString());
                    QVERIFY2(digestOf(e) == referenceDigest(step, [&] {
                                 std::vector<double> f(n, 2.0);
                                 referencerender::equalize(in->data(), f.data(), n, clip);
                                 return f;
                             }),
                             qPrintable(step));
                }
            }
        }
        // small whole-number ranges: many levels fall on whole numbers
        for (int span : {3, 7, 30, 59, 63, 90, 127, 1023, 2550}) {
            std::vector<double> steps(n);
            std::vector<float> stepsFloat(n);
            for (int i = 0; i < n; ++i)
                stepsFloat[i] = float(steps[i] = double(base + int(nextRandom(seed) % quint32(span + 1))));
            std::vector<double> e(n, 1.0);
            RawFrameRenderer::equalize(steps.data(), e.data(), n, 5.0);
            const QString step = QStringLiteral("equalisation of whole numbers, seed %1, span %2").arg(seed).arg(span);
            QVERIFY2(digestOf(e) == referenceDigest(step, [&] {
                         std::vector<double> f(n, 2.0);
                         referencerender::equalize(steps.data(), f.data(), n, 5.0);
                         return f;
                     }),
                     qPrintable(step));
            std::vector<float> ef(n, 1.0f);
            RawFrameRenderer::equalize(stepsFloat.data(), ef.data(), n, 5.0);
            const QString floatStep = QStringLiteral("float ") + step;
            QVERIFY2(digestOf(ef) == referenceDigest(floatStep, [&] {
                         std::vector<float> ff(n, 2.0f);
                         referencerender::equalize(stepsFloat.data(), ff.data(), n, 5.0);
                         return ff;
                     }),
                     qPrintable(floatStep));
        }
        std::vector<float> floats(raw320.begin(), raw320.end());
        for (double clip : {5.0, 30.0}) {
            std::vector<float> e(floats.size(), 1.0f);
            RawFrameRenderer::equalize(floats.data(), e.data(), int(floats.size()), clip);
            const QString step = QStringLiteral("float equalisation, seed %1, clip %2").arg(seed).arg(clip);
            QVERIFY2(digestOf(e) == referenceDigest(step, [&] {
                         std::vector<float> f(floats.size(), 2.0f);
                         referencerender::equalize(floats.data(), f.data(), int(floats.size()), clip);
                         return f;
                     }),
                     qPrintable(step));
        }
    }
}

QTEST_GUILESS_MAIN(TstRenderIdentity)
#include "tst_renderidentity.moc"
