#pragma once

// The variants of the byte-order kernels, one per instruction set they are
// built for.

#include <QtGlobal>

#if defined(__x86_64__) && defined(__GNUC__)
#define RAWPROC_BYTEORDER_X86 1
#else
#define RAWPROC_BYTEORDER_X86 0
#endif

#define RAWPROC_BYTEORDER_DECLARE                                                                                    \
    void wordsToFloats(const uchar *in, int count, int stride, bool bigEndian, float *dst, float *maxT, float *minT); \
    void bigEndianHalfwords(const uchar *in, int count, quint16 *dst);

namespace rawproc {
namespace kernels {
namespace plain {
RAWPROC_BYTEORDER_DECLARE
}
#if RAWPROC_BYTEORDER_X86
namespace sse2 {
RAWPROC_BYTEORDER_DECLARE
}
namespace avx2 {
// (words only: the 16-bit values have no 256-bit variant)
void wordsToFloats(const uchar *in, int count, int stride, bool bigEndian, float *dst, float *maxT, float *minT);
}
#endif
} // namespace kernels
} // namespace rawproc

#undef RAWPROC_BYTEORDER_DECLARE
