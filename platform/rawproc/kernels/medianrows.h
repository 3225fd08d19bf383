#pragma once

#include "simd.h"

#include <QtGlobal>

namespace rawproc {
namespace kernels {

// The 5-row x 6-column median of a 320 x 240 8-bit level image, two rows a
// call (see medianrows.simd.h). Scratch: MedianPlanes planes of
// MedianPlaneStride bytes whose tails past column 319 are kept initialised
// (faster where it is 64-byte aligned).
constexpr int MedianPlaneStride = 320 + 64;
constexpr int MedianPlanes = 22;

// Rows y and y + 1 (y of 4..234) of the two middle values added (twice
// the median) into out0[4..315] and out1[4..315]; out0 and out1 [0..3] and
// [316..319] receive values of no use. a: the level image.
using MedianRowPairFn = void (*)(const quint8 *a, int y, quint8 *scratch, quint16 *out0, quint16 *out1);

// The variant the dispatcher picks now (take it once per frame).
RAWPROC_EXPORT MedianRowPairFn medianRowPair();
// The variant of one set (nullptr when not built or not supported).
RAWPROC_EXPORT MedianRowPairFn medianRowPairVariant(simd::Set set);

} // namespace kernels
} // namespace rawproc
