// runTotals on 128-bit vectors.
#include "runtotals_sets.h"

#if RAWPROC_RUNTOTALS_X86
#include <immintrin.h>

#include <cmath>

namespace rawproc {
namespace kernels {
namespace sse2 {
namespace {
using V = __m128;
constexpr int Lanes = 4;
inline V load(const float *p) { return _mm_loadu_ps(p); }
inline void store(float *p, V v) { _mm_storeu_ps(p, v); }
inline V set1(float v) { return _mm_set1_ps(v); }
inline V vmax(V a, V b) { return _mm_max_ps(a, b); }
inline V vmin(V a, V b) { return _mm_min_ps(a, b); }
inline V vabs(V a) { return _mm_andnot_ps(_mm_set1_ps(-0.0f), a); }
inline V zeroToInf(V a)
{
    const __m128 isZero = _mm_cmpeq_ps(a, _mm_setzero_ps());
    return _mm_or_ps(_mm_and_ps(isZero, _mm_set1_ps(std::numeric_limits<float>::infinity())), _mm_andnot_ps(isZero, a));
}
struct S
{
    __m128d lo, hi; // lanes 0 1, lanes 2 3
};
inline S sumZero() { return {_mm_setzero_pd(), _mm_setzero_pd()}; }
inline S addSum(S s, V v) { return {_mm_add_pd(s.lo, _mm_cvtps_pd(v)), _mm_add_pd(s.hi, _mm_cvtps_pd(_mm_movehl_ps(v, v)))}; }
inline void storeSum(double *p, S s)
{
    _mm_storeu_pd(p, s.lo);
    _mm_storeu_pd(p + 2, s.hi);
}
} // namespace
#include "runtotals.simd.h"
} // namespace sse2
} // namespace kernels
} // namespace rawproc
#endif
