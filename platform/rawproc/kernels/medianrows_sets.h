#pragma once

// The variants of the median rows, one per instruction set they are built for.

#include <QtGlobal>

namespace rawproc {
namespace kernels {
namespace plain {
void medianRowPair(const quint8 *a, int y, quint8 *s, quint16 *out0, quint16 *out1);
}
#if defined(__x86_64__) && defined(__GNUC__)
namespace sse2 {
void medianRowPair(const quint8 *a, int y, quint8 *s, quint16 *out0, quint16 *out1);
}
namespace avx2 {
void medianRowPair(const quint8 *a, int y, quint8 *s, quint16 *out0, quint16 *out1);
}
namespace avx512 {
void medianRowPair(const quint8 *a, int y, quint8 *s, quint16 *out0, quint16 *out1);
}
#endif
} // namespace kernels
} // namespace rawproc
