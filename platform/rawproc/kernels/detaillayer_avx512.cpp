// The detail layer's kernel rows and level image on 512-bit vectors (this
// file's flags: rawproc's CMakeLists). Every product, quotient and sum
// carries its rounding mode, so that none can be fused into a multiply-add
// (which would round once, not twice); the flags keep contraction off
// besides.
#include "detaillayer_sets.h"

#if RAWPROC_DETAIL_X86
#include "detaillayer_common.h"

#include <immintrin.h>

#include <cstring>

#if !defined(__clang__)
// (GCC 12 takes the undefined upper halves inside the conversion intrinsics
// for uninitialised values)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
#pragma GCC diagnostic ignored "-Wuninitialized"
#endif

namespace rawproc {
namespace kernels {
namespace avx512 {
namespace {
constexpr int Near = _MM_FROUND_TO_NEAREST_INT | _MM_FROUND_NO_EXC;
using W = __m512i;
constexpr int Lanes = 32, Parts = 2;
inline W load16(const void *p) { return _mm512_loadu_si512(p); }
inline void store16(void *p, W v) { _mm512_storeu_si512(p, v); }
inline W add16(W a, W b) { return _mm512_add_epi16(a, b); }
using F = __m512;
inline F fset1(float v) { return _mm512_set1_ps(v); }
inline F toFloat(W g, int part)
{
    return _mm512_cvtepi32_ps(_mm512_cvtepu16_epi32(part ? _mm512_extracti64x4_epi64(g, 1) : _mm512_castsi512_si256(g)));
}
inline F fmul(F a, F b) { return _mm512_mul_round_ps(a, b, Near); }
inline F fadd(F a, F b) { return _mm512_add_round_ps(a, b, Near); }
// (the unpacks keep 128-bit lanes: dwords 0..7 of lo and hi are pixels
// 0..15, dwords 8..15 pixels 16..31)
inline unsigned coarseParts(W ga, W gb, W gc, W gd, W ge, W gf)
{
    const __m512i wab = _mm512_set1_epi32(CoarseWeights::ab), wcd = _mm512_set1_epi32(CoarseWeights::cd),
                  wef = _mm512_set1_epi32(CoarseWeights::ef), coarseFloor = _mm512_set1_epi32(CoarseWeights::floor);
    const __m512i lo = _mm512_add_epi32(_mm512_add_epi32(_mm512_madd_epi16(_mm512_unpacklo_epi16(ga, gb), wab),
                                                         _mm512_madd_epi16(_mm512_unpacklo_epi16(gc, gd), wcd)),
                                        _mm512_madd_epi16(_mm512_unpacklo_epi16(ge, gf), wef));
    const __m512i hi = _mm512_add_epi32(_mm512_add_epi32(_mm512_madd_epi16(_mm512_unpackhi_epi16(ga, gb), wab),
                                                         _mm512_madd_epi16(_mm512_unpackhi_epi16(gc, gd), wcd)),
                                        _mm512_madd_epi16(_mm512_unpackhi_epi16(ge, gf), wef));
    const unsigned dwords = _mm512_cmpgt_epi32_mask(lo, coarseFloor) | _mm512_cmpgt_epi32_mask(hi, coarseFloor);
    return unsigned((dwords & 0xFF) != 0) | unsigned((dwords & 0xFF00) != 0) << 1;
}
inline unsigned reaching(F sum) { return _mm512_cmp_ps_mask(sum, _mm512_set1_ps(4.0f - DetailSlack), _CMP_GE_OQ); }
// std::round of values that are not negative and below 2^52
inline __m512d roundPositive(__m512d v)
{
    const __m512d whole = _mm512_roundscale_pd(v, _MM_FROUND_TO_ZERO | _MM_FROUND_NO_EXC);
    const __mmask8 up = _mm512_cmp_pd_mask(_mm512_sub_round_pd(v, whole, Near), _mm512_set1_pd(0.5), _CMP_GE_OQ);
    return _mm512_mask_add_round_pd(whole, up, whole, _mm512_set1_pd(1.0), Near);
}
// detailFromEstimate eight lanes at a time in double; lanes it leaves open
// get the exact sum
inline void settle(F sum, unsigned reach, const quint16 *m, int x, int y, quint8 *out)
{
    const __m512d slack = _mm512_set1_pd(DetailSlack), four = _mm512_set1_pd(4.0), top = _mm512_set1_pd(255.0),
                  onePointFive = _mm512_set1_pd(1.5);
    unsigned open = 0;
    __m256i values[2];
    for (int q = 0; q < 2; ++q) {
        // none reaching 4 - DetailSlack: all 0
        if (!((reach >> (8 * q)) & 0xFF)) {
            values[q] = _mm256_setzero_si256();
            continue;
        }
        const __m256 eight =
            q ? _mm256_castpd_ps(_mm512_extractf64x4_pd(_mm512_castps_pd(sum), 1)) : _mm512_castps512_ps256(sum);
        const __m512d estimate = _mm512_cvtps_pd(eight);
        const __m512d lo = _mm512_sub_round_pd(estimate, slack, Near), hi = _mm512_add_round_pd(estimate, slack, Near);
        const __mmask8 below = _mm512_cmp_pd_mask(hi, four, _CMP_LT_OQ);
        const __mmask8 above = _mm512_cmp_pd_mask(lo, four, _CMP_GE_OQ);
        const __m512d first = roundPositive(_mm512_mul_round_pd(onePointFive, lo, Near));
        const __m512d last = roundPositive(_mm512_mul_round_pd(onePointFive, hi, Near));
        const __mmask8 full = _mm512_cmp_pd_mask(first, top, _CMP_GE_OQ);
        const __mmask8 decided = below | (above & (full | _mm512_cmp_pd_mask(first, last, _CMP_EQ_OQ)));
        open |= unsigned(quint8(~decided)) << (8 * q);
        // 0 below, 255 when full, else the first rounding
        const __m512d value = _mm512_maskz_mov_pd(quint8(~below), _mm512_mask_blend_pd(full, first, top));
        values[q] = _mm512_cvttpd_epi32(value);
    }
    const __m512i both = _mm512_inserti64x4(_mm512_castsi256_si512(values[0]), values[1], 1);
    _mm_storeu_si128(reinterpret_cast<__m128i *>(out), _mm512_cvtepi32_epi8(both));
    while (open) {
        const int k = __builtin_ctz(open);
        open &= open - 1;
        out[k] = detailExact(m, x + k, y);
    }
}

using I = __m512i;
inline W set16(quint16 v) { return _mm512_set1_epi16(short(v)); }
inline W subsU16(W a, W b) { return _mm512_subs_epu16(a, b); }
inline W minU16(W a, W b) { return _mm512_min_epu16(a, b); }
inline I widen(W d, int half) { return _mm512_cvtepu16_epi32(half ? _mm512_extracti64x4_epi64(d, 1) : _mm512_castsi512_si256(d)); }
inline I iset1(int v) { return _mm512_set1_epi32(v); }
inline I isub(I a, I b) { return _mm512_sub_epi32(a, b); }
template <int Bits>
inline I ishl(I a) { return _mm512_slli_epi32(a, Bits); }
inline I imullo(I a, I b) { return _mm512_mullo_epi32(a, b); }
inline I iaddWhereAbove(I q, I a, I b) { return _mm512_mask_add_epi32(q, _mm512_cmpgt_epi32_mask(a, b), q, _mm512_set1_epi32(1)); }
inline F toFloatI(I a) { return _mm512_cvtepi32_ps(a); }
inline F exactMulAdd(F a, F b, F c) { return _mm512_fmadd_ps(a, b, c); }
inline I truncate(F a) { return _mm512_cvttps_epi32(a); }
inline F fdiv(F a, F b) { return _mm512_div_round_ps(a, b, Near); }
// The bytes of packus(packus(l0, l1), packus(q0, q1)) hold, per 128-bit lane
// k, four each of l0, l1, q0, q1 (pixels 4k..4k+3 of each): these dwords in
// this order give the 32 levels, then the 32 plain levels.
inline void storeLevels(quint8 *a, quint8 *plain, I l0, I l1, I q0, I q1)
{
    const __m512i order = _mm512_setr_epi32(0, 4, 8, 12, 1, 5, 9, 13, 2, 6, 10, 14, 3, 7, 11, 15);
    const __m512i bytes =
        _mm512_permutexvar_epi32(order, _mm512_packus_epi16(_mm512_packus_epi32(l0, l1), _mm512_packus_epi32(q0, q1)));
    _mm256_storeu_si256(reinterpret_cast<__m256i *>(a), _mm512_castsi512_si256(bytes));
    _mm256_storeu_si256(reinterpret_cast<__m256i *>(plain), _mm512_extracti64x4_epi64(bytes, 1));
}
} // namespace
#define RAWPROC_DETAIL_WIDE_LEVELS 1
#define RAWPROC_DETAIL_ROUNDED_LEVELS 0
#include "detaillayer.simd.h"
#undef RAWPROC_DETAIL_ROUNDED_LEVELS
#undef RAWPROC_DETAIL_WIDE_LEVELS
} // namespace avx512
} // namespace kernels
} // namespace rawproc

#if !defined(__clang__)
#pragma GCC diagnostic pop
#endif
#endif
