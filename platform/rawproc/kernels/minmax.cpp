/*
 * Routes the minimum and maximum fold and the search for an equal value to the plain or sse2 build
 * through one table each, and filters infinities on top of the fold.
 */
#include "minmax.h"

#include "minmax_sets.h"

#include <limits>

namespace rawproc {
namespace kernels {

namespace {
// The picked pointer is called without a null check, so the plain entry has to stay filled.
const FrameMinMaxFn frameMinMaxVariants[simd::SetCount] = {
    plain::frameMinMax,
#if RAWPROC_KERNELS_X86
    sse2::frameMinMax,
#else
    nullptr,
#endif
    nullptr,
    nullptr,
    nullptr,
};
const FirstEqualFn firstEqualVariants[simd::SetCount] = {
    plain::firstEqual,
#if RAWPROC_KERNELS_X86
    sse2::firstEqual,
#else
    nullptr,
#endif
    nullptr,
    nullptr,
    nullptr,
};
} // namespace

void frameMinMax(const float *t, int n, float *maxT, float *minT)
{
    simd::pick(frameMinMaxVariants)(t, n, maxT, minT);
}

void finiteMinMax(const float *t, int n, float *maxT, float *minT)
{
    constexpr float inf = std::numeric_limits<float>::infinity();
    // The fold overwrites both outputs, so the second pass needs the starting values kept here.
    const float maxStart = *maxT, minStart = *minT;
    frameMinMax(t, n, maxT, minT);
    if (*maxT != inf && *minT != -inf)
        return;
    // From a starting maximum of -1000, the values 3, inf, NaN, 5 give inf above and 5 here; the
    // NaN fails both comparisons.
    float hi = maxStart, lo = minStart;
    for (int i = 0; i < n; ++i) {
        const float v = t[i];
        if (v == inf || v == -inf)
            continue;
        hi = v > hi ? v : hi;
        lo = v < lo ? v : lo;
    }
    *maxT = hi;
    *minT = lo;
}

int firstEqual(const float *t, int n, float value)
{
    return simd::pick(firstEqualVariants)(t, n, value);
}

FrameMinMaxFn frameMinMaxVariant(simd::Set set)
{
    return simd::variant(frameMinMaxVariants, set);
}

FirstEqualFn firstEqualVariant(simd::Set set)
{
    return simd::variant(firstEqualVariants, set);
}

} // namespace kernels
} // namespace rawproc
