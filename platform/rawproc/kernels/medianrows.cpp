/*
 * Chooses a build of the median kernel and hands back its function pointer instead of running it,
 * so a caller can choose once and reuse it for each pair of rows.
 */
#include "medianrows.h"

#include "medianrows_sets.h"

namespace rawproc {
namespace kernels {

namespace {
const MedianRowPairFn medianRowPairVariants[simd::SetCount] = {
    plain::medianRowPair,
#if defined(__x86_64__) && defined(__GNUC__)
    sse2::medianRowPair,
    avx2::medianRowPair,
    avx512::medianRowPair,
#else
    nullptr,
    nullptr,
    nullptr,
#endif
    nullptr,
};
} // namespace

MedianRowPairFn medianRowPair()
{
    return simd::pick(medianRowPairVariants);
}

MedianRowPairFn medianRowPairVariant(simd::Set set)
{
    return simd::variant(medianRowPairVariants, set);
}

} // namespace kernels
} // namespace rawproc
