// The format library's per-frame loops (byte order turned with the frame's
// extremes, the 16-bit raw values, a Lorvan frame's extremes and their
// positions) with rawproc's kernels installed (as the plug-ins install
// them) against the same work done plainly and tightly in eight lanes; and
// the whole open of a file of each family (read, parse, decode) with the
// kernels installed against the same open with none (the library's own
// plain loops). Paired rounds (bench/support/pairedrounds.h); read ratio =
// measured / baseline, the median over the rounds, over 7 repetitions.

#include "endianarray.h"
#include "fiskelfile.h"
#include "fiskelfilebuilder.h"
#include "lorvanfile.h"
#include "lorvanfilebuilder.h"
#include "obranofile.h"
#include "obranofilebuilder.h"

#include "pairedrounds.h"

#include <kernels/byteorder.h>
#include <kernels/minmax.h>

#include <benchmark/benchmark.h>

#include <QBuffer>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QTemporaryDir>
#include <QtEndian>

#include <cmath>
#include <cstring>
#include <limits>
#include <vector>

namespace {

// 320 x 240 makes 76,800 values, or 9,600 groups of eight, so plainConvert's tail loop has nothing
// left to do at this size.
constexpr int Frame = 320 * 240;
constexpr int CallsPerRound = 20;

// A scene: a warm spot on a slope, with noise, in records of stride bytes
// (the value in the first four bytes), big- or little-endian.
std::vector<uchar> records(int n, int stride, bool bigEndian)
{
    // Sixty-four zero bytes follow the last record, so a wide load that runs a little past it
    // still stays inside the buffer.
    std::vector<uchar> bytes(size_t(n) * stride + 64, 0);
    quint32 seed = 11;
    for (int i = 0; i < n; ++i) {
        // The unsigned product wraps modulo 2^32, and the seed is fixed, so each call builds the
        // same noise. The noise is taken from the top bits because the low bits of such a
        // generator repeat after short periods.
        seed = seed * 1664525u + 1013904223u;
        const int x = i % 320, y = i / 320;
        // The spot peaks at x = 160, y = 120, which is i = 38,560: 20 + 1.6 + 15 = 36.6, plus
        // noise of at most 0.255.
        const float t = 20.0f + float(x) * 0.01f + 15.0f * std::exp(-float((x - 160) * (x - 160) + (y - 120) * (y - 120)) / 900.0f)
                        + float(seed >> 24) * 0.001f;
        quint32 v;
        std::memcpy(&v, &t, 4);
        if (bigEndian)
            qToBigEndian<quint32>(v, bytes.data() + size_t(i) * stride);
        else
            qToLittleEndian<quint32>(v, bytes.data() + size_t(i) * stride);
        // The 16-bit value is big-endian whichever order the float has. It lies between 7000 and
        // 7000 + 4095 = 11095, so it fits. At stride 8 it takes bytes 6 and 7, where
        // BM_BigEndian16_Stride8 reads it.
        qToBigEndian<quint16>(quint16(7000 + (seed >> 20)), bytes.data() + size_t(i) * stride + stride - 2);
    }
    return bytes;
}

// The plain side: one value at a time, eight lanes of extremes.
template <bool BigEndian>
EndianArray::Extremes plainConvert(const uchar *in, int count, int stride, float *dst)
{
    EndianArray::Extremes e;
    e.known = true;
    // Each lane keeps its own running extremes, so a comparison depends on the value eight places
    // back and not on the one just before. That lets the compiler do the eight side by side. The
    // lanes start from what a fresh Extremes holds.
    float mx[8], mn[8];
    for (int k = 0; k < 8; ++k) {
        mx[k] = e.maxTemp;
        mn[k] = e.minTemp;
    }
    int i = 0;
    // Only full groups of eight run here. With count = 19 the groups start at 0 and 8, and the
    // tail loop takes 16 to 18.
    for (; i + 8 <= count; i += 8) {
#pragma GCC unroll 8
        for (int k = 0; k < 8; ++k) {
            // The index is widened before the multiplication, so the byte offset is not limited to
            // the range of int.
            const uchar *p = in + qptrdiff(i + k) * stride;
            // BigEndian is a template argument, so the choice is settled at compile time and costs
            // nothing per value.
            const quint32 v = BigEndian ? qFromBigEndian<quint32>(p) : qFromLittleEndian<quint32>(p);
            float t;
            std::memcpy(&t, &v, 4);
            dst[i + k] = t;
            // A NaN fails both comparisons: it is still stored in dst but changes neither extreme.
            mx[k] = t > mx[k] ? t : mx[k];
            mn[k] = t < mn[k] ? t : mn[k];
        }
    }
    for (int k = 0; k < 8; ++k) {
        e.maxTemp = mx[k] > e.maxTemp ? mx[k] : e.maxTemp;
        e.minTemp = mn[k] < e.minTemp ? mn[k] : e.minTemp;
    }
    for (; i < count; ++i) {
        const uchar *p = in + qptrdiff(i) * stride;
        const quint32 v = BigEndian ? qFromBigEndian<quint32>(p) : qFromLittleEndian<quint32>(p);
        float t;
        std::memcpy(&t, &v, 4);
        dst[i] = t;
        e.maxTemp = t > e.maxTemp ? t : e.maxTemp;
        e.minTemp = t < e.minTemp ? t : e.minTemp;
    }
    return e;
}

void BM_BigEndianExtremes_Stride8(benchmark::State &state)
{
    const std::vector<uchar> in = records(Frame, 8, true);
    std::vector<float> out(Frame);
    PairedRounds::run(
        state, CallsPerRound,
        [&] { benchmark::DoNotOptimize(EndianArray::fromBigEndian32WithExtremes(in.data(), Frame, 8, out.data())); },
        [&] { benchmark::DoNotOptimize(plainConvert<true>(in.data(), Frame, 8, out.data())); });
}

// On a little-endian machine the plain side needs no byte swap here, so comparing this with the
// big-endian run shows what the swap costs.
void BM_LittleEndianExtremes_Stride8(benchmark::State &state)
{
    const std::vector<uchar> in = records(Frame, 8, false);
    std::vector<float> out(Frame);
    PairedRounds::run(
        state, CallsPerRound,
        [&] { benchmark::DoNotOptimize(EndianArray::fromLittleEndian32WithExtremes(in.data(), Frame, 8, out.data())); },
        [&] { benchmark::DoNotOptimize(plainConvert<false>(in.data(), Frame, 8, out.data())); });
}

// At stride 4 the values lie back to back with no gap to step over, so a frame is 307,200 bytes of
// input instead of 614,400.
void BM_BigEndianExtremes_Stride4(benchmark::State &state)
{
    const std::vector<uchar> in = records(Frame, 4, true);
    std::vector<float> out(Frame);
    PairedRounds::run(
        state, CallsPerRound,
        [&] { benchmark::DoNotOptimize(EndianArray::fromBigEndian32WithExtremes(in.data(), Frame, 4, out.data())); },
        [&] { benchmark::DoNotOptimize(plainConvert<true>(in.data(), Frame, 4, out.data())); });
}

void BM_BigEndian32_Stride8(benchmark::State &state)
{
    const std::vector<uchar> in = records(Frame, 8, true);
    std::vector<quint32> out(Frame);
    PairedRounds::run(
        state, CallsPerRound,
        [&] {
            EndianArray::fromBigEndian32(in.data(), Frame, 8, out.data());
            // Nothing reads out afterwards, so the compiler is told that memory may be observed;
            // otherwise it could drop the stores being measured.
            benchmark::ClobberMemory();
        },
        [&] {
            for (int i = 0; i < Frame; ++i)
                out[size_t(i)] = qFromBigEndian<quint32>(in.data() + size_t(i) * 8);
            benchmark::ClobberMemory();
        });
}

void BM_BigEndian16_Stride8(benchmark::State &state)
{
    const std::vector<uchar> in = records(Frame, 8, true);
    std::vector<quint16> out(Frame);
    PairedRounds::run(
        state, CallsPerRound,
        [&] {
            // Record i has its halfword at byte 8 * i + 6. The last one ends exactly where the
            // last record does.
            EndianArray::fromBigEndian16(in.data() + 6, Frame, 8, out.data());
            benchmark::ClobberMemory();
        },
        [&] {
            for (int i = 0; i < Frame; ++i)
                out[size_t(i)] = qFromBigEndian<quint16>(in.data() + 6 + size_t(i) * 8);
            benchmark::ClobberMemory();
        });
}

// The Lorvan frame's extremes and where they are: the plain side scans in
// eight lanes and then looks the first pixel of each extreme up.
void BM_LorvanExtremes(benchmark::State &state)
{
    // The size comes from LorvanFile and not from Frame, so the plain side keeps a tail loop for a
    // count that is not a multiple of eight.
    const QSize ir = LorvanFile::irSize();
    const int n = ir.width() * ir.height();
    const std::vector<uchar> in = records(n, 4, false);
    LorvanFile file;
    file.temperatures.resize(n);
    std::memcpy(file.temperatures.data(), in.data(), size_t(n) * 4);
    // The pointer is taken after the resize and the copy. It stays valid only as long as
    // temperatures is not resized or detached during the rounds.
    const float *t = file.temperatures.constData();
    PairedRounds::run(
        state, CallsPerRound,
        [&] {
            file.computeExtremes();
            benchmark::DoNotOptimize(file.maxPos);
        },
        [&] {
            float mx[8], mn[8];
            for (int k = 0; k < 8; ++k) {
                // Starting from the infinities lets the first ordinary value replace either
                // extreme. If n were below eight, the lanes would stay infinite and the tail loop
                // would find both extremes alone.
                mx[k] = -std::numeric_limits<float>::infinity();
                mn[k] = std::numeric_limits<float>::infinity();
            }
            int i = 0;
            for (; i + 8 <= n; i += 8) {
#pragma GCC unroll 8
                for (int k = 0; k < 8; ++k) {
                    mx[k] = t[i + k] > mx[k] ? t[i + k] : mx[k];
                    mn[k] = t[i + k] < mn[k] ? t[i + k] : mn[k];
                }
            }
            float maxT = mx[0], minT = mn[0];
            for (int k = 1; k < 8; ++k) {
                maxT = mx[k] > maxT ? mx[k] : maxT;
                minT = mn[k] < minT ? mn[k] : minT;
            }
            for (; i < n; ++i) {
                maxT = t[i] > maxT ? t[i] : maxT;
                minT = t[i] < minT ? t[i] : minT;
            }
            // Exact equality works because maxT was copied out of t unchanged. The first match
            // wins: for 3, 9, 9, 1 at ends as 1 and low as 3. The bound on n stops the search if
            // nothing matches, as when all values are NaN.
            int at = 0;
            while (at < n && t[at] != maxT)
                ++at;
            int low = 0;
            while (low < n && t[low] != minT)
                ++low;
            benchmark::DoNotOptimize(at);
            benchmark::DoNotOptimize(low);
        });
}

// The table of function pointers that installKernels takes. main installs it for the loop
// benchmarks, and openWithAndWithout switches between it and a default-constructed one.
EndianArray::Kernels rawprocKernels()
{
    EndianArray::Kernels k;
    k.wordsToFloats = rawproc::kernels::wordsToFloats;
    k.bigEndianHalfwords = rawproc::kernels::bigEndianHalfwords;
    k.frameMinMax = rawproc::kernels::frameMinMax;
    k.firstEqual = rawproc::kernels::firstEqual;
    return k;
}

QByteArray picture(const char *format, int w, int h)
{
    QImage image(w, h, QImage::Format_RGB888);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            image.setPixel(x, y, qRgb((x * 255) / w, (y * 255) / h, ((x ^ y) & 0xFF)));
    QByteArray bytes;
    // The buffer writes into bytes, so bytes is declared first and outlives it.
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format, 95);
    return bytes;
}

QString writeFile(const QTemporaryDir &dir, const QString &name, const QByteArray &bytes)
{
    const QString path = dir.filePath(name);
    QFile f(path);
    f.open(QIODevice::WriteOnly);
    f.write(bytes);
    // The QFile closes as it goes out of scope, which flushes the data before a benchmark opens
    // the path. The file lasts only as long as the caller's QTemporaryDir.
    return path;
}

// One open of the file at path by read, with the kernels installed against
// with none; the installed kernels stay afterwards.
template <typename Read>
void openWithAndWithout(benchmark::State &state, Read read)
{
    const EndianArray::Kernels with = rawprocKernels(), without;
    PairedRounds::run(
        state, 10,
        [&] {
            // Both sides install their table on every call, so the cost of switching falls on each
            // alike.
            EndianArray::installKernels(with);
            read();
        },
        [&] {
            EndianArray::installKernels(without);
            read();
        });
    // The benchmarks registered after the opens install nothing themselves, so leaving the empty
    // table in place would have them measure the library's plain loops.
    EndianArray::installKernels(with);
}

// The file is built once before the rounds, so only reading is measured. Each call fills a new
// FiskelFile, so allocating and freeing its buffers counts as part of the open.
void BM_FiskelOpen(benchmark::State &state)
{
    QTemporaryDir dir;
    CameraFileBuilder::FileRecipe recipe = FiskelFileBuilder::samplePhoto(10);
    recipe.displayJpeg = picture("JPEG", 240, 320);
    recipe.visibleJpeg = picture("JPEG", 240, 320);
    const QString path = writeFile(dir, "fiskel.jpg", CameraFileBuilder::file(recipe));
    openWithAndWithout(state, [&] {
        FiskelFile file;
        // A failed read marks the run as an error, so the short time of an early return does not
        // pass for an open.
        if (!FiskelFile::read(path, &file))
            state.SkipWithError("read failed");
        benchmark::DoNotOptimize(file.temperatures.constData());
    });
}

// Both pictures are uncompressed BMPs of 640 x 480 x 3 = 921,600 pixel bytes each, so an open has
// over 1.8 MB of file to deal with.
void BM_ObranoOpen(benchmark::State &state)
{
    QTemporaryDir dir;
    ObranoFileBuilder::Recipe recipe = ObranoFileBuilder::sample();
    recipe.display = picture("BMP", 640, 480);
    recipe.visibleBmp = picture("BMP", 640, 480);
    const QString path = writeFile(dir, "obrano.bmp", ObranoFileBuilder::file(recipe));
    openWithAndWithout(state, [&] {
        ObranoFile file;
        if (!ObranoFile::read(path, &file))
            state.SkipWithError("read failed");
        benchmark::DoNotOptimize(file.temperatures.constData());
    });
}

void BM_LorvanOpen(benchmark::State &state)
{
    QTemporaryDir dir;
    LorvanFileBuilder::Recipe recipe = LorvanFileBuilder::sample();
    recipe.display = picture("JPEG", 240, 320);
    const QString path = writeFile(dir, "lorvan.jpg", LorvanFileBuilder::file(recipe));
    openWithAndWithout(state, [&] {
        LorvanFile file;
        if (!LorvanFile::read(path, &file))
            state.SkipWithError("read failed");
        benchmark::DoNotOptimize(file.temperatures.constData());
    });
}

} // namespace

// The iteration counts are fixed, so the library does not search for one and each repetition does
// the same amount of work.
BENCHMARK(BM_FiskelOpen)->Iterations(100)->Repetitions(7)->ReportAggregatesOnly(true);
BENCHMARK(BM_ObranoOpen)->Iterations(100)->Repetitions(7)->ReportAggregatesOnly(true);
BENCHMARK(BM_LorvanOpen)->Iterations(100)->Repetitions(7)->ReportAggregatesOnly(true);
BENCHMARK(BM_BigEndianExtremes_Stride8)->Iterations(200)->Repetitions(7)->ReportAggregatesOnly(true);
BENCHMARK(BM_LittleEndianExtremes_Stride8)->Iterations(200)->Repetitions(7)->ReportAggregatesOnly(true);
BENCHMARK(BM_BigEndianExtremes_Stride4)->Iterations(200)->Repetitions(7)->ReportAggregatesOnly(true);
BENCHMARK(BM_BigEndian32_Stride8)->Iterations(200)->Repetitions(7)->ReportAggregatesOnly(true);
BENCHMARK(BM_BigEndian16_Stride8)->Iterations(200)->Repetitions(7)->ReportAggregatesOnly(true);
BENCHMARK(BM_LorvanExtremes)->Iterations(200)->Repetitions(7)->ReportAggregatesOnly(true);

int main(int argc, char **argv)
{
    QGuiApplication app(argc, argv);
    // This has to come before the benchmarks run, because those on single loops rely on the
    // kernels already being installed.
    EndianArray::installKernels(rawprocKernels());
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
