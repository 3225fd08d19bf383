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

#include <kernels/detaillayer.h>
#include <kernels/medianrows.h>
#include <kernels/minmax.h>
#include <kernels/simd.h>

#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdint>
#include <vector>

using rawproc::simd::Set;

namespace {

constexpr int W = 320, H = 240;

quint32 nextRandom(quint32 &seed)
{
    seed = seed * 1664525u + 1013904223u;
    return seed >> 8;
}

// A warm object on a cooler background with sensor noise, in Celsius.
const std::vector<float> &sceneTemperatures()
{
    static const std::vector<float> t = [] {
        std::vector<float> v(size_t(W) * H);
        quint32 seed = 11;
        for (int y = 0; y < H; ++y)
            for (int x = 0; x < W; ++x) {
                const double d = std::hypot(x - 170.0, y - 110.0);
                v[size_t(y) * W + x] = float(22.0 + 45.0 * std::exp(-d * d / 3000.0)
                                             + double(nextRandom(seed) % 100) * 0.003);
            }
        return v;
    }();
    return t;
}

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

} // namespace

// (the argument pairs: the variant, the one it is measured against)
BENCHMARK(BM_FrameMinMax)->Args({int(Set::Sse2), int(Set::Plain)})->Iterations(200);
BENCHMARK(BM_MedianRows)
    ->Args({int(Set::Sse2), int(Set::Plain)})->Args({int(Set::Avx2), int(Set::Plain)})
    ->Args({int(Set::Avx512), int(Set::Plain)})->Args({int(Set::Avx2), int(Set::Sse2)})
    ->Args({int(Set::Avx512), int(Set::Avx2)})->Iterations(100);
BENCHMARK(BM_DetailLayer)
    ->Args({int(Set::Sse2), int(Set::Plain)})->Args({int(Set::Avx2), int(Set::Plain)})
    ->Args({int(Set::Avx512), int(Set::Plain)})->Args({int(Set::Avx2), int(Set::Sse2)})
    ->Args({int(Set::Avx512), int(Set::Avx2)})->Iterations(100);

BENCHMARK(BM_EnhanceRaw)->Arg(int(Set::Avx2))->Iterations(100);

BENCHMARK_MAIN();
