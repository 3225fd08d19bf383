#include "minmax.h"

#include "minmax_sets.h"

namespace rawproc {
namespace kernels {

namespace {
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
