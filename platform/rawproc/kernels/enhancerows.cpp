/*
 * Chooses one table of row functions for the guided filter by instruction set. integerRows hands
 * out the picked table by reference, so a caller can keep it for a frame and make its row calls
 * without choosing again, while integerRowsVariant looks up a named set.
 */
#include "enhancerows.h"

#include "enhancerows_sets.h"

namespace rawproc {
namespace kernels {

namespace {
const IntegerRowFns integerRowsPlainFns{plain::IntegerRows::rowSums, plain::IntegerRows::addRow,
                                        plain::IntegerRows::model, plain::IntegerRows::rowSumsOrdered,
                                        plain::IntegerRows::mix};
#if RAWPROC_ENHANCEROWS_X86
// (AVX only, but chosen with the 256-bit set as every kernel is)
const IntegerRowFns integerRowsAvx2Fns{avx2::IntegerRows::rowSums, avx2::IntegerRows::addRow,
                                       avx2::IntegerRows::model, avx2::IntegerRows::rowSumsOrdered,
                                       avx2::IntegerRows::mix};
#endif
// Indexed by simd::Set, so the order of the slots matters; nullptr marks a set without its own
// rows.
const IntegerRowFns *const integerRowsVariants[simd::SetCount] = {
    &integerRowsPlainFns,
    nullptr,
#if RAWPROC_ENHANCEROWS_X86
    &integerRowsAvx2Fns,
#else
    nullptr,
#endif
    nullptr,
    nullptr,
};
} // namespace

const IntegerRowFns &integerRows()
{
    return *simd::pick(integerRowsVariants);
}

const IntegerRowFns *integerRowsVariant(simd::Set set)
{
    return simd::variant(integerRowsVariants, set);
}

} // namespace kernels
} // namespace rawproc
