#pragma once

// The histogram equalisation's bins of a frame (the renderer's), written
// once per instruction set; every variant gives the plain one's bins and
// counts.

#include "simd.h"

#include <QtGlobal>

namespace rawproc {
namespace kernels {

// The bin of each value for ordered, finite edges[0..10]: K, the number
// of edges[1..9] at or below it, except -1 when K is 9 and the value is not
// below edges[10] (values in [edges[0], ...] only; a NaN's bin is
// anything). Also counts the values of each bin as the equalisation does
// (a value past edges[10] counts in bin 9 when it is hi): K = b for the
// values at or above edges[b] and below edges[b + 1]; a NaN counts nowhere.
RAWPROC_EXPORT void binsOfDoubles(const double *in, int n, const double *edges, double hi, qint8 *bins,
                                  qint64 whole[10]);
// The bins alone, of floats.
RAWPROC_EXPORT void binsOfFloats(const float *in, int n, const float *edges, qint8 *bins);

using BinsOfDoublesFn = void (*)(const double *, int, const double *, double, qint8 *, qint64 *);
using BinsOfFloatsFn = void (*)(const float *, int, const float *, qint8 *);
// The variant of one set (nullptr when not built or not supported).
RAWPROC_EXPORT BinsOfDoublesFn binsOfDoublesVariant(simd::Set set);
RAWPROC_EXPORT BinsOfFloatsFn binsOfFloatsVariant(simd::Set set);

} // namespace kernels
} // namespace rawproc
