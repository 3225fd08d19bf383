// TempToolCountUtil on a 640 x 512 frame, each tool next to a plain loop that
// computes minimum, maximum and mean over exactly the same pixels. The plain
// loops keep no positions and no pixel list, so they are the floor the
// statistics service is measured against.

#include "temptoolcountutil.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

namespace {

constexpr int kW = 640;
constexpr int kH = 512;

const std::vector<float> &frame()
{
    static const std::vector<float> data = [] {
        std::vector<float> f(std::size_t(kW) * kH);
        std::uint32_t seed = 12345;
        for (float &v : f) {
            seed = seed * 1664525u + 1013904223u;
            v = 20.0f + float(seed >> 8) / float(1u << 24) * 30.0f;
        }
        return f;
    }();
    return data;
}

struct Stats
{
    float min, max, mean;
};

// Full-frame rectangle (0,0)-(kW+1,kH+1): its inner pixels are the whole frame.
Stats plainRectangle(const float *f)
{
    float mn = f[0], mx = f[0];
    double sum = 0.0;
    for (int y = 0; y < kH; ++y) {
        const float *row = f + std::size_t(y) * kW;
        for (int x = 0; x < kW; ++x) {
            const float v = row[x];
            if (v > mx)
                mx = v;
            if (v < mn)
                mn = v;
            sum += v;
        }
    }
    return {mn, mx, float(sum / (double(kW) * kH))};
}

// Circle in the box (120,56)-(520,456): centre (320,256), radius 200.
Stats plainCircle(const float *f)
{
    float mn = 1e30f, mx = -1e30f;
    double sum = 0.0;
    long count = 0;
    const double cx = 320.0, cy = 256.0, a2 = 200.0 * 200.0, b2 = 200.0 * 200.0;
    for (int y = 57; y <= 455; ++y) {
        const double dy = y - cy;
        for (int x = 121; x <= 519; ++x) {
            const double dx = x - cx;
            if (dx * dx / a2 + dy * dy / b2 > 1.0)
                continue;
            const float v = f[std::size_t(y) * kW + x];
            if (v > mx)
                mx = v;
            if (v < mn)
                mn = v;
            sum += v;
            ++count;
        }
    }
    return {mn, mx, float(sum / double(count))};
}

// Line (0,0)-(639,511): one pixel per column, y = round(x * 511 / 639).
Stats plainLine(const float *f)
{
    float mn = 1e30f, mx = -1e30f;
    double sum = 0.0;
    for (int x = 0; x < kW; ++x) {
        const int y = int(std::lround(double(x) * 511.0 / 639.0));
        const float v = f[std::size_t(y) * kW + x];
        if (v > mx)
            mx = v;
        if (v < mn)
            mn = v;
        sum += v;
    }
    return {mn, mx, float(sum / kW)};
}

QPolygonF twoPoints(double x1, double y1, double x2, double y2)
{
    return QPolygonF(QVector<QPointF>{{x1, y1}, {x2, y2}});
}

void runTool(benchmark::State &state, int type, const QPolygonF &polygon)
{
    const float *f = frame().data();
    for (auto _ : state) {
        SendTempToolResult result;
        TempToolCountUtil::temperatureCalculate(f, kW, kH, type, 1, polygon, result);
        benchmark::DoNotOptimize(result.avgTemp);
        benchmark::DoNotOptimize(result.tempDatas.constData());
    }
}

void BM_Tool_Rectangle(benchmark::State &state) { runTool(state, 3, twoPoints(-1, -1, kW, kH)); }
void BM_Plain_Rectangle(benchmark::State &state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(plainRectangle(frame().data()));
}
void BM_Tool_Circle(benchmark::State &state) { runTool(state, 2, twoPoints(120, 56, 520, 456)); }
void BM_Plain_Circle(benchmark::State &state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(plainCircle(frame().data()));
}
void BM_Tool_Line(benchmark::State &state) { runTool(state, 1, twoPoints(0, 0, 639, 511)); }
void BM_Plain_Line(benchmark::State &state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(plainLine(frame().data()));
}

} // namespace

// On a busy machine the fastest repetition is the steadiest figure; run with
// --benchmark_repetitions=N (and --benchmark_enable_random_interleaving=true)
// to get it next to the mean and median.
double fastest(const std::vector<double> &v)
{
    return v.empty() ? 0.0 : *std::min_element(v.begin(), v.end());
}

BENCHMARK(BM_Plain_Rectangle)->ComputeStatistics("min", fastest);
BENCHMARK(BM_Tool_Rectangle)->ComputeStatistics("min", fastest);
BENCHMARK(BM_Plain_Circle)->ComputeStatistics("min", fastest);
BENCHMARK(BM_Tool_Circle)->ComputeStatistics("min", fastest);
BENCHMARK(BM_Plain_Line)->ComputeStatistics("min", fastest);
BENCHMARK(BM_Tool_Line)->ComputeStatistics("min", fastest);

BENCHMARK_MAIN();
