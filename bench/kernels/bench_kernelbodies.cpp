// The one-body kernels (kernels/*.simd.h) that replaced hand-written
// variants, against those hand-written variants (handwrittenkernels.cpp),
// the two alternating round by round in one process (pairedrounds.h).
// For each set the body is built for, the baseline is the hand-written
// variant the program ran on such a processor (the widest one there was),
// or (last argument 1) the body's variant of the set below, which a wider
// variant has to beat to be kept.
// ratio = body / hand-written, the median over the rounds; read the medians
// of seven repetitions:
//   taskset -c 3 bench/bench_kernelbodies --benchmark_repetitions=7
//       --benchmark_report_aggregates_only=true   (one line)
// A set the processor lacks, or one the body is not built for, is skipped.

#include "handwrittenkernels.h"
#include "pairedrounds.h"

#include <kernels/renderscan.h>
#include <kernels/simd.h>
#include <kernels/toolspan.h>

#include "kernelscene.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <string>
#include <vector>

using rawproc::simd::Set;

namespace {

using kernelscene::H;
using kernelscene::nextRandom;
using kernelscene::sceneTemperatures;
using kernelscene::W;

bool skipped(benchmark::State &state, bool present, Set set)
{
    if (present)
        return false;
    state.SkipWithError((std::string("no ") + rawproc::simd::name(set) + " variant here").c_str());
    return true;
}

std::string baselineName(Set set, bool againstBelow)
{
    if (againstBelow)
        return std::string("its ") + rawproc::simd::name(Set(int(set) - 1)) + " body";
    return std::string("hand-written ") + (set == Set::Plain ? "plain" : "sse2");
}

// A tool of range(1) columns by 240 rows over the scene, its records one
// after another as the statistics service writes them.
void BM_ToolRowSpan(benchmark::State &state)
{
    const Set set = Set(state.range(0));
    const int width = int(state.range(1));
    const bool againstBelow = state.range(2) != 0;
    const auto body = rawproc::kernels::toolRowSpanVariant(set);
    const auto baseline = againstBelow ? rawproc::kernels::toolRowSpanVariant(Set(int(set) - 1))
                          : set == Set::Plain ? handwritten::plain::toolRowSpan
                                              : handwritten::sse2::toolRowSpan;
    if (skipped(state, body != nullptr && baseline != nullptr, set))
        return;
    const std::vector<float> &t = sceneTemperatures();
    const int x0 = (W - width) / 2, x1 = x0 + width - 1;
    std::vector<quint32> records(size_t(3) * W * H);
    double sink = 0;
    auto frame = [&](rawproc::kernels::ToolRowSpanFn fn) {
        return [&, fn] {
            quint32 *out = records.data();
            float hi = -INFINITY, lo = INFINITY;
            double sum = 0;
            for (int y = 0; y < H; ++y)
                out += 3 * fn(t.data() + size_t(y) * W, x0, x1, y, out, &hi, &lo, &sum);
            benchmark::DoNotOptimize(records.data());
            sink += sum + hi - lo;
        };
    };
    PairedRounds::run(state, 5, frame(body), frame(baseline));
    benchmark::DoNotOptimize(sink);
    state.SetLabel(std::string(rawproc::simd::name(set)) + " body against " + baselineName(set, againstBelow) + ", "
                   + std::to_string(width) + " columns");
}

// One frame's bank indices from raw values (a band of 2761 slots over the
// scene, some values past either end).
void BM_CodeIndexRow(benchmark::State &state)
{
    const Set set = Set(state.range(0));
    const bool againstBelow = state.range(1) != 0;
    const auto body = rawproc::kernels::codeIndexRowVariant(set);
    const auto baseline = againstBelow ? rawproc::kernels::codeIndexRowVariant(Set(int(set) - 1))
                          : set == Set::Plain ? handwritten::plain::codeIndexRow
                                              : handwritten::sse2::codeIndexRow;
    if (skipped(state, body != nullptr && baseline != nullptr, set))
        return;
    const std::vector<float> &t = sceneTemperatures();
    std::vector<quint16> raw(t.size());
    std::vector<quint8> detail(t.size());
    quint32 seed = 3;
    for (size_t i = 0; i < t.size(); ++i) {
        raw[i] = quint16(6900 + std::lround((t[i] - 22.0f) * 64.0f));
        detail[i] = quint8(nextRandom(seed) % 24);
    }
    const int low = 7000, last = 2760;
    std::vector<quint16> codes(size_t(last) + 1);
    for (size_t i = 0; i < codes.size(); ++i)
        codes[i] = quint16(i * 256 / codes.size()) | (i % 97 == 0 ? 0x100 : 0);
    std::vector<quint16> index(t.size());
    auto frame = [&](rawproc::kernels::CodeIndexRowFn fn) {
        return [&, fn] {
            for (int y = 0; y < H; ++y)
                fn(raw.data() + y * W, detail.data() + y * W, W, low, last, codes.data(), index.data() + y * W);
            benchmark::DoNotOptimize(index.data());
        };
    };
    PairedRounds::run(state, 5, frame(body), frame(baseline));
    state.SetLabel(std::string(rawproc::simd::name(set)) + " body against " + baselineName(set, againstBelow));
}

} // namespace

// (the arguments: the set, [the tool's width,] against the set below)
BENCHMARK(BM_ToolRowSpan)
    ->ArgsProduct({{int(Set::Plain), int(Set::Sse2), int(Set::Avx2)}, {320, 48}, {0}})
    ->ArgsProduct({{int(Set::Avx2)}, {320, 48}, {1}})
    ->Iterations(200);
BENCHMARK(BM_CodeIndexRow)
    ->Args({int(Set::Plain), 0})->Args({int(Set::Sse2), 0})->Args({int(Set::Avx2), 0})->Args({int(Set::Avx2), 1})
    ->Iterations(200);

BENCHMARK_MAIN();
