// Every vector variant of the rawproc kernels (kernels/) against the same
// kernel's plain variant on the same input, the two alternating round by
// round in one process (pairedrounds.h), and against the next narrower
// variant. A variant is worth keeping where ratio (measured / the other,
// the median over the rounds) stays clearly below 1 over the seven
// repetitions:
//   taskset -c 3 bench/bench_kernels --benchmark_repetitions=7 \
//       --benchmark_report_aggregates_only=true
// The arguments are sets (rawproc::simd::Set); a set the processor lacks
// is skipped.

#include "pairedrounds.h"

#include "rawproc.h"

#include <kernels/byteorder.h>
#include <kernels/detaillayer.h>
#include <kernels/medianrows.h>
#include <kernels/minmax.h>
#include <kernels/renderscan.h>
#include <kernels/simd.h>

#include "kernelscene.h"

#include <benchmark/benchmark.h>

#include <QtEndian>

#include <cmath>
#include <cstring>
#include <cstdint>
#include <vector>

using rawproc::simd::Set;

namespace {

using kernelscene::H;
using kernelscene::sceneTemperatures;
using kernelscene::W;

// The same scene as the 8-bit level image the detail layer takes medians of.
const std::vector<quint8> &sceneLevels()
{
    static const std::vector<quint8> a = [] {
        const std::vector<float> &t = sceneTemperatures();
        std::vector<quint8> v(t.size());
        for (size_t i = 0; i < t.size(); ++i)
            v[i] = quint8(std::lround((t[i] - 22.0f) * 255.0f / 46.0f));
        return v;
    }();
    return a;
}

bool skipUnless(benchmark::State &state, bool present, Set set)
{
    if (present)
        return false;
    state.SkipWithError((std::string("no ") + rawproc::simd::name(set) + " variant here").c_str());
    return true;
}

void label(benchmark::State &state, Set set, Set against = Set::Plain)
{
    state.SetLabel(std::string(rawproc::simd::name(set)) + " against " + rawproc::simd::name(against));
}

void BM_FrameMinMax(benchmark::State &state)
{
    const Set set = Set(state.range(0)), against = Set(state.range(1));
    const auto measured = rawproc::kernels::frameMinMaxVariant(set);
    const auto plain = rawproc::kernels::frameMinMaxVariant(against);
    if (skipUnless(state, measured != nullptr, set))
        return;
    const std::vector<float> &t = sceneTemperatures();
    float sink = 0;
    auto call = [&](rawproc::kernels::FrameMinMaxFn fn) {
        float hi = -INFINITY, lo = INFINITY;
        fn(t.data(), int(t.size()), &hi, &lo);
        sink += hi - lo;
    };
    PairedRounds::run(state, 50, [&] { call(measured); }, [&] { call(plain); });
    benchmark::DoNotOptimize(sink);
    label(state, set, against);
}

// The first place of the frame's maximum (the scene's warm spot, about
// the middle of the frame).
void BM_FirstEqual(benchmark::State &state)
{
    const Set set = Set(state.range(0)), against = Set(state.range(1));
    const auto measured = rawproc::kernels::firstEqualVariant(set);
    const auto plain = rawproc::kernels::firstEqualVariant(against);
    if (skipUnless(state, measured != nullptr, set))
        return;
    const std::vector<float> &t = sceneTemperatures();
    float hi = -INFINITY, lo = INFINITY;
    rawproc::kernels::frameMinMaxVariant(Set::Plain)(t.data(), int(t.size()), &hi, &lo);
    int sink = 0;
    PairedRounds::run(
        state, 50, [&] { sink += measured(t.data(), int(t.size()), hi); },
        [&] { sink += plain(t.data(), int(t.size()), hi); });
    benchmark::DoNotOptimize(sink);
    label(state, set, against);
}

// The statistics' walk over a frame whose extremes are known, so that no
// block holds a new one: every block of the frame is compared.
void BM_QuietBlocks(benchmark::State &state)
{
    const Set set = Set(state.range(0)), against = Set(state.range(1));
    const auto measured = rawproc::kernels::quietBlocksVariant(set);
    const auto other = rawproc::kernels::quietBlocksVariant(against);
    if (skipUnless(state, measured != nullptr && other != nullptr, set))
        return;
    const std::vector<float> &t = sceneTemperatures();
    float hi = -INFINITY, lo = INFINITY;
    rawproc::kernels::frameMinMaxVariant(Set::Plain)(t.data(), int(t.size()), &hi, &lo);
    int sink = 0;
    PairedRounds::run(
        state, 50, [&] { sink += measured(t.data(), 0, int(t.size()), hi, lo); },
        [&] { sink += other(t.data(), 0, int(t.size()), hi, lo); });
    benchmark::DoNotOptimize(sink);
    label(state, set, against);
}

// A frame of 8-byte big-endian records (temperature word, ..., raw value
// in the last two bytes), as the radiometric pictures store it.
const std::vector<uchar> &sceneRecords()
{
    static const std::vector<uchar> r = [] {
        const std::vector<float> &t = sceneTemperatures();
        std::vector<uchar> bytes(t.size() * 8);
        for (size_t i = 0; i < t.size(); ++i) {
            quint32 v;
            std::memcpy(&v, &t[i], 4);
            qToBigEndian<quint32>(v, bytes.data() + i * 8);
            qToBigEndian<quint16>(quint16(7000 + i % 3000), bytes.data() + i * 8 + 6);
        }
        return bytes;
    }();
    return r;
}

// One frame's temperatures out of the records with their extremes (stride
// 8, big-endian: range(2) 1) or out of packed words (stride 4: range(2) 0).
void BM_WordsToFloats(benchmark::State &state)
{
    const Set set = Set(state.range(0)), against = Set(state.range(1));
    const int stride = state.range(2) ? 8 : 4;
    const auto measured = rawproc::kernels::wordsToFloatsVariant(set);
    const auto plain = rawproc::kernels::wordsToFloatsVariant(against);
    if (skipUnless(state, measured != nullptr, set))
        return;
    const std::vector<uchar> &in = sceneRecords();
    const int n = W * H;
    std::vector<float> out(static_cast<size_t>(n));
    float sink = 0;
    auto call = [&](rawproc::kernels::WordsToFloatsFn fn) {
        float hi = -INFINITY, lo = INFINITY;
        fn(in.data(), n, stride, true, out.data(), &hi, &lo);
        sink += hi - lo;
    };
    PairedRounds::run(state, 50, [&] { call(measured); }, [&] { call(plain); });
    benchmark::DoNotOptimize(sink);
    state.SetLabel(std::string(rawproc::simd::name(set)) + " against " + rawproc::simd::name(against) + ", stride "
                   + std::to_string(stride));
}

// One frame's raw values out of the records.
void BM_BigEndianHalfwords(benchmark::State &state)
{
    const Set set = Set(state.range(0)), against = Set(state.range(1));
    const auto measured = rawproc::kernels::bigEndianHalfwordsVariant(set);
    const auto plain = rawproc::kernels::bigEndianHalfwordsVariant(against);
    if (skipUnless(state, measured != nullptr, set))
        return;
    const std::vector<uchar> &in = sceneRecords();
    std::vector<quint16> out(size_t(W) * H);
    PairedRounds::run(
        state, 50,
        [&] {
            measured(in.data() + 6, W * H, out.data());
            benchmark::DoNotOptimize(out.data());
        },
        [&] {
            plain(in.data() + 6, W * H, out.data());
            benchmark::DoNotOptimize(out.data());
        });
    label(state, set, against);
}

// One frame's median rows (116 row pairs).
void BM_MedianRows(benchmark::State &state)
{
    const Set set = Set(state.range(0)), against = Set(state.range(1));
    const auto measured = rawproc::kernels::medianRowPairVariant(set);
    const auto plain = rawproc::kernels::medianRowPairVariant(against);
    if (skipUnless(state, measured != nullptr, set))
        return;
    const std::vector<quint8> &a = sceneLevels();
    std::vector<quint8> scratch(size_t(rawproc::kernels::MedianPlanes) * rawproc::kernels::MedianPlaneStride + 64,
                                0);
    quint8 *s = scratch.data() + (-reinterpret_cast<quintptr>(scratch.data()) & 63);
    std::vector<quint16> out(size_t(W) * H);
    auto frame = [&](rawproc::kernels::MedianRowPairFn fn) {
        for (int y = 4; y <= 234; y += 2)
            fn(a.data(), y, s, &out[size_t(y) * W], &out[size_t(y + 1) * W]);
        benchmark::DoNotOptimize(out.data());
    };
    PairedRounds::run(state, 3, [&] { frame(measured); }, [&] { frame(plain); });
    label(state, set, against);
}

// One frame's detail layer (level image, median rows, kernel rows) with the
// ceiling at the set against the plain ceiling.
void BM_DetailLayer(benchmark::State &state)
{
    const Set set = Set(state.range(0)), against = Set(state.range(1));
    if (skipUnless(state, int(set) <= int(rawproc::simd::supported()), set))
        return;
    const std::vector<float> &t = sceneTemperatures();
    std::vector<quint16> raw(t.size());
    for (size_t i = 0; i < t.size(); ++i)
        raw[i] = quint16(7000 + std::lround((t[i] - 22.0f) * 60.0f));
    const int low = 7000, high = 7000 + 46 * 60;
    rawproc::kernels::DetailScratch work[2];
    std::vector<quint8> detail(t.size()), plainLevels(t.size());
    auto frame = [&](Set ceiling, rawproc::kernels::DetailScratch &w) {
        return [&, ceiling] {
            rawproc::simd::setCeiling(ceiling);
            rawproc::kernels::detailLayer320x240(raw.data(), low, high, detail.data(), w, plainLevels.data());
            benchmark::DoNotOptimize(detail.data());
        };
    };
    PairedRounds::run(state, 3, frame(set, work[0]), frame(against, work[1]));
    rawproc::simd::setCeiling(Set::Avx512Vbmi);
    label(state, set, against);
}

// The detail enhancement of a 256 x 192 raw frame (rawproc's filters) with
// the ceiling at the set against the one below.
void BM_EnhanceRaw(benchmark::State &state)
{
    const Set set = Set(state.range(0)), below = Set(state.range(0) - 1);
    if (skipUnless(state, int(set) <= int(rawproc::simd::supported()), set))
        return;
    constexpr int w = 256, h = 192;
    const std::vector<float> &t = sceneTemperatures();
    std::vector<uint16_t> raw(size_t(w) * h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            raw[size_t(y) * w + x] = uint16_t(7000 + std::lround((t[size_t(y) * W + x] - 22.0f) * 60.0f));
    std::vector<double> out(raw.size());
    auto side = [&](Set ceiling) {
        return [&, ceiling] {
            rawproc::simd::setCeiling(ceiling);
            enhanceRawFrame(raw.data(), w, h, 0.8, out.data());
            benchmark::DoNotOptimize(out.data());
        };
    };
    PairedRounds::run(state, 3, side(set), side(below));
    rawproc::simd::setCeiling(Set::Avx512Vbmi);
    state.SetLabel(std::string(rawproc::simd::name(set)) + " against " + rawproc::simd::name(below));
}

// The detail enhancement of a 256 x 192 frame of doubles that is its own
// guide: whole numbers (range(1) 1: the integer road) or temperatures (0:
// the general road), the ceiling at the set against the one below.
void BM_EnhanceFrame(benchmark::State &state)
{
    const Set set = Set(state.range(0)), below = Set(state.range(0) - 1);
    if (skipUnless(state, int(set) <= int(rawproc::simd::supported()), set))
        return;
    constexpr int w = 256, h = 192;
    const std::vector<float> &t = sceneTemperatures();
    std::vector<double> frame(size_t(w) * h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const double v = t[size_t(y) * W + x];
            frame[size_t(y) * w + x] = state.range(1) ? double(7000 + std::lround((v - 22.0) * 60.0)) : v;
        }
    std::vector<double> out(frame.size());
    auto side = [&](Set ceiling) {
        return [&, ceiling] {
            rawproc::simd::setCeiling(ceiling);
            TF256_192(frame.data(), frame.data(), 0.8, out.data());
            benchmark::DoNotOptimize(out.data());
        };
    };
    PairedRounds::run(state, 3, side(set), side(below));
    rawproc::simd::setCeiling(Set::Avx512Vbmi);
    state.SetLabel(std::string(rawproc::simd::name(set)) + " against " + rawproc::simd::name(below)
                   + (state.range(1) ? ", whole numbers" : ", temperatures"));
}

} // namespace

// (the argument pairs: the variant, the one it is measured against)
BENCHMARK(BM_FrameMinMax)->Args({int(Set::Sse2), int(Set::Plain)})->Iterations(200);
BENCHMARK(BM_FirstEqual)->Args({int(Set::Sse2), int(Set::Plain)})->Iterations(200);
BENCHMARK(BM_QuietBlocks)
    ->Args({int(Set::Sse2), int(Set::Plain)})->Args({int(Set::Avx2), int(Set::Plain)})
    ->Args({int(Set::Avx2), int(Set::Sse2)})->Iterations(200);
BENCHMARK(BM_WordsToFloats)
    ->Args({int(Set::Sse2), int(Set::Plain), 1})->Args({int(Set::Avx2), int(Set::Sse2), 1})
    ->Args({int(Set::Sse2), int(Set::Plain), 0})->Args({int(Set::Avx2), int(Set::Sse2), 0})->Iterations(200);
BENCHMARK(BM_BigEndianHalfwords)->Args({int(Set::Sse2), int(Set::Plain)})->Iterations(200);
BENCHMARK(BM_MedianRows)
    ->Args({int(Set::Sse2), int(Set::Plain)})->Args({int(Set::Avx2), int(Set::Plain)})
    ->Args({int(Set::Avx512), int(Set::Plain)})->Args({int(Set::Avx2), int(Set::Sse2)})
    ->Args({int(Set::Avx512), int(Set::Avx2)})->Iterations(100);
BENCHMARK(BM_DetailLayer)
    ->Args({int(Set::Sse2), int(Set::Plain)})->Args({int(Set::Avx2), int(Set::Plain)})
    ->Args({int(Set::Avx512), int(Set::Plain)})->Args({int(Set::Avx2), int(Set::Sse2)})
    ->Args({int(Set::Avx512), int(Set::Avx2)})->Iterations(100);

BENCHMARK(BM_EnhanceRaw)->Arg(int(Set::Sse2))->Arg(int(Set::Avx2))->Iterations(100);
BENCHMARK(BM_EnhanceFrame)->Args({int(Set::Sse2), 1})->Args({int(Set::Sse2), 0})->Iterations(30);

BENCHMARK_MAIN();
