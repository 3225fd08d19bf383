#pragma once

// The variants of the detail layer's kernel rows and level image, one per
// instruction set they are built for (detaillayer.simd.h, the body of
// both). The level image is built for the sets with 32-bit products and
// saturating 16-bit minima (AVX2 and up); below them, and for ranges
// beyond 32767, it is formed in double (roundedLevels, plain and 128-bit).

#include <QtGlobal>

#if defined(__x86_64__) && defined(__GNUC__)
#define RAWPROC_DETAIL_X86 1
#else
#define RAWPROC_DETAIL_X86 0
#endif

namespace rawproc {
namespace kernels {
namespace plain {
void detailRows(const quint16 *m, qint16 *sums, quint8 *detail);
void roundedLevels(const quint16 *raw, int n, int low, int range, quint8 *a);
}
#if RAWPROC_DETAIL_X86
namespace sse2 {
void detailRows(const quint16 *m, qint16 *sums, quint8 *detail);
// n: a multiple of 8.
void roundedLevels(const quint16 *raw, int n, int low, int range, quint8 *a);
}
namespace avx2 {
void detailRows(const quint16 *m, qint16 *sums, quint8 *detail);
// n: a multiple of 16.
void levelImage(const quint16 *raw, int n, int low, int range, quint8 *a, quint8 *plain);
}
namespace avx512 {
void detailRows(const quint16 *m, qint16 *sums, quint8 *detail);
// n: a multiple of 32.
void levelImage(const quint16 *raw, int n, int low, int range, quint8 *a, quint8 *plain);
}
#endif
} // namespace kernels
} // namespace rawproc
