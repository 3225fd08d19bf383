#pragma once

// The variants of the enhancement's frame passes, one per instruction set
// they are built for (enhancescan.simd.h, the body of all). (No 256-bit
// variants: the passes run once a frame beside the guided filter's rows,
// which have their own.)

#include <QtGlobal>

#include <cmath>
#include <cstddef>
#include <cstdint>

#if defined(__x86_64__) && defined(__GNUC__)
#define RAWPROC_ENHANCESCAN_X86 1
#else
#define RAWPROC_ENHANCESCAN_X86 0
#endif

#define RAWPROC_ENHANCESCAN_DECLARE                                                                                 \
    void addRow(double *out, const double *in, int width);                                                           \
    bool scanWholeNumbers(const double *frame, size_t n, double origin, double *g, double *lo, double *hi);         \
    void centreRaw(const quint16 *raw, size_t n, int origin, double *g, int *lo, int *hi);

namespace rawproc {
namespace kernels {
namespace plain {
RAWPROC_ENHANCESCAN_DECLARE
}
#if RAWPROC_ENHANCESCAN_X86
namespace sse2 {
RAWPROC_ENHANCESCAN_DECLARE
}
#endif

namespace {

// A value scanWholeNumbers takes: a whole number within +-2^30 (NaN is
// not) and not -0 (which would become +0).
inline bool wholeNumber(double v)
{
    return v >= -1073741824.0 && v <= 1073741824.0 && double(std::int32_t(v)) == v && !(v == 0.0 && std::signbit(v));
}

} // namespace
} // namespace kernels
} // namespace rawproc

#undef RAWPROC_ENHANCESCAN_DECLARE
