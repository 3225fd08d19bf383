/*
 * Routes three whole-frame passes to the implementation built for an instruction set. Each pass
 * has a table with one slot per set; the public functions pick from it on every call and forward
 * their arguments unchanged, while the Variant functions return the pointer for a named set.
 */
#include "enhancescan.h"

#include "enhancescan_sets.h"

namespace rawproc {
namespace kernels {

namespace {
// The slots follow the order of simd::Set. The plain entry is present on every platform, so there
// is always one variant to fall back on.
const AddRowFn addRowVariants[simd::SetCount] = {
    plain::addRow,
#if RAWPROC_ENHANCESCAN_X86
    sse2::addRow,
#else
    nullptr,
#endif
    nullptr, nullptr, nullptr,
};
const ScanWholeNumbersFn scanWholeNumbersVariants[simd::SetCount] = {
    plain::scanWholeNumbers,
#if RAWPROC_ENHANCESCAN_X86
    sse2::scanWholeNumbers,
#else
    nullptr,
#endif
    nullptr, nullptr, nullptr,
};
const CentreRawFn centreRawVariants[simd::SetCount] = {
    plain::centreRaw,
#if RAWPROC_ENHANCESCAN_X86
    sse2::centreRaw,
#else
    nullptr,
#endif
    nullptr, nullptr, nullptr,
};
} // namespace

void addRow(double *out, const double *in, int width)
{
    simd::pick(addRowVariants)(out, in, width);
}

bool scanWholeNumbers(const double *frame, size_t n, double origin, double *g, double *lo, double *hi)
{
    return simd::pick(scanWholeNumbersVariants)(frame, n, origin, g, lo, hi);
}

void centreRaw(const quint16 *raw, size_t n, int origin, double *g, int *lo, int *hi)
{
    simd::pick(centreRawVariants)(raw, n, origin, g, lo, hi);
}

AddRowFn addRowVariant(simd::Set set)
{
    return simd::variant(addRowVariants, set);
}

ScanWholeNumbersFn scanWholeNumbersVariant(simd::Set set)
{
    return simd::variant(scanWholeNumbersVariants, set);
}

CentreRawFn centreRawVariant(simd::Set set)
{
    return simd::variant(centreRawVariants, set);
}

} // namespace kernels
} // namespace rawproc
