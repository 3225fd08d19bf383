// toolRowSpan on 128-bit vectors: a group of four as one vector.
#include "toolspan_sets.h"

#if RAWPROC_TOOLSPAN_X86
#include <immintrin.h>

#include <limits>

namespace rawproc {
namespace kernels {
namespace sse2 {
namespace {
using Q = __m128;
using V = __m128;
constexpr int Lanes = 4;
inline Q loadQuad(const float *p) { return _mm_loadu_ps(p); }
inline V load(const float *p) { return _mm_loadu_ps(p); }
// v - v is 0 for a finite value and a NaN for an infinity or a NaN (no
// constant held for the test, which leaves the loop its registers).
inline unsigned badLanes(V v)
{
    const __m128 d = _mm_sub_ps(v, v);
    return unsigned(_mm_movemask_ps(_mm_cmpunord_ps(d, d)));
}
inline bool badQuad(Q q) { return badLanes(q) != 0; }
inline Q quad(V v, int) { return v; }
inline Q qset1(float v) { return _mm_set1_ps(v); }
inline Q qmax(Q a, Q b) { return _mm_max_ps(a, b); }
inline Q qmin(Q a, Q b) { return _mm_min_ps(a, b); }
inline void storeQuad(float *p, Q q) { _mm_storeu_ps(p, q); }
struct S
{
    __m128d lo, hi; // lanes 0..1, lanes 2..3
};
inline S sumZero() { return {_mm_setzero_pd(), _mm_setzero_pd()}; }
inline S addSum(S s, Q q)
{
    const __m128 upper = _mm_castsi128_ps(_mm_shuffle_epi32(_mm_castps_si128(q), _MM_SHUFFLE(3, 2, 3, 2)));
    return {_mm_add_pd(s.lo, _mm_cvtps_pd(q)), _mm_add_pd(s.hi, _mm_cvtps_pd(upper))};
}
inline void storeSum(double *p, S s)
{
    _mm_storeu_pd(p, s.lo);
    _mm_storeu_pd(p + 2, s.hi);
}
// Four records (x, y, value) are three vectors: x0 y v0 x1 | y v1 x2 y |
// v2 x3 y v3. XI holds them with the values' words 0; the next four
// columns' differ only in their x words.
struct XI
{
    __m128i a, b, c;
};
inline XI columns(int x, int y)
{
    // x, y and 0 placed by shuffles of one vector: fewer instructions a
    // call than building each word
    const __m128i xy = _mm_unpacklo_epi32(_mm_cvtsi32_si128(x), _mm_cvtsi32_si128(y)); // x y 0 0
    return {_mm_add_epi32(_mm_shuffle_epi32(xy, _MM_SHUFFLE(0, 2, 1, 0)), _mm_setr_epi32(0, 0, 0, 1)),
            _mm_add_epi32(_mm_shuffle_epi32(xy, _MM_SHUFFLE(1, 0, 2, 1)), _mm_setr_epi32(0, 0, 2, 0)),
            _mm_add_epi32(_mm_shuffle_epi32(xy, _MM_SHUFFLE(2, 1, 0, 2)), _mm_setr_epi32(0, 3, 0, 0))};
}
inline XI nextColumns(XI r)
{
    return {_mm_add_epi32(r.a, _mm_setr_epi32(4, 0, 0, 4)), _mm_add_epi32(r.b, _mm_setr_epi32(0, 0, 4, 0)),
            _mm_add_epi32(r.c, _mm_setr_epi32(0, 4, 0, 0))};
}
inline void putRecords(quint32 *out, XI r, V v)
{
    const __m128i t = _mm_castps_si128(v);
    const __m128i v0 = _mm_and_si128(_mm_shuffle_epi32(t, _MM_SHUFFLE(0, 0, 0, 0)), _mm_setr_epi32(0, 0, -1, 0));
    const __m128i v1 = _mm_and_si128(_mm_shuffle_epi32(t, _MM_SHUFFLE(1, 1, 1, 1)), _mm_setr_epi32(0, -1, 0, 0));
    const __m128i v23 = _mm_and_si128(_mm_shuffle_epi32(t, _MM_SHUFFLE(3, 2, 2, 2)), _mm_setr_epi32(-1, 0, 0, -1));
    auto *o = reinterpret_cast<__m128i *>(out);
    _mm_storeu_si128(o, _mm_or_si128(r.a, v0));
    _mm_storeu_si128(o + 1, _mm_or_si128(r.b, v1));
    _mm_storeu_si128(o + 2, _mm_or_si128(r.c, v23));
}
inline void putQuadRecords(quint32 *out, int x, int y, Q q) { putRecords(out, columns(x, y), q); }
} // namespace
#include "toolspan.simd.h"
} // namespace sse2
} // namespace kernels
} // namespace rawproc
#endif
