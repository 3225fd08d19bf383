#pragma once

// The variants of frameMinMax, one per instruction set it is built for.
// (No 256-bit variant: measured against the 128-bit one it saved about a
// microsecond of a 320 x 240 frame.)

#if defined(__x86_64__) && defined(__GNUC__)
#define RAWPROC_KERNELS_X86 1
#else
#define RAWPROC_KERNELS_X86 0
#endif

namespace rawproc {
namespace kernels {
namespace plain {
void frameMinMax(const float *t, int n, float *maxT, float *minT);
int firstEqual(const float *t, int n, float value);
}
#if RAWPROC_KERNELS_X86
namespace sse2 {
void frameMinMax(const float *t, int n, float *maxT, float *minT);
int firstEqual(const float *t, int n, float value);
}
#endif
} // namespace kernels
} // namespace rawproc
