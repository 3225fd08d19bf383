// The renderer under every ceiling of the kernels' dispatcher (plain, 128,
// 256 and 512 bits, as far as this processor goes) on the same frames: the
// same pictures, statistics, equalised levels and detail layers as under
// the plain ceiling.

#include "rawframerenderer.h"

#include <kernels/simd.h>

#include <QtTest>

#include <cmath>
#include <cstring>
#include <functional>
#include <limits>
#include <vector>

using rawproc::simd::Set;

namespace {

// The caller keeps the state in seed, so the same start value gives the same sequence, and
// unsigned overflow wraps modulo 2^32 by definition.
quint32 nextRandom(quint32 &seed)
{
    seed = seed * 1664525u + 1013904223u;
    // The lowest bits of such a generator repeat quickly (bit 0 just alternates), so they are
    // dropped; 24 bits remain.
    return seed >> 8;
}

// Both vectors hold w * h values row by row, so one index addresses the same pixel in each.
struct Frame
{
    int w = 0, h = 0;
    std::vector<quint16> raw;
    std::vector<float> temps;
};

// A warm spot on a background with noise; narrow: a few raw steps; wide:
// most of the raw range; nanholes: NaN temperatures here and there.
Frame makeFrame(int w, int h, const QString &kind)
{
    Frame f;
    f.w = w;
    f.h = h;
    f.raw.resize(size_t(w) * h);
    f.temps.resize(size_t(w) * h);
    quint32 seed = 21;
    // Any other kind, "scene" included, gets 3000. With noise of at most 24, wide peaks at 7000 +
    // 50000 + 24 = 57024, still inside 16 bits.
    const int span = kind == "narrow" ? 40 : kind == "wide" ? 50000 : 3000;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            // The spot is centred at 60 % of the width and 40 % of the height, and its height
            // falls to 1/e at 50 pixels.
            const double d = std::hypot(x - w * 0.6, y - h * 0.4);
            const int v = 7000 + int(span * std::exp(-d * d / 2500.0)) + int(nextRandom(seed) % 25);
            const size_t i = size_t(y) * w + x;
            f.raw[i] = quint16(std::min(v, 65535));
            f.temps[i] = float(20.0 + (v - 7000) * 0.01);
            // The second draw happens only for nanholes, so its noise differs from that of scene.
            // The raw value stays valid under a NaN temperature.
            if (kind == "nanholes" && nextRandom(seed) % 50 == 0)
                f.temps[i] = std::numeric_limits<float>::quiet_NaN();
        }
    return f;
}

// Everything the renderer makes of one frame: statistics, the pictures of
// every mode (new frame, then a palette change), the 384 x 288 path where
// the frame is that size, equalised levels and the detail layer.
QByteArray everything(const Frame &f)
{
    QByteArray all;
    const FrameStats stats = RawFrameRenderer::scanFrameStatistics(f.temps.data(), f.raw.data(), f.w, f.h);
    // Fields are appended one by one, so no padding bytes of the struct enter the comparison.
    // Floats are compared by their bits: equal NaN patterns match, while 0.0 and -0.0 differ.
    all.append(reinterpret_cast<const char *>(&stats.minTemp), sizeof(float));
    all.append(reinterpret_cast<const char *>(&stats.maxTemp), sizeof(float));
    for (quint16 v : {stats.maxRow, stats.maxCol, stats.minRow, stats.minCol, stats.rawLow, stats.rawHigh})
        all.append(reinterpret_cast<const char *>(&v), sizeof v);
    // One renderer serves all modes, but each call starts with a new one, so nothing it caches
    // passes from one ceiling to the next.
    RawFrameRenderer renderer;
    for (int mode = 0; mode <= 5; ++mode) {
        for (quint8 palette : {quint8(2), quint8(0)}) {
            RenderParams p;
            p.scaleMode = qint8(mode);
            p.colorIndex = palette;
            // A narrow frame spans at most 0.64 in temperature (raw 7000 to 7064), so limits moved
            // inwards by 3 and 2 can cross, with seekMax below seekMin.
            p.seekMax = stats.maxTemp - 3.0f;
            p.seekMin = stats.minTemp + 2.0f;
            // QImage leaves its pixels uninitialised, so equal results depend on the renderer
            // writing every one of them.
            QImage image(f.w, f.h, QImage::Format_RGB888);
            if (f.w == 384)
                renderer.render384x288(f.raw.data(), stats, p, &image);
            else
                renderer.render(f.raw.data(), stats, p, &image);
            // Only the w * 3 pixel bytes of a row are taken, since QImage may pad rows to a
            // multiple of four bytes.
            for (int y = 0; y < image.height(); ++y)
                all.append(reinterpret_cast<const char *>(image.constScanLine(y)), f.w * 3);
        }
        renderer.frameChanged();
    }
    std::vector<double> in(f.raw.begin(), f.raw.end()), out(in.size());
    RawFrameRenderer::equalize(in.data(), out.data(), int(in.size()), 12.0);
    all.append(reinterpret_cast<const char *>(out.data()), int(out.size() * sizeof(double)));
    // In nanholes frames this passes NaN values to the float overload.
    std::vector<float> inF(f.temps), outF(inF.size());
    RawFrameRenderer::equalize(inF.data(), outF.data(), int(inF.size()), 7.0);
    all.append(reinterpret_cast<const char *>(outF.data()), int(outF.size() * sizeof(float)));
    if (f.w == 320 && f.h == 240) {
        std::vector<quint8> detail(size_t(f.w) * f.h);
        RawFrameRenderer::detailLayer320x240(f.raw.data(), stats.rawLow, stats.rawHigh, detail.data());
        all.append(reinterpret_cast<const char *>(detail.data()), int(detail.size()));
    }
    return all;
}

} // namespace

class TstRenderVariants : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test calls this after each data row, even when a failed check has returned early, so a
    // lowered ceiling doesn't outlast its row.
    void cleanup() { rawproc::simd::setCeiling(Set::Avx512Vbmi); }
    void sameUnderEveryCeiling_data();
    void sameUnderEveryCeiling();
};

void TstRenderVariants::sameUnderEveryCeiling_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    QTest::addColumn<QString>("kind");
    for (const QSize size : {QSize(256, 192), QSize(320, 240), QSize(384, 288)})
        for (const char *kind : {"scene", "narrow", "wide", "nanholes"})
            QTest::newRow(qPrintable(QStringLiteral("%1x%2 %3").arg(size.width()).arg(size.height()).arg(kind)))
                << size.width() << size.height() << QString::fromLatin1(kind);
}

void TstRenderVariants::sameUnderEveryCeiling()
{
    QFETCH(int, width);
    QFETCH(int, height);
    QFETCH(QString, kind);
    const Frame f = makeFrame(width, height, kind);
    rawproc::simd::setCeiling(Set::Plain);
    const QByteArray plain = everything(f);
    int ran = 0;
    for (Set set : {Set::Sse2, Set::Avx2, Set::Avx512, Set::Avx512Vbmi}) {
        // This comparison needs the values of Set to ascend with the width of the instructions.
        if (int(set) > int(rawproc::simd::supported()))
            continue;
        ++ran;
        rawproc::simd::setCeiling(set);
        const QByteArray got = everything(f);
        QVERIFY2(got.size() == plain.size(), rawproc::simd::name(set));
        if (got != plain) {
            // The sizes are equal and the contents differ, so the loop stops before the end.
            int at = 0;
            while (got[at] == plain[at])
                ++at;
            QFAIL(qPrintable(QStringLiteral("%1: first difference at byte %2 of %3")
                                 .arg(QLatin1String(rawproc::simd::name(set)))
                                 .arg(at)
                                 .arg(plain.size())));
        }
    }
    // Without this, a processor with no further set would report a pass though nothing was
    // compared.
    if (ran == 0)
        QSKIP("only the plain ceiling here");
}

QTEST_GUILESS_MAIN(TstRenderVariants)
#include "tst_rendervariants.moc"
