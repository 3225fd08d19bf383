#pragma once

#include "simd.h"

namespace rawproc {
namespace kernels {

// Folds the maximum and minimum of n floats into *maxT and *minT (t > max
// and t < min decide: a NaN is never taken). The values are taken in eight
// lanes (value i in lane i mod 8, for the first n - n mod 8 values), lane k
// is joined with lane k + 4, the four are folded in order, then the last
// n mod 8 values in order. The value is a scan's; of equal values that
// differ in their bits (+0 and -0) the one this order meets first wins,
// which need not be the scan's: callers that care look the first equal
// value up. Any thread.
RAWPROC_EXPORT void frameMinMax(const float *t, int n, float *maxT, float *minT);

// frameMinMax without the infinities: an infinite value is no reading, as a
// NaN is not. Costs a second, plain pass only when the first one met an
// infinity. Any thread.
RAWPROC_EXPORT void finiteMinMax(const float *t, int n, float *maxT, float *minT);

// The first of n values that equals value (as floats compare: +0 equals -0,
// a NaN nothing), or -1. Any thread.
RAWPROC_EXPORT int firstEqual(const float *t, int n, float value);

using FrameMinMaxFn = void (*)(const float *, int, float *, float *);
using FirstEqualFn = int (*)(const float *, int, float);
// The variant of one set (nullptr when not built or not supported).
RAWPROC_EXPORT FrameMinMaxFn frameMinMaxVariant(simd::Set set);
RAWPROC_EXPORT FirstEqualFn firstEqualVariant(simd::Set set);

} // namespace kernels
} // namespace rawproc
