// TempToolCountUtil against a plain pass that does the same work: minimum
// and maximum with the position of the first pixel holding each, the mean,
// and the pixel list (x, y, temperature in visiting order) in a freshly
// allocated buffer. The plain pass is written tightly: four independent
// lanes of accumulators, row spans computed once (the circle's from its
// equation, one square root per row), no division per pixel, no checks the
// frames do not need (they hold no NaN); it finds the first position of an
// extreme the way the service does (a row that beats the extreme so far is
// searched for it).
//
// Two 640 x 512 frames: noise (extremes anywhere, rarely beaten) and a
// gradient that rises to the right and downwards (every row beats the
// maximum of the rows before it: the worst case for first-position search).
// The service and the plain pass alternate round by round in one process;
// each figure is the median of the repetitions.

#include "temptoolcountutil.h"

#include "pairedrounds.h"

#include <kernels/simd.h>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

constexpr int kW = 640;
constexpr int kH = 512;

const std::vector<float> &frame(int kind)
{
    static const std::vector<float> noise = [] {
        std::vector<float> f(std::size_t(kW) * kH);
        std::uint32_t seed = 12345;
        for (float &v : f) {
            seed = seed * 1664525u + 1013904223u;
            v = 20.0f + float(seed >> 8) / float(1u << 24) * 30.0f;
        }
        return f;
    }();
    static const std::vector<float> gradient = [] {
        std::vector<float> f(std::size_t(kW) * kH);
        for (int y = 0; y < kH; ++y)
            for (int x = 0; x < kW; ++x)
                f[std::size_t(y) * kW + x] = 15.0f + 0.05f * float(x) + 0.1f * float(y);
        return f;
    }();
    return kind == 0 ? noise : gradient;
}

struct Plain
{
    float min, max, mean;
    int minX, minY, maxX, maxY;
    int count;
};

struct Pixel
{
    int x, y;
    float temp;
};

// The plain pass over row spans: per row four lanes of minimum, maximum
// and sum (no branches), the pixel records written as they go; a row whose
// extreme beats the tool's so far is searched for the first column holding
// it, so the first pixel of an extreme wins as in the service.
Plain plainSpans(const float *f, const std::vector<int> &rowX0, const std::vector<int> &rowX1, int y0)
{
    std::size_t total = 0;
    for (std::size_t r = 0; r < rowX0.size(); ++r)
        total += std::size_t(std::max(0, rowX1[r] - rowX0[r] + 1));
    Pixel *list = static_cast<Pixel *>(std::malloc(std::max<std::size_t>(1, total) * sizeof(Pixel)));
    float max = -INFINITY, min = INFINITY;
    int maxX = -1, maxY = -1, minX = -1, minY = -1;
    double sum = 0.0;
    std::size_t n = 0;
    for (std::size_t r = 0; r < rowX0.size(); ++r) {
        const int y = y0 + int(r);
        const int x0 = rowX0[r], x1 = rowX1[r];
        if (x1 < x0)
            continue;
        const float *row = f + std::size_t(y) * kW;
        float mx[4] = {-INFINITY, -INFINITY, -INFINITY, -INFINITY};
        float mn[4] = {INFINITY, INFINITY, INFINITY, INFINITY};
        double s[4] = {0.0, 0.0, 0.0, 0.0};
        Pixel *dst = list + n;
        int x = x0;
        for (; x + 3 <= x1; x += 4) {
            for (int k = 0; k < 4; ++k) {
                const float v = row[x + k];
                mx[k] = std::max(mx[k], v);
                mn[k] = std::min(mn[k], v);
                s[k] += double(v);
                dst[x - x0 + k] = Pixel{x + k, y, v};
            }
        }
        for (; x <= x1; ++x) {
            const float v = row[x];
            mx[0] = std::max(mx[0], v);
            mn[0] = std::min(mn[0], v);
            s[0] += double(v);
            dst[x - x0] = Pixel{x, y, v};
        }
        n += std::size_t(x1 - x0 + 1);
        const float rowMax = std::max(std::max(mx[0], mx[1]), std::max(mx[2], mx[3]));
        const float rowMin = std::min(std::min(mn[0], mn[1]), std::min(mn[2], mn[3]));
        sum += (s[0] + s[1]) + (s[2] + s[3]);
        if (rowMax > max) {
            max = rowMax;
            maxX = x0;
            while (row[maxX] != rowMax)
                ++maxX;
            maxY = y;
        }
        if (rowMin < min) {
            min = rowMin;
            minX = x0;
            while (row[minX] != rowMin)
                ++minX;
            minY = y;
        }
    }
    Plain p{};
    p.max = max;
    p.min = min;
    p.maxX = maxX;
    p.maxY = maxY;
    p.minX = minX;
    p.minY = minY;
    p.count = int(n);
    p.mean = n ? float(sum / double(n)) : 0.0f;
    benchmark::DoNotOptimize(list);
    std::free(list);
    return p;
}

// Whole frame: the rectangle (-1,-1)-(kW,kH), whose inner pixels are all.
Plain plainRectangle(const float *f)
{
    const std::vector<int> x0(kH, 0), x1(kH, kW - 1);
    return plainSpans(f, x0, x1, 0);
}

// The circle in the box (120,56)-(520,456), its edges included: centre
// (320,256), radius 200; each row's span from the equation.
Plain plainCircle(const float *f)
{
    std::vector<int> x0, x1;
    const double cx = 320.0, cy = 256.0, r2 = 200.0 * 200.0;
    for (int y = 56; y <= 456; ++y) {
        const double dy = y - cy;
        const double half = std::sqrt(std::max(0.0, r2 - dy * dy));
        x0.push_back(std::max(120, int(std::ceil(cx - half))));
        x1.push_back(std::min(520, int(std::floor(cx + half))));
    }
    return plainSpans(f, x0, x1, 56);
}

QPolygonF twoPoints(double x1, double y1, double x2, double y2)
{
    return QPolygonF(QVector<QPointF>{{x1, y1}, {x2, y2}});
}

// One call of the service, its result kept alive.
void toolOnce(const float *f, int type, const QPolygonF &polygon)
{
    SendTempToolResult result;
    TempToolCountUtil::temperatureCalculate(f, kW, kH, type, 1, polygon, result);
    benchmark::DoNotOptimize(result.avgTemp);
    benchmark::DoNotOptimize(result.tempDatas.constData());
}

const char *frameName(int kind) { return kind == 0 ? "noise" : "gradient"; }

// The service against the plain pass, alternating round by round
// (pairedrounds.h): measured_us is the tool's, baseline_us the plain pass's.
void BM_Rectangle(benchmark::State &state)
{
    const float *f = frame(int(state.range(0))).data();
    const QPolygonF whole = twoPoints(-1, -1, kW, kH);
    PairedRounds::run(state, 3, [&] { toolOnce(f, 3, whole); },
                      [&] { benchmark::DoNotOptimize(plainRectangle(f)); });
    state.SetLabel(frameName(int(state.range(0))));
}

void BM_Circle(benchmark::State &state)
{
    const float *f = frame(int(state.range(0))).data();
    const QPolygonF box = twoPoints(120, 56, 520, 456);
    PairedRounds::run(state, 3, [&] { toolOnce(f, 2, box); },
                      [&] { benchmark::DoNotOptimize(plainCircle(f)); });
    state.SetLabel(frameName(int(state.range(0))));
}

// The service with rawproc's ceiling at the 128-bit set against plain,
// alternating round by round (pairedrounds.h): what the 128-bit row spans
// buy over the whole statistics of a tool (range(1): 3 rectangle, 2 circle).
void BM_Tool_Sse2AgainstPlain(benchmark::State &state)
{
    using rawproc::simd::Set;
    const float *f = frame(int(state.range(0))).data();
    const int type = int(state.range(1));
    const QPolygonF polygon = type == 3 ? twoPoints(-1, -1, kW, kH) : twoPoints(120, 56, 520, 456);
    auto side = [&](Set ceiling) {
        return [&, ceiling] {
            rawproc::simd::setCeiling(ceiling);
            SendTempToolResult result;
            TempToolCountUtil::temperatureCalculate(f, kW, kH, type, 1, polygon, result);
            benchmark::DoNotOptimize(result.avgTemp);
        };
    };
    PairedRounds::run(state, 3, side(Set::Sse2), side(Set::Plain));
    rawproc::simd::setCeiling(Set::Avx512Vbmi);
    state.SetLabel(std::string(state.range(0) == 0 ? "noise" : "gradient") + (type == 3 ? ", rectangle" : ", circle"));
}

void frames(benchmark::internal::Benchmark *b)
{
    b->ArgName("frame")->Arg(0)->Arg(1)->Iterations(60)->Repetitions(7)->ReportAggregatesOnly(true);
}

BENCHMARK(BM_Rectangle)->Apply(frames);
BENCHMARK(BM_Circle)->Apply(frames);

} // namespace

BENCHMARK(BM_Tool_Sse2AgainstPlain)
    ->Args({0, 3})->Args({1, 3})->Args({0, 2})
    ->Iterations(60)->Repetitions(7)->ReportAggregatesOnly(true);

BENCHMARK_MAIN();
