/*
 * Routes the two binning calls to one build of their shared body. The public functions go through
 * simd::pick on each call, while the variant functions look up one named set in the same tables,
 * so both ways reach the same code.
 */
#include "equalizebins.h"

#include "equalizebins_sets.h"

namespace rawproc {
namespace kernels {

namespace {
// A null slot marks a set without a build of its own; off x86-64 only the plain slot is filled.
const BinsOfDoublesFn binsOfDoublesVariants[simd::SetCount] = {
    plain::binsOfDoubles,
#if RAWPROC_EQUALIZEBINS_X86
    sse2::binsOfDoubles,
#else
    nullptr,
#endif
    nullptr, nullptr, nullptr,
};
const BinsOfFloatsFn binsOfFloatsVariants[simd::SetCount] = {
    plain::binsOfFloats,
#if RAWPROC_EQUALIZEBINS_X86
    sse2::binsOfFloats,
#else
    nullptr,
#endif
    nullptr, nullptr, nullptr,
};
} // namespace

void binsOfDoubles(const double *in, int n, const double *edges, double hi, qint8 *bins, qint64 whole[10])
{
    simd::pick(binsOfDoublesVariants)(in, n, edges, hi, bins, whole);
}

void binsOfFloats(const float *in, int n, const float *edges, qint8 *bins)
{
    simd::pick(binsOfFloatsVariants)(in, n, edges, bins);
}

BinsOfDoublesFn binsOfDoublesVariant(simd::Set set)
{
    return simd::variant(binsOfDoublesVariants, set);
}

BinsOfFloatsFn binsOfFloatsVariant(simd::Set set)
{
    return simd::variant(binsOfFloatsVariants, set);
}

} // namespace kernels
} // namespace rawproc
