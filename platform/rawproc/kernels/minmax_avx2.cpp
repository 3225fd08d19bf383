// frameMinMax on 256-bit vectors (compiled with -mavx2 -mfma).
#include "minmax_sets.h"

#if RAWPROC_KERNELS_X86
#include <immintrin.h>

namespace rawproc {
namespace kernels {
namespace avx2 {
namespace {
using V = __m256;
constexpr int Lanes = 8;
inline V load(const float *p) { return _mm256_loadu_ps(p); }
inline void store(float *p, V v) { _mm256_storeu_ps(p, v); }
inline V set1(float v) { return _mm256_set1_ps(v); }
inline V vmax(V a, V b) { return _mm256_max_ps(a, b); }
inline V vmin(V a, V b) { return _mm256_min_ps(a, b); }
} // namespace
#include "minmax.simd.h"
} // namespace avx2
} // namespace kernels
} // namespace rawproc
#endif
