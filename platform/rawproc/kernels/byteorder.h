#pragma once

#include "simd.h"

#include <QtGlobal>

namespace rawproc {
namespace kernels {

// count 32-bit words read from in, one every stride bytes (4: packed; 8:
// the first half of 8-byte records), in big- or little-endian order,
// written packed to dst as floats with their bits unchanged, and their
// maximum and minimum folded into *maxT and *minT (t > max and t < min
// decide: a NaN is never taken). Value i is taken in lane i mod 16, the
// sixteen lanes are folded in order, then the last count mod 16 values in
// order; of equal values that differ in their bits (+0 and -0) the one this
// order meets first wins. With stride 4, dst may be in itself (converted in
// place); it never overlaps in otherwise. stride: 4 or 8. Any thread.
RAWPROC_EXPORT void wordsToFloats(const uchar *in, int count, int stride, bool bigEndian, float *dst, float *maxT,
                                  float *minT);

// count big-endian 16-bit values read from in, one every 8 bytes, written
// packed to dst. Reads nothing outside the bytes of the values. Any thread.
RAWPROC_EXPORT void bigEndianHalfwords(const uchar *in, int count, quint16 *dst);

using WordsToFloatsFn = void (*)(const uchar *, int, int, bool, float *, float *, float *);
using BigEndianHalfwordsFn = void (*)(const uchar *, int, quint16 *);
// The variant of one set (nullptr when not built or not supported).
RAWPROC_EXPORT WordsToFloatsFn wordsToFloatsVariant(simd::Set set);
RAWPROC_EXPORT BigEndianHalfwordsFn bigEndianHalfwordsVariant(simd::Set set);

} // namespace kernels
} // namespace rawproc
