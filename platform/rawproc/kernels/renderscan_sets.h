#pragma once

// The variants of the renderer's passes (renderscan.h), one per instruction
// set they are built for (quietBlocks: one body, renderscan.simd.h; it alone
// has a 256-bit variant).

#include <QtGlobal>

#if defined(__x86_64__) && defined(__GNUC__)
#define RAWPROC_RENDERSCAN_X86 1
#else
#define RAWPROC_RENDERSCAN_X86 0
#endif

#define RAWPROC_RENDERSCAN_DECLARE                                                                                  \
    int quietBlocks(const float *temps, int i, int n, float max, float min);                                        \
    void codeIndexRow(const quint16 *raw, const quint8 *d, int width, int low, int last, const quint16 *codes,      \
                      quint16 *index);

namespace rawproc {
namespace kernels {
namespace plain {
RAWPROC_RENDERSCAN_DECLARE
}
#if RAWPROC_RENDERSCAN_X86
namespace sse2 {
RAWPROC_RENDERSCAN_DECLARE
}
namespace avx2 {
int quietBlocks(const float *temps, int i, int n, float max, float min);
}
#endif
} // namespace kernels
} // namespace rawproc

#undef RAWPROC_RENDERSCAN_DECLARE
