/*
 * Turns a pixel's value and bin into an equalised level, and that level with the pixel's fraction
 * into a 16-bit one. The vector loops may hand over at any index, so these steps must give the
 * same bits as the lanes do. A NaN leaves the first output unwritten, so its caller must have
 * filled it; the second marks it -1.
 */
#pragma once

// The variants of the equalisation's levels, one per instruction set they
// are built for (equalizelevels.simd.h, the body of all), and the
// pixel-by-pixel steps every variant falls back on.

#include "equalize_common.h"

#include <QtGlobal>

#include <algorithm>
#include <cmath>

#if defined(__x86_64__) && defined(__GNUC__)
#define RAWPROC_EQUALIZELEVELS_X86 1
#else
#define RAWPROC_EQUALIZELEVELS_X86 0
#endif

#define RAWPROC_EQUALIZELEVELS_DECLARE                                                                               \
    void equalizedDoubles(const double *in, const qint8 *bins, int n, const double *edges, const double rise[10],   \
                          const double width[10], const double inverse[10], const double levels[11], double *out); \
    void autoLevels(const double *enhanced, const double *levels, int n, qint16 *out);

namespace rawproc {
namespace kernels {
namespace plain {
RAWPROC_EQUALIZELEVELS_DECLARE
}
#if RAWPROC_EQUALIZELEVELS_X86
namespace sse2 {
RAWPROC_EQUALIZELEVELS_DECLARE
}
#endif

namespace {

inline void equalizedPixel(int i, const double *in, const qint8 *bins, const double *edges, const double *rise,
                           const double *width, const double *inverse, const double *levels, double *out)
{
    const double v = in[i];
    if (v != v)
        return;
    const int b = bins[i];
    if (b < 0) {
        out[i] = 255.0;
        return;
    }
    const double part = rise[b] * (v - edges[b]);
    const double estimate = part * inverse[b] + levels[b];
    // Keeps the cast in range and turns away NaN and negatives, which truncation would round up.
    if (estimate >= 0.0 && estimate < 1e9) {
        const double whole = double(static_cast<qint64>(estimate));
        // 41.7 is clear of 41 and 42, so 41 stands; 41.9999999 is within 1e-6 of 42, where
        // rounding error could change the floor, so the division decides.
        if (estimate - whole > 1e-6 && whole + 1.0 - estimate > 1e-6) {
            out[i] = whole;
            return;
        }
    }
    out[i] = std::floor(part / width[b] + levels[b]);
}

inline void autoLevelsFrom(int i, const double *enhanced, const double *levels, int n, qint16 *out)
{
    for (; i < n; ++i) {
        const double e = levels[i];
        const double v = enhanced[i];
        if (e != e || v != v) {
            out[i] = -1;
        } else {
            // 7.5 rounds to 8 and leaves -0.5: with e = 41 the sum 40.5 rounds to 41, with e = 0
            // the clamp gives 0.
            const double fraction = v - roundHalfAway(v);
            out[i] = static_cast<qint16>(roundHalfAway(std::clamp(fraction + e, 0.0, 255.0)));
        }
    }
}

} // namespace
} // namespace kernels
} // namespace rawproc

#undef RAWPROC_EQUALIZELEVELS_DECLARE
