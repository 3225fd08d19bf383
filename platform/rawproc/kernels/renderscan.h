#pragma once

// Two of the renderer's passes (RawFrameRenderer): each variant gives the
// plain one's answer.

#include "simd.h"

#include <QtGlobal>

namespace rawproc {
namespace kernels {

// The first block of sixteen values from i on that holds one above max or
// below min (a NaN never does), or the first index past the last whole
// block.
RAWPROC_EXPORT int quietBlocks(const float *temps, int i, int n, float max, float min);

// One row of width raw values (width: a multiple of 8; low: 0..65535,
// last: 0..65535) as bank indices:
// each value's slot (value - low, clamped to 0..last) looked up in codes,
// then the code's level (its low byte) less the detail d, at least 0.
RAWPROC_EXPORT void codeIndexRow(const quint16 *raw, const quint8 *d, int width, int low, int last,
                                 const quint16 *codes, quint16 *index);

using QuietBlocksFn = int (*)(const float *, int, int, float, float);
using CodeIndexRowFn = void (*)(const quint16 *, const quint8 *, int, int, int, const quint16 *, quint16 *);
// The variant of one set (nullptr when not built or not supported).
RAWPROC_EXPORT QuietBlocksFn quietBlocksVariant(simd::Set set);
// The variant quietBlocks runs now (see simd::active()): for callers that
// call it many times over one frame and choose once.
RAWPROC_EXPORT QuietBlocksFn quietBlocksActive();
RAWPROC_EXPORT CodeIndexRowFn codeIndexRowVariant(simd::Set set);

} // namespace kernels
} // namespace rawproc
