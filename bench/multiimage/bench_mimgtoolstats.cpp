// The statistics of a multi-image file's tools (MImgFileReader::scanFrame:
// the frame's extremes, then each rectangle's and ellipse's maximum,
// minimum and mean by the windows' statistics) with rawproc's ceiling at
// one set against the set below, alternating round by round
// (pairedrounds.h): what each vector variant of the tools' row spans buys
// over the whole statistics. Read ratio (measured / baseline, the median
// over the rounds) over 7 repetitions.

#include "multiimage/mimgfilereader.h"

#include "pairedrounds.h"

#include <kernels/simd.h>

#include <benchmark/benchmark.h>

#include <QGuiApplication>

#include <cmath>
#include <string>
#include <vector>

using rawproc::simd::Set;

namespace {

constexpr int W = 320, H = 240;

// A warm spot on a slope with noise; the tools a survey of a switchboard
// might hold: a few large boxes and ellipses, a few small ones.
void BM_ToolStatistics(benchmark::State &state)
{
    const Set set = Set(state.range(0)), below = Set(state.range(1));
    if (int(set) > int(rawproc::simd::supported())) {
        state.SkipWithError("set not supported here");
        return;
    }
    std::vector<float> frame(size_t(W) * H);
    quint32 seed = 3;
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x) {
            seed = seed * 1664525u + 1013904223u;
            const double d = std::hypot(x - 170.0, y - 110.0);
            frame[size_t(y) * W + x] = float(22.0 + 0.01 * x + 45.0 * std::exp(-d * d / 3000.0)
                                             + double(seed >> 24) * 0.001);
        }
    MImgToolResults tools;
    const int boxes[][4] = {{0, 0, 319, 239}, {20, 10, 200, 150}, {100, 60, 180, 160}, {5, 5, 40, 30},
                            {250, 180, 60, 50}, {140, 90, 16, 12}};
    for (const auto &b : boxes) {
        SRectToolInfo r;
        r.x = b[0];
        r.y = b[1];
        r.width = b[2];
        r.height = b[3];
        tools.rects.append(r);
        SCircleToolInfo c;
        c.setBox(b[0], b[1], b[2], b[3]);
        tools.circles.append(c);
    }
    auto side = [&](Set ceiling) {
        return [&, ceiling] {
            rawproc::simd::setCeiling(ceiling);
            MImgToolResults results = tools;
            MImgFileReader::scanFrame(frame.data(), W, H, &results);
            benchmark::DoNotOptimize(results.rects.constData());
        };
    };
    PairedRounds::run(state, 5, side(set), side(below));
    rawproc::simd::setCeiling(Set::Avx512Vbmi);
    state.SetLabel(std::string(rawproc::simd::name(set)) + " against " + rawproc::simd::name(below));
}

} // namespace

BENCHMARK(BM_ToolStatistics)
    ->Args({int(Set::Sse2), int(Set::Plain)})->Args({int(Set::Avx2), int(Set::Sse2)})
    ->Iterations(100)->Repetitions(7)->ReportAggregatesOnly(true);

int main(int argc, char **argv)
{
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
