// The detail layer's rows on 256-bit vectors (this file's flags: rawproc's
// CMakeLists). No product and sum here may be fused: the flags keep
// contraction off.
#include "detaillayer_sets.h"

#if defined(__x86_64__) && defined(__GNUC__)
#include "detaillayer_common.h"

#include <immintrin.h>

#include <cstring>

namespace rawproc {
namespace kernels {
namespace {

// std::round of values that are not negative (and below 2^52, or NaN).
inline __m256d roundPositiveAvx2(__m256d v)
{
    const __m256d whole = _mm256_round_pd(v, _MM_FROUND_TO_ZERO | _MM_FROUND_NO_EXC);
    return _mm256_add_pd(whole, _mm256_and_pd(_mm256_cmp_pd(_mm256_sub_pd(v, whole), _mm256_set1_pd(0.5), _CMP_GE_OQ),
                                              _mm256_set1_pd(1.0)));
}

// One row of the kernel's estimates as in detailLayer320x240, sixteen pixels
// at a time (the same bound holds whatever the lane count); returns the
// first column left to the caller.
int detailRowAvx2(const qint16 *r1, const qint16 *r2, const quint16 *m0, const quint16 *m, int y, quint8 *out)
{
    constexpr float ca = float(DetailKernel[0][0] * 0.5), cb = float(DetailKernel[0][1] * 0.5),
                    cc = float(DetailKernel[0][2] * 0.5), cd = float(DetailKernel[1][1] * 0.5),
                    ce = float(DetailKernel[1][2] * 0.5), cf = float(DetailKernel[2][2] * 0.5);
    const __m256 va = _mm256_set1_ps(ca), vb = _mm256_set1_ps(cb), vc = _mm256_set1_ps(cc), vd = _mm256_set1_ps(cd),
                 ve = _mm256_set1_ps(ce), vf = _mm256_set1_ps(cf), floor4 = _mm256_set1_ps(4.0f - DetailSlack);
    const __m256d slack = _mm256_set1_pd(DetailSlack), four = _mm256_set1_pd(4.0), top = _mm256_set1_pd(255.0),
                  onePointFive = _mm256_set1_pd(1.5);
    const __m256i wab = _mm256_set1_epi32(CoarseWeights::ab), wcd = _mm256_set1_epi32(CoarseWeights::cd),
                  wef = _mm256_set1_epi32(CoarseWeights::ef);
    const __m256i coarseFloor = _mm256_set1_epi32(CoarseWeights::floor);
#define RFR_AT(p) _mm256_loadu_si256(reinterpret_cast<const __m256i *>(p))
#define RFR_HALF(g, h) \
    _mm256_cvtepi32_ps(_mm256_cvtepu16_epi32(h ? _mm256_extracti128_si256(g, 1) : _mm256_castsi256_si128(g)))
    int x = 5;
    for (; x + 15 <= 313; x += 16) {
        const __m256i ga = _mm256_add_epi16(RFR_AT(r2 + x - 2), RFR_AT(r2 + x + 2));
        const __m256i gb = _mm256_add_epi16(_mm256_add_epi16(RFR_AT(r2 + x - 1), RFR_AT(r2 + x + 1)),
                                            _mm256_add_epi16(RFR_AT(r1 + x - 2), RFR_AT(r1 + x + 2)));
        const __m256i gc = _mm256_add_epi16(RFR_AT(r2 + x), _mm256_add_epi16(RFR_AT(m0 + x - 2), RFR_AT(m0 + x + 2)));
        const __m256i gd = _mm256_add_epi16(RFR_AT(r1 + x - 1), RFR_AT(r1 + x + 1));
        const __m256i ge = _mm256_add_epi16(RFR_AT(r1 + x), _mm256_add_epi16(RFR_AT(m0 + x - 1), RFR_AT(m0 + x + 1)));
        const __m256i gf = RFR_AT(m0 + x);
        // the coarse sum (see CoarseWeights): at most its floor
        // everywhere, all sixteen are 0
        {
            const __m256i lo = _mm256_add_epi32(
                _mm256_add_epi32(_mm256_madd_epi16(_mm256_unpacklo_epi16(ga, gb), wab),
                                 _mm256_madd_epi16(_mm256_unpacklo_epi16(gc, gd), wcd)),
                _mm256_madd_epi16(_mm256_unpacklo_epi16(ge, gf), wef));
            const __m256i hi = _mm256_add_epi32(
                _mm256_add_epi32(_mm256_madd_epi16(_mm256_unpackhi_epi16(ga, gb), wab),
                                 _mm256_madd_epi16(_mm256_unpackhi_epi16(gc, gd), wcd)),
                _mm256_madd_epi16(_mm256_unpackhi_epi16(ge, gf), wef));
            if (!_mm256_movemask_epi8(_mm256_or_si256(_mm256_cmpgt_epi32(lo, coarseFloor), _mm256_cmpgt_epi32(hi, coarseFloor))))
                continue;
        }
        for (int h = 0; h < 2; ++h) {
            __m256 sum = _mm256_mul_ps(RFR_HALF(gf, h), vf);
            sum = _mm256_add_ps(sum, _mm256_mul_ps(RFR_HALF(ge, h), ve));
            sum = _mm256_add_ps(sum, _mm256_mul_ps(RFR_HALF(gd, h), vd));
            sum = _mm256_add_ps(sum, _mm256_mul_ps(RFR_HALF(gc, h), vc));
            sum = _mm256_add_ps(sum, _mm256_mul_ps(RFR_HALF(gb, h), vb));
            sum = _mm256_add_ps(sum, _mm256_mul_ps(RFR_HALF(ga, h), va));
            // nothing reaches 4 - DetailSlack in float: all 0 (below 4
            // with the slack too)
            if (!_mm256_movemask_ps(_mm256_cmp_ps(sum, floor4, _CMP_GE_OQ)))
                continue;
            // detailFromEstimate four lanes at a time in double; lanes it
            // leaves open get the exact sum
            int open = 0;
            __m128i values[2];
            for (int q = 0; q < 2; ++q) {
                const __m256d estimate = _mm256_cvtps_pd(q ? _mm256_extractf128_ps(sum, 1) : _mm256_castps256_ps128(sum));
                const __m256d lo = _mm256_sub_pd(estimate, slack), hi = _mm256_add_pd(estimate, slack);
                const __m256d below = _mm256_cmp_pd(hi, four, _CMP_LT_OQ);
                const __m256d above = _mm256_cmp_pd(lo, four, _CMP_GE_OQ);
                const __m256d first = roundPositiveAvx2(_mm256_mul_pd(onePointFive, lo));
                const __m256d last = roundPositiveAvx2(_mm256_mul_pd(onePointFive, hi));
                const __m256d full = _mm256_cmp_pd(first, top, _CMP_GE_OQ);
                const __m256d decided = _mm256_or_pd(
                    below, _mm256_and_pd(above, _mm256_or_pd(full, _mm256_cmp_pd(first, last, _CMP_EQ_OQ))));
                open |= (~_mm256_movemask_pd(decided) & 15) << (4 * q);
                // 0 below, 255 when full, else the first rounding
                const __m256d value = _mm256_andnot_pd(below, _mm256_blendv_pd(first, top, full));
                values[q] = _mm256_cvttpd_epi32(value);
            }
            const __m128i words = _mm_packs_epi32(values[0], values[1]);
            _mm_storel_epi64(reinterpret_cast<__m128i *>(out + x + 8 * h), _mm_packus_epi16(words, words));
            while (open) {
                const int k = __builtin_ctz(open);
                open &= open - 1;
                out[x + 8 * h + k] = detailExact(m, x + 8 * h + k, y);
            }
        }
    }
#undef RFR_AT
#undef RFR_HALF
    return x;
}

// Sixteen 32-bit values of 0..255, in order, as bytes.
inline __m128i bytesOfWordsAvx2(__m256i l0, __m256i l1)
{
    const __m256i words = _mm256_permute4x64_epi64(_mm256_packus_epi32(l0, l1), 0xD8);
    return _mm_packus_epi16(_mm256_castsi256_si128(words), _mm256_extracti128_si256(words, 1));
}

// The level image of detailLayer320x240 for a range of 1..32767, and with it
// each pixel's plain level floor(255 d / range) (into plain), for d the raw
// value less low kept within 0..range: with 255 d = q range + r, the image
// level floor((510 d + range) / (2 range)) is q, plus 1 where 2 r reaches
// range. q is the truncated float quotient (255 d below 2^24, range below
// 2^17, so it is the integer quotient). n: a multiple of 16.
// Up to a range of 8192 the quotient comes from a product instead: with
// 255 d + 0.5 exact in float and the rounded reciprocal of range, the
// product lies within 256 x 2^-23 (3.1e-5) of q + (r + 0.5) / range, whose
// part below 1 keeps 0.5 / range (6.1e-5 or more) from either whole
// number, so its truncation is q too.
template <bool ByReciprocal>
void levelImageAvx2(const quint16 *raw, int n, int low, int range, quint8 *a, quint8 *plain)
{
    const __m256i lowV = _mm256_set1_epi16(static_cast<short>(low)), rangeV = _mm256_set1_epi16(static_cast<short>(range));
    const __m256i range32 = _mm256_set1_epi32(range), below = _mm256_set1_epi32(range - 1);
    const __m256 divisor = _mm256_set1_ps(float(range));
    const __m256 reciprocal = _mm256_set1_ps(1.0f / float(range)), half = _mm256_set1_ps(0.5f);
    for (int i = 0; i < n; i += 16) {
        __m256i d = _mm256_subs_epu16(_mm256_loadu_si256(reinterpret_cast<const __m256i *>(raw + i)), lowV);
        d = _mm256_min_epu16(d, rangeV);
        __m256i q[2], level[2];
        for (int h = 0; h < 2; ++h) {
            const __m256i d32 = _mm256_cvtepu16_epi32(h ? _mm256_extracti128_si256(d, 1) : _mm256_castsi256_si128(d));
            const __m256i n255 = _mm256_sub_epi32(_mm256_slli_epi32(d32, 8), d32);
            if (ByReciprocal)
                q[h] = _mm256_cvttps_epi32(_mm256_mul_ps(_mm256_add_ps(_mm256_cvtepi32_ps(n255), half), reciprocal));
            else
                q[h] = _mm256_cvttps_epi32(_mm256_div_ps(_mm256_cvtepi32_ps(n255), divisor));
            const __m256i r2 = _mm256_slli_epi32(_mm256_sub_epi32(n255, _mm256_mullo_epi32(q[h], range32)), 1);
            // + 1 where 2 r > range - 1
            level[h] = _mm256_sub_epi32(q[h], _mm256_cmpgt_epi32(r2, below));
        }
        _mm_storeu_si128(reinterpret_cast<__m128i *>(a + i), bytesOfWordsAvx2(level[0], level[1]));
        _mm_storeu_si128(reinterpret_cast<__m128i *>(plain + i), bytesOfWordsAvx2(q[0], q[1]));
    }
}

} // namespace

int avx2::detailRow(const qint16 *r1, const qint16 *r2, const quint16 *m0, const quint16 *m, int y, quint8 *out)
{
    return detailRowAvx2(r1, r2, m0, m, y, out);
}

void avx2::levelImage(const quint16 *raw, int n, int low, int range, quint8 *a, quint8 *plain)
{
    if (range <= 8192)
        levelImageAvx2<true>(raw, n, low, range, a, plain);
    else
        levelImageAvx2<false>(raw, n, low, range, a, plain);
}

} // namespace kernels
} // namespace rawproc
#endif
