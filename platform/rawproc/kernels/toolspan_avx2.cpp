// toolRowSpan on 256-bit vectors (this file's flags: rawproc's CMakeLists):
// two groups of four a vector, each group's lanes still taken in 128 bits.
#include "toolspan_sets.h"

#if RAWPROC_TOOLSPAN_X86
#include <immintrin.h>

#include <limits>

namespace rawproc {
namespace kernels {
namespace avx2 {
namespace {
using Q = __m128;
using V = __m256;
constexpr int Lanes = 8;
inline Q loadQuad(const float *p) { return _mm_loadu_ps(p); }
inline V load(const float *p) { return _mm256_loadu_ps(p); }
// v - v is 0 for a finite value and a NaN for an infinity or a NaN.
inline unsigned badLanes(V v)
{
    const __m256 d = _mm256_sub_ps(v, v);
    return unsigned(_mm256_movemask_ps(_mm256_cmp_ps(d, d, _CMP_UNORD_Q)));
}
inline bool badQuad(Q q)
{
    const __m128 d = _mm_sub_ps(q, q);
    return _mm_movemask_ps(_mm_cmpunord_ps(d, d)) != 0;
}
inline Q quad(V v, int k) { return k == 0 ? _mm256_castps256_ps128(v) : _mm256_extractf128_ps(v, 1); }
inline Q qset1(float v) { return _mm_set1_ps(v); }
inline Q qmax(Q a, Q b) { return _mm_max_ps(a, b); }
inline Q qmin(Q a, Q b) { return _mm_min_ps(a, b); }
inline void storeQuad(float *p, Q q) { _mm_storeu_ps(p, q); }
using S = __m256d;
inline S sumZero() { return _mm256_setzero_pd(); }
inline S addSum(S s, Q q) { return _mm256_add_pd(s, _mm256_cvtps_pd(q)); }
inline void storeSum(double *p, S s) { _mm256_storeu_pd(p, s); }
// Eight records (x, y, value) are three vectors: x0 y v0 x1 y v1 x2 y |
// v2 x3 y v3 x4 y v4 x5 | y v5 x6 y v6 x7 y v7. XI holds them with the
// values' words 0; the next eight columns' differ only in their x words.
struct XI
{
    __m256i a, b, c;
};
inline XI columns(int x, int y)
{
    // x, y and 0 placed by permutes of one vector: fewer instructions a
    // call than building each word
    const __m256i xy = _mm256_castsi128_si256(_mm_unpacklo_epi32(_mm_cvtsi32_si128(x), _mm_cvtsi32_si128(y)));
    auto place = [&](__m256i from, __m256i plus) {
        return _mm256_add_epi32(_mm256_permutevar8x32_epi32(xy, from), plus);
    };
    return {place(_mm256_setr_epi32(0, 1, 2, 0, 1, 2, 0, 1), _mm256_setr_epi32(0, 0, 0, 1, 0, 0, 2, 0)),
            place(_mm256_setr_epi32(2, 0, 1, 2, 0, 1, 2, 0), _mm256_setr_epi32(0, 3, 0, 0, 4, 0, 0, 5)),
            place(_mm256_setr_epi32(1, 2, 0, 1, 2, 0, 1, 2), _mm256_setr_epi32(0, 0, 6, 0, 0, 7, 0, 0))};
}
inline XI nextColumns(XI r)
{
    return {_mm256_add_epi32(r.a, _mm256_setr_epi32(8, 0, 0, 8, 0, 0, 8, 0)),
            _mm256_add_epi32(r.b, _mm256_setr_epi32(0, 8, 0, 0, 8, 0, 0, 8)),
            _mm256_add_epi32(r.c, _mm256_setr_epi32(0, 0, 8, 0, 0, 8, 0, 0))};
}
inline void putRecords(quint32 *out, XI r, V v)
{
    const __m256i t = _mm256_castps_si256(v);
    // each value's word moved to its record, the rest from r
    const __m256i va = _mm256_permutevar8x32_epi32(t, _mm256_setr_epi32(0, 0, 0, 0, 0, 1, 0, 0));
    const __m256i vb = _mm256_permutevar8x32_epi32(t, _mm256_setr_epi32(2, 0, 0, 3, 0, 0, 4, 0));
    const __m256i vc = _mm256_permutevar8x32_epi32(t, _mm256_setr_epi32(0, 5, 0, 0, 6, 0, 0, 7));
    auto *o = reinterpret_cast<__m256i *>(out);
    _mm256_storeu_si256(o, _mm256_blend_epi32(r.a, va, 0x24));
    _mm256_storeu_si256(o + 1, _mm256_blend_epi32(r.b, vb, 0x49));
    _mm256_storeu_si256(o + 2, _mm256_blend_epi32(r.c, vc, 0x92));
}
// One group of a vector whose other group is not all finite.
inline void putQuadRecords(quint32 *out, int x, int y, Q q)
{
    float v[4];
    _mm_storeu_ps(v, q);
    for (int j = 0; j < 4; ++j) {
        out[3 * j] = quint32(x + j);
        out[3 * j + 1] = quint32(y);
        std::memcpy(&out[3 * j + 2], &v[j], sizeof v[j]);
    }
}
} // namespace
#include "toolspan.simd.h"
} // namespace avx2
} // namespace kernels
} // namespace rawproc
#endif
