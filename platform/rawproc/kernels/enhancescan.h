#pragma once

// The detail enhancement's passes over whole frames (rawproc's filters):
// each gives exactly the bits of its plain variant.

#include "simd.h"

#include <QtGlobal>

#include <cstddef>

namespace rawproc {
namespace kernels {

// out[x] += in[x] for x of 0..width-1 (one addition each, so any width of
// vector gives the same doubles). out and in do not overlap.
RAWPROC_EXPORT void addRow(double *out, const double *in, int width);

// false unless each of n values is a whole number within +-2^30 and not -0
// (g, lo and hi then hold anything); true: g[i] = frame[i] - origin, and lo
// and hi the least and largest value, origin included.
RAWPROC_EXPORT bool scanWholeNumbers(const double *frame, size_t n, double origin, double *g, double *lo,
                                     double *hi);

// g[i] = raw[i] - origin for n raw values; lo and hi the least and largest
// value, origin included.
RAWPROC_EXPORT void centreRaw(const quint16 *raw, size_t n, int origin, double *g, int *lo, int *hi);

using AddRowFn = void (*)(double *, const double *, int);
using ScanWholeNumbersFn = bool (*)(const double *, size_t, double, double *, double *, double *);
using CentreRawFn = void (*)(const quint16 *, size_t, int, double *, int *, int *);
// The variant of one set (nullptr when not built or not supported).
RAWPROC_EXPORT AddRowFn addRowVariant(simd::Set set);
RAWPROC_EXPORT ScanWholeNumbersFn scanWholeNumbersVariant(simd::Set set);
RAWPROC_EXPORT CentreRawFn centreRawVariant(simd::Set set);

} // namespace kernels
} // namespace rawproc
