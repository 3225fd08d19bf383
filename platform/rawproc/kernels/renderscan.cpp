/*
 * Routes two passes over a frame's values to one variant each, from constant tables with one entry
 * per instruction set. The direct calls choose through simd::pick every time and run the result at
 * once. The other functions only return a pointer, either for a set the caller names or for the
 * current pick.
 */
#include "renderscan.h"

#include "renderscan_sets.h"

namespace rawproc {
namespace kernels {

namespace {
// Null marks a set without a variant: the last two entries on x86-64, everything but the plain one
// elsewhere.
const QuietBlocksFn quietBlocksVariants[simd::SetCount] = {
    plain::quietBlocks,
#if RAWPROC_RENDERSCAN_X86
    sse2::quietBlocks,
    avx2::quietBlocks,
#else
    nullptr,
    nullptr,
#endif
    nullptr,
    nullptr,
};
const CodeIndexRowFn codeIndexRowVariants[simd::SetCount] = {
    plain::codeIndexRow,
#if RAWPROC_RENDERSCAN_X86
    sse2::codeIndexRow,
    avx2::codeIndexRow,
#else
    nullptr,
    nullptr,
#endif
    nullptr,
    nullptr,
};
} // namespace

int quietBlocks(const float *temps, int i, int n, float max, float min)
{
    return simd::pick(quietBlocksVariants)(temps, i, n, max, min);
}

void codeIndexRow(const quint16 *raw, const quint8 *d, int width, int low, int last, const quint16 *codes,
                  quint16 *index)
{
    simd::pick(codeIndexRowVariants)(raw, d, width, low, last, codes, index);
}

QuietBlocksFn quietBlocksVariant(simd::Set set)
{
    return simd::variant(quietBlocksVariants, set);
}

QuietBlocksFn quietBlocksActive()
{
    return simd::pick(quietBlocksVariants);
}

CodeIndexRowFn codeIndexRowVariant(simd::Set set)
{
    return simd::variant(codeIndexRowVariants, set);
}

} // namespace kernels
} // namespace rawproc
