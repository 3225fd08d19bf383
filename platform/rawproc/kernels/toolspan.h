#pragma once

#include "simd.h"

#include <QtGlobal>

namespace rawproc {
namespace kernels {

// Columns x0..x1 of a row of temperatures (row: the row's first value) as
// a tool's pixels: every finite value (a NaN or an infinity is no reading)
// becomes a record of three 32-bit words (x, y, the value's bits) at
// records, in column order, and is taken into *rowMax, *rowMin (std::max
// and std::min) and *sum. Values are taken four columns at a time (column
// x0 + i in lane i mod 4; a group of four holding a value that is not
// finite taken value by value), the lanes joined once after the last whole
// group, then the last columns value by value; every variant takes them so,
// so all give the same bits. Returns the number of records. With records
// null nothing is written and the count, extremes and sum are the same: for
// a caller that wants a tool's figures without its pixel list. Any thread.
RAWPROC_EXPORT int toolRowSpan(const float *row, int x0, int x1, int y, void *records, float *rowMax, float *rowMin,
                               double *sum);

using ToolRowSpanFn = int (*)(const float *, int, int, int, void *, float *, float *, double *);
// The variant of one set (nullptr when not built or not supported).
RAWPROC_EXPORT ToolRowSpanFn toolRowSpanVariant(simd::Set set);

} // namespace kernels
} // namespace rawproc
