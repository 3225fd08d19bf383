#pragma once

// The variants of runTotals, one per instruction set it is built for.

#include "runtotals.h"

#if defined(__x86_64__) && defined(__GNUC__)
#define RAWPROC_RUNTOTALS_X86 1
#else
#define RAWPROC_RUNTOTALS_X86 0
#endif

namespace rawproc {
namespace kernels {
namespace plain {
void runTotals(const FloatRun *runs, int runCount, RunTotals *s);
}
#if RAWPROC_RUNTOTALS_X86
namespace sse2 {
void runTotals(const FloatRun *runs, int runCount, RunTotals *s);
}
namespace avx2 {
void runTotals(const FloatRun *runs, int runCount, RunTotals *s);
}
#endif
} // namespace kernels
} // namespace rawproc
