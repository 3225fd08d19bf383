#pragma once

#include "simd.h"

#include <QtGlobal>

#include <limits>

namespace rawproc {
namespace kernels {

// A tool's pixels as runs of a row, in scan order.
struct FloatRun
{
    const float *t;
    int n;
};

// What one pass over a tool's runs gathers: the extremes (t > max and
// t < min decide, a NaN never taken; start them at the tool's own), the
// largest magnitude and the smallest non-zero one (infinity when there is
// none; a NaN never taken), the sum of the values as doubles (the partial
// sum) and the count.
struct RunTotals
{
    float maxT = -std::numeric_limits<float>::infinity();
    float minT = std::numeric_limits<float>::infinity();
    float absMax = 0.0f;
    float absMinNonZero = std::numeric_limits<float>::infinity();
    double partial = 0.0;
    qint64 count = 0;
};

// Folds the runs into *s. Each run's whole groups of eight values are
// taken in eight lanes (value i of a run in lane i mod 8), its last n mod 8
// values one by one into *s; the lanes are folded into *s in order once
// after the last run, their sums as ((0 + 1) + (2 + 3)) + ((4 + 5) +
// (6 + 7)). Every variant takes them so and gives the same bits; the
// extremes are a scan's but for +0 and -0, the partial sum one order's.
// Any thread.
RAWPROC_EXPORT void runTotals(const FloatRun *runs, int runCount, RunTotals *s);

using RunTotalsFn = void (*)(const FloatRun *, int, RunTotals *);
// The variant of one set (nullptr when not built or not supported).
RAWPROC_EXPORT RunTotalsFn runTotalsVariant(simd::Set set);

} // namespace kernels
} // namespace rawproc
