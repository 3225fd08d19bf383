// The detail layer's rows on 512-bit vectors (this file's flags: rawproc's
// CMakeLists). Every product and sum carries its rounding mode; the flags
// keep contraction off besides.
#include "detaillayer_sets.h"

#if defined(__x86_64__) && defined(__GNUC__)
#include "detaillayer_common.h"

#include <immintrin.h>

#include <cstring>

namespace rawproc {
namespace kernels {
namespace {

// The row sums r1 and r2 of row y (see detailLayer320x240), then detailRowAvx2
// thirty-two pixels at a time in AVX-512 registers, writing every pixel of
// the row (0 where passed over, and in the columns the kernel does not
// reach): over 5..313 in nine steps from 5, then one at 282 that repeats
// pixels 282..292 (with the same values). Each lane goes through the same
// operations as there: the coarse sum in the same integers, the float sum
// of the same products in the same order, the decisions of
// detailFromEstimate in double. Every product and sum carries its rounding
// mode, so none can be fused into a multiply-add (which would round once,
// not twice).
#if !defined(__clang__)
// (GCC 12 takes the undefined upper halves inside the conversion intrinsics
// for uninitialised values)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
#pragma GCC diagnostic ignored "-Wuninitialized"
#endif
void detailRowAvx512(qint16 *r1, qint16 *r2, const quint16 *m0, const quint16 *m, int y, quint8 *out)
{
    constexpr int Near = _MM_FROUND_TO_NEAREST_INT | _MM_FROUND_NO_EXC;
    constexpr float ca = float(DetailKernel[0][0] * 0.5), cb = float(DetailKernel[0][1] * 0.5),
                    cc = float(DetailKernel[0][2] * 0.5), cd = float(DetailKernel[1][1] * 0.5),
                    ce = float(DetailKernel[1][2] * 0.5), cf = float(DetailKernel[2][2] * 0.5);
    const __m512 va = _mm512_set1_ps(ca), vb = _mm512_set1_ps(cb), vc = _mm512_set1_ps(cc), vd = _mm512_set1_ps(cd),
                 ve = _mm512_set1_ps(ce), vf = _mm512_set1_ps(cf), floor4 = _mm512_set1_ps(4.0f - DetailSlack);
    const __m512d slack = _mm512_set1_pd(DetailSlack), four = _mm512_set1_pd(4.0), top = _mm512_set1_pd(255.0),
                  onePointFive = _mm512_set1_pd(1.5), half = _mm512_set1_pd(0.5), one = _mm512_set1_pd(1.0);
    const __m512i wab = _mm512_set1_epi32(CoarseWeights::ab), wcd = _mm512_set1_epi32(CoarseWeights::cd),
                  wef = _mm512_set1_epi32(CoarseWeights::ef), coarseFloor = _mm512_set1_epi32(CoarseWeights::floor);
    // std::round of values that are not negative and below 2^52
#define RFR_ROUND_POSITIVE(v, out)                                                                                 \
    {                                                                                                              \
        const __m512d whole_ = _mm512_roundscale_pd(v, _MM_FROUND_TO_ZERO | _MM_FROUND_NO_EXC);                    \
        const __mmask8 up_ = _mm512_cmp_pd_mask(_mm512_sub_round_pd(v, whole_, Near), half, _CMP_GE_OQ);           \
        out = _mm512_mask_add_round_pd(whole_, up_, whole_, one, Near);                                            \
    }
#define RFR_AT(p) _mm512_loadu_si512(reinterpret_cast<const void *>(p))
    std::memset(out, 0, 5);
    std::memset(out + 314, 0, 6);
    // the near rows (y +- 1) and far rows (y +- 2) added
    for (int x = 0; x < 320; x += 32) {
        _mm512_storeu_si512(r1 + x, _mm512_add_epi16(RFR_AT(m0 + x - 320), RFR_AT(m0 + x + 320)));
        _mm512_storeu_si512(r2 + x, _mm512_add_epi16(RFR_AT(m0 + x - 640), RFR_AT(m0 + x + 640)));
    }
    for (int step = 0; step < 10; ++step) {
        const int x = step < 9 ? 5 + 32 * step : 313 - 31;
        const __m512i ga = _mm512_add_epi16(RFR_AT(r2 + x - 2), RFR_AT(r2 + x + 2));
        const __m512i gb = _mm512_add_epi16(_mm512_add_epi16(RFR_AT(r2 + x - 1), RFR_AT(r2 + x + 1)),
                                            _mm512_add_epi16(RFR_AT(r1 + x - 2), RFR_AT(r1 + x + 2)));
        const __m512i gc = _mm512_add_epi16(RFR_AT(r2 + x), _mm512_add_epi16(RFR_AT(m0 + x - 2), RFR_AT(m0 + x + 2)));
        const __m512i gd = _mm512_add_epi16(RFR_AT(r1 + x - 1), RFR_AT(r1 + x + 1));
        const __m512i ge = _mm512_add_epi16(RFR_AT(r1 + x), _mm512_add_epi16(RFR_AT(m0 + x - 1), RFR_AT(m0 + x + 1)));
        const __m512i gf = RFR_AT(m0 + x);
        unsigned candidates;
        {
            const __m512i lo = _mm512_add_epi32(
                _mm512_add_epi32(_mm512_madd_epi16(_mm512_unpacklo_epi16(ga, gb), wab),
                                 _mm512_madd_epi16(_mm512_unpacklo_epi16(gc, gd), wcd)),
                _mm512_madd_epi16(_mm512_unpacklo_epi16(ge, gf), wef));
            const __m512i hi = _mm512_add_epi32(
                _mm512_add_epi32(_mm512_madd_epi16(_mm512_unpackhi_epi16(ga, gb), wab),
                                 _mm512_madd_epi16(_mm512_unpackhi_epi16(gc, gd), wcd)),
                _mm512_madd_epi16(_mm512_unpackhi_epi16(ge, gf), wef));
            // (the unpacks keep 128-bit lanes: dwords 0..7 of lo and hi
            // are pixels 0..15, dwords 8..15 pixels 16..31)
            candidates = _mm512_cmpgt_epi32_mask(lo, coarseFloor) | _mm512_cmpgt_epi32_mask(hi, coarseFloor);
            if (!candidates) {
                _mm256_storeu_si256(reinterpret_cast<__m256i *>(out + x), _mm256_setzero_si256());
                continue;
            }
        }
        for (int h = 0; h < 2; ++h) {
            if (!((candidates >> (8 * h)) & 0xFF)) {
                _mm_storeu_si128(reinterpret_cast<__m128i *>(out + x + 16 * h), _mm_setzero_si128());
                continue;
            }
#define RFR_PART(g) _mm512_cvtepi32_ps(_mm512_cvtepu16_epi32(h ? _mm512_extracti64x4_epi64(g, 1) : _mm512_castsi512_si256(g)))
            __m512 sum = _mm512_mul_round_ps(RFR_PART(gf), vf, Near);
            sum = _mm512_add_round_ps(sum, _mm512_mul_round_ps(RFR_PART(ge), ve, Near), Near);
            sum = _mm512_add_round_ps(sum, _mm512_mul_round_ps(RFR_PART(gd), vd, Near), Near);
            sum = _mm512_add_round_ps(sum, _mm512_mul_round_ps(RFR_PART(gc), vc, Near), Near);
            sum = _mm512_add_round_ps(sum, _mm512_mul_round_ps(RFR_PART(gb), vb, Near), Near);
            sum = _mm512_add_round_ps(sum, _mm512_mul_round_ps(RFR_PART(ga), va, Near), Near);
            const unsigned reach = _mm512_cmp_ps_mask(sum, floor4, _CMP_GE_OQ);
            if (!reach) {
                _mm_storeu_si128(reinterpret_cast<__m128i *>(out + x + 16 * h), _mm_setzero_si128());
                continue;
            }
            unsigned open = 0;
            __m256i values[2];
            for (int q = 0; q < 2; ++q) {
                // none reaching 4 - DetailSlack: all 0
                if (!((reach >> (8 * q)) & 0xFF)) {
                    values[q] = _mm256_setzero_si256();
                    continue;
                }
                const __m256 eight = q ? _mm256_castpd_ps(_mm512_extractf64x4_pd(_mm512_castps_pd(sum), 1))
                                       : _mm512_castps512_ps256(sum);
                const __m512d estimate = _mm512_cvtps_pd(eight);
                const __m512d lo = _mm512_sub_round_pd(estimate, slack, Near),
                              hi = _mm512_add_round_pd(estimate, slack, Near);
                const __mmask8 below = _mm512_cmp_pd_mask(hi, four, _CMP_LT_OQ);
                const __mmask8 above = _mm512_cmp_pd_mask(lo, four, _CMP_GE_OQ);
                __m512d first, last;
                RFR_ROUND_POSITIVE(_mm512_mul_round_pd(onePointFive, lo, Near), first)
                RFR_ROUND_POSITIVE(_mm512_mul_round_pd(onePointFive, hi, Near), last)
                const __mmask8 full = _mm512_cmp_pd_mask(first, top, _CMP_GE_OQ);
                const __mmask8 decided = below | (above & (full | _mm512_cmp_pd_mask(first, last, _CMP_EQ_OQ)));
                open |= unsigned(quint8(~decided)) << (8 * q);
                // 0 below, 255 when full, else the first rounding
                const __m512d value = _mm512_maskz_mov_pd(quint8(~below), _mm512_mask_blend_pd(full, first, top));
                values[q] = _mm512_cvttpd_epi32(value);
            }
            const __m512i both = _mm512_inserti64x4(_mm512_castsi256_si512(values[0]), values[1], 1);
            _mm_storeu_si128(reinterpret_cast<__m128i *>(out + x + 16 * h), _mm512_cvtepi32_epi8(both));
            while (open) {
                const int k = __builtin_ctz(open);
                open &= open - 1;
                out[x + 16 * h + k] = detailExact(m, x + 16 * h + k, y);
            }
        }
    }
#undef RFR_PART
#undef RFR_AT
#undef RFR_ROUND_POSITIVE
}
#if !defined(__clang__)
#pragma GCC diagnostic pop
#endif

// levelImageAvx2 (detaillayer_avx2.cpp) thirty-two pixels at a time in AVX-512 registers: up to a
// range of 4096 both levels from products (see below), else each lane
// through the same operations as there (the product with the reciprocal up
// to a range of 8192, the quotient above; each product or quotient carries
// its rounding mode, so it stays one rounded operation). n: a multiple of 32.
#if !defined(__clang__)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
#pragma GCC diagnostic ignored "-Wuninitialized"
#endif
void levelImageAvx512(const quint16 *raw, int n, int low, int range, quint8 *a, quint8 *plain)
{
    constexpr int Near = _MM_FROUND_TO_NEAREST_INT | _MM_FROUND_NO_EXC;
    const __m512i lowV = _mm512_set1_epi16(static_cast<short>(low)), rangeV = _mm512_set1_epi16(static_cast<short>(range));
    const __m512i range32 = _mm512_set1_epi32(range), below = _mm512_set1_epi32(range - 1), one = _mm512_set1_epi32(1);
    const __m512 divisor = _mm512_set1_ps(float(range));
    const __m512 reciprocal = _mm512_set1_ps(1.0f / float(range)), half = _mm512_set1_ps(0.5f);
    // the bytes of packus(packus(l0, l1), packus(q0, q1)) hold, per 128-bit
    // lane k, four each of l0, l1, q0, q1 (pixels 4k..4k+3 of each): these
    // dwords in this order give the 32 levels, then the 32 plain levels
    const __m512i order = _mm512_setr_epi32(0, 4, 8, 12, 1, 5, 9, 13, 2, 6, 10, 14, 3, 7, 11, 15);
    // one half (16 pixels, as dwords d32): the plain level q and the level l
#define RFR_LEVEL_HALF(d32, QUOTIENT, q, l)                                                                        \
    {                                                                                                              \
        const __m512i n255 = _mm512_sub_epi32(_mm512_slli_epi32(d32, 8), d32);                                     \
        const __m512 f = _mm512_cvtepi32_ps(n255);                                                                 \
        q = _mm512_cvttps_epi32(QUOTIENT);                                                                         \
        const __m512i r2 = _mm512_slli_epi32(_mm512_sub_epi32(n255, _mm512_mullo_epi32(q, range32)), 1);           \
        /* + 1 where 2 r > range - 1 */                                                                            \
        l = _mm512_mask_add_epi32(q, _mm512_cmpgt_epi32_mask(r2, below), q, one);                                  \
    }
#define RFR_LEVEL_LOOP(QUOTIENT)                                                                                   \
    for (int i = 0; i < n; i += 32) {                                                                              \
        __m256i d0 = _mm256_subs_epu16(_mm256_loadu_si256(reinterpret_cast<const __m256i *>(raw + i)),             \
                                       _mm512_castsi512_si256(lowV));                                              \
        __m256i d1 = _mm256_subs_epu16(_mm256_loadu_si256(reinterpret_cast<const __m256i *>(raw + i + 16)),        \
                                       _mm512_castsi512_si256(lowV));                                              \
        d0 = _mm256_min_epu16(d0, _mm512_castsi512_si256(rangeV));                                                 \
        d1 = _mm256_min_epu16(d1, _mm512_castsi512_si256(rangeV));                                                 \
        __m512i q0, q1, l0, l1;                                                                                    \
        RFR_LEVEL_HALF(_mm512_cvtepu16_epi32(d0), QUOTIENT, q0, l0)                                                \
        RFR_LEVEL_HALF(_mm512_cvtepu16_epi32(d1), QUOTIENT, q1, l1)                                                \
        const __m512i bytes = _mm512_permutexvar_epi32(                                                            \
            order, _mm512_packus_epi16(_mm512_packus_epi32(l0, l1), _mm512_packus_epi32(q0, q1)));                 \
        _mm256_storeu_si256(reinterpret_cast<__m256i *>(a + i), _mm512_castsi512_si256(bytes));                    \
        _mm256_storeu_si256(reinterpret_cast<__m256i *>(plain + i), _mm512_extracti64x4_epi64(bytes, 1));          \
    }
    if (range <= 4096) {
        // Both levels from products, no remainder: the image level is
        // floor(N / D) for N = 510 d + range and D = 2 range. N + 0.5 (below
        // 2^21) is exact in float, made by one multiply-add from d (a single
        // rounding of an exact value); with the rounded reciprocal of D the
        // product lies within 256 x 2^-23 (3.1e-5) of (N + 0.5) / D, whose
        // part below 1 keeps 0.5 / D = 0.25 / range (6.1e-5 or more up to
        // a range of 4096) from either whole number, so its truncation is
        // floor(N / D). The plain level likewise from 255 d + 0.5 (made the
        // same way, the same float as above) and the reciprocal of range.
        const __m512 toImage = _mm512_set1_ps(1.0f / float(2 * range));
        const __m512 offset = _mm512_set1_ps(float(range) + 0.5f);
        const __m512 x255 = _mm512_set1_ps(255.0f), x510 = _mm512_set1_ps(510.0f);
#define RFR_LEVEL_PRODUCTS(d, q, l)                                                                                \
    {                                                                                                              \
        const __m512 f = _mm512_cvtepi32_ps(_mm512_cvtepu16_epi32(d));                                             \
        q = _mm512_cvttps_epi32(_mm512_mul_round_ps(_mm512_fmadd_ps(f, x255, half), reciprocal, Near));            \
        l = _mm512_cvttps_epi32(_mm512_mul_round_ps(_mm512_fmadd_ps(f, x510, offset), toImage, Near));             \
    }
        for (int i = 0; i < n; i += 32) {
            __m256i d0 = _mm256_subs_epu16(_mm256_loadu_si256(reinterpret_cast<const __m256i *>(raw + i)),
                                           _mm512_castsi512_si256(lowV));
            __m256i d1 = _mm256_subs_epu16(_mm256_loadu_si256(reinterpret_cast<const __m256i *>(raw + i + 16)),
                                           _mm512_castsi512_si256(lowV));
            d0 = _mm256_min_epu16(d0, _mm512_castsi512_si256(rangeV));
            d1 = _mm256_min_epu16(d1, _mm512_castsi512_si256(rangeV));
            __m512i q0, q1, l0, l1;
            RFR_LEVEL_PRODUCTS(d0, q0, l0)
            RFR_LEVEL_PRODUCTS(d1, q1, l1)
            const __m512i bytes = _mm512_permutexvar_epi32(
                order, _mm512_packus_epi16(_mm512_packus_epi32(l0, l1), _mm512_packus_epi32(q0, q1)));
            _mm256_storeu_si256(reinterpret_cast<__m256i *>(a + i), _mm512_castsi512_si256(bytes));
            _mm256_storeu_si256(reinterpret_cast<__m256i *>(plain + i), _mm512_extracti64x4_epi64(bytes, 1));
        }
#undef RFR_LEVEL_PRODUCTS
    } else if (range <= 8192) {
        RFR_LEVEL_LOOP(_mm512_mul_round_ps(_mm512_add_round_ps(f, half, Near), reciprocal, Near))
    } else {
        RFR_LEVEL_LOOP(_mm512_div_round_ps(f, divisor, Near))
    }
#undef RFR_LEVEL_LOOP
#undef RFR_LEVEL_HALF
}
#if !defined(__clang__)
#pragma GCC diagnostic pop
#endif

} // namespace

void avx512::detailRow(qint16 *r1, qint16 *r2, const quint16 *m0, const quint16 *m, int y, quint8 *out)
{
    detailRowAvx512(r1, r2, m0, m, y, out);
}

void avx512::levelImage(const quint16 *raw, int n, int low, int range, quint8 *a, quint8 *plain)
{
    levelImageAvx512(raw, n, low, range, a, plain);
}

} // namespace kernels
} // namespace rawproc
#endif
