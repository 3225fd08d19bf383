#pragma once

// The wide variants of the detail layer's rows (detaillayer.cpp runs the
// 128-bit and plain ones itself and picks these through the dispatcher).

#include <QtGlobal>

namespace rawproc {
namespace kernels {
#if defined(__x86_64__) && defined(__GNUC__)
namespace avx2 {
// One row of the kernel's estimates; returns the first column left to the
// caller.
int detailRow(const qint16 *r1, const qint16 *r2, const quint16 *m0, const quint16 *m, int y, quint8 *out);
// The level image and the plain levels for a range of 1..32767; n: a
// multiple of 16.
void levelImage(const quint16 *raw, int n, int low, int range, quint8 *a, quint8 *plain);
} // namespace avx2
namespace avx512 {
// The row sums of row y, then every pixel of the row.
void detailRow(qint16 *r1, qint16 *r2, const quint16 *m0, const quint16 *m, int y, quint8 *out);
// As avx2::levelImage; n: a multiple of 32.
void levelImage(const quint16 *raw, int n, int low, int range, quint8 *a, quint8 *plain);
} // namespace avx512
#endif
} // namespace kernels
} // namespace rawproc
