/*
 * Routes the two steps of the equalisation's output to a build of their shared body: first a level
 * for each value from its bin, then the final 16-bit level from that and the enhanced value. The
 * public functions choose through simd::pick on each call; the variant functions return the entry
 * of one named set.
 */
#include "equalizelevels.h"

#include "equalizelevels_sets.h"

namespace rawproc {
namespace kernels {

namespace {
// A set with no build of its own has a null slot, so the tables keep one slot for each set on
// every platform.
const EqualizedDoublesFn equalizedDoublesVariants[simd::SetCount] = {
    plain::equalizedDoubles,
#if RAWPROC_EQUALIZELEVELS_X86
    sse2::equalizedDoubles,
#else
    nullptr,
#endif
    nullptr, nullptr, nullptr,
};
const AutoLevelsFn autoLevelsVariants[simd::SetCount] = {
    plain::autoLevels,
#if RAWPROC_EQUALIZELEVELS_X86
    sse2::autoLevels,
#else
    nullptr,
#endif
    nullptr, nullptr, nullptr,
};
} // namespace

void equalizedDoubles(const double *in, const qint8 *bins, int n, const double *edges, const double rise[10],
                      const double width[10], const double inverse[10], const double levels[11], double *out)
{
    simd::pick(equalizedDoublesVariants)(in, bins, n, edges, rise, width, inverse, levels, out);
}

void autoLevels(const double *enhanced, const double *levels, int n, qint16 *out)
{
    simd::pick(autoLevelsVariants)(enhanced, levels, n, out);
}

EqualizedDoublesFn equalizedDoublesVariant(simd::Set set)
{
    return simd::variant(equalizedDoublesVariants, set);
}

AutoLevelsFn autoLevelsVariant(simd::Set set)
{
    return simd::variant(autoLevelsVariants, set);
}

} // namespace kernels
} // namespace rawproc
