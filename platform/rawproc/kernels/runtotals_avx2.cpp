// runTotals on 256-bit vectors (this file's flags: rawproc's CMakeLists).
#include "runtotals_sets.h"

#if RAWPROC_RUNTOTALS_X86
#include <immintrin.h>

#include <cmath>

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
inline V vabs(V a) { return _mm256_andnot_ps(_mm256_set1_ps(-0.0f), a); }
inline V zeroToInf(V a)
{
    const __m256 isZero = _mm256_cmp_ps(a, _mm256_setzero_ps(), _CMP_EQ_OQ);
    return _mm256_blendv_ps(a, _mm256_set1_ps(std::numeric_limits<float>::infinity()), isZero);
}
struct S
{
    __m256d lo, hi; // lanes 0..3, lanes 4..7
};
inline S sumZero() { return {_mm256_setzero_pd(), _mm256_setzero_pd()}; }
inline S addSum(S s, V v)
{
    return {_mm256_add_pd(s.lo, _mm256_cvtps_pd(_mm256_castps256_ps128(v))),
            _mm256_add_pd(s.hi, _mm256_cvtps_pd(_mm256_extractf128_ps(v, 1)))};
}
inline void storeSum(double *p, S s)
{
    _mm256_storeu_pd(p, s.lo);
    _mm256_storeu_pd(p + 4, s.hi);
}
} // namespace
#include "runtotals.simd.h"
} // namespace avx2
} // namespace kernels
} // namespace rawproc
#endif
