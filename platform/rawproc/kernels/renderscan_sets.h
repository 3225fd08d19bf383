#pragma once

// The variants of the renderer's passes (renderscan.h), one per instruction
// set they are built for (one body of both, renderscan.simd.h).

#include <QtGlobal>

#include <algorithm>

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
RAWPROC_RENDERSCAN_DECLARE
}
#endif

namespace {
// One raw value's slot: less low, clamped to 0..last.
inline int codeSlot(int raw, int low, int last) { return std::clamp(raw - low, 0, last); }

// A code's level (its low byte) less the detail d, at least 0.
inline quint16 codeLessDetail(int code, int d)
{
    return static_cast<quint16>((code & 0xFF00) | std::max(0, (code & 0xFF) - d));
}
} // namespace
} // namespace kernels
} // namespace rawproc

#undef RAWPROC_RENDERSCAN_DECLARE
