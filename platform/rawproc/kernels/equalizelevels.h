#pragma once

// The histogram equalisation's per-pixel levels (the renderer's), written
// once per instruction set; every variant gives the plain one's bits.

#include "simd.h"

#include <QtGlobal>

namespace rawproc {
namespace kernels {

// The equalised level of each of n doubles from its bin (binsOfDoubles):
// a NaN leaves out[i] alone, bin -1 gives 255, bin b the floor of
// rise[b] (v - edges[b]) / width[b] + levels[b], taken through the
// multiply by inverse[b] where that leaves the floor clear by 1e-6.
RAWPROC_EXPORT void equalizedDoubles(const double *in, const qint8 *bins, int n, const double *edges,
                                     const double rise[10], const double width[10], const double inverse[10],
                                     const double levels[11], double *out);

// The automatic mode's level of each pixel: -1 where the enhanced value or
// its equalised level is NaN, else the equalised level plus the enhanced
// value's part past its rounding (halves away from zero), clamped to
// 0..255 and rounded so.
RAWPROC_EXPORT void autoLevels(const double *enhanced, const double *levels, int n, qint16 *out);

using EqualizedDoublesFn = void (*)(const double *, const qint8 *, int, const double *, const double *,
                                    const double *, const double *, const double *, double *);
using AutoLevelsFn = void (*)(const double *, const double *, int, qint16 *);
// The variant of one set (nullptr when not built or not supported).
RAWPROC_EXPORT EqualizedDoublesFn equalizedDoublesVariant(simd::Set set);
RAWPROC_EXPORT AutoLevelsFn autoLevelsVariant(simd::Set set);

} // namespace kernels
} // namespace rawproc
