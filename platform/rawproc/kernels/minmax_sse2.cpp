// frameMinMax on 128-bit vectors.
#include "minmax_sets.h"

#if RAWPROC_KERNELS_X86
#include <immintrin.h>

namespace rawproc {
namespace kernels {
namespace sse2 {
namespace {
using V = __m128;
constexpr int Lanes = 4;
inline V load(const float *p) { return _mm_loadu_ps(p); }
inline void store(float *p, V v) { _mm_storeu_ps(p, v); }
inline V set1(float v) { return _mm_set1_ps(v); }
// The instruction returns its second operand when either is a NaN, so swapping a and b would let a
// NaN into the running maximum.
inline V vmax(V a, V b) { return _mm_max_ps(a, b); }
inline V vmin(V a, V b) { return _mm_min_ps(a, b); }
// Lane 0 is the lowest bit: equality in lanes 0 and 2 gives 5.
inline unsigned equalBits(V a, V b) { return unsigned(_mm_movemask_ps(_mm_cmpeq_ps(a, b))); }
} // namespace
#include "minmax.simd.h"
} // namespace sse2
} // namespace kernels
} // namespace rawproc
#endif
