/*
 * Hands the fold over a tool's runs to a variant from a table with one entry per instruction set,
 * picked at each call or looked up for a given set.
 */
#include "runtotals.h"

#include "runtotals_sets.h"

namespace rawproc {
namespace kernels {

namespace {
const RunTotalsFn runTotalsVariants[simd::SetCount] = {
    plain::runTotals,
#if RAWPROC_RUNTOTALS_X86
    sse2::runTotals,
    avx2::runTotals,
#else
    nullptr,
    nullptr,
#endif
    nullptr,
    nullptr,
};
} // namespace

void runTotals(const FloatRun *runs, int runCount, RunTotals *s)
{
    simd::pick(runTotalsVariants)(runs, runCount, s);
}

RunTotalsFn runTotalsVariant(simd::Set set)
{
    return simd::variant(runTotalsVariants, set);
}

} // namespace kernels
} // namespace rawproc
