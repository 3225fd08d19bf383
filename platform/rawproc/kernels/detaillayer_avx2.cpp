// The detail layer's kernel rows and level image on 256-bit vectors (this
// file's flags: rawproc's CMakeLists). No product and sum here may be fused:
// the flags keep contraction off.
#include "detaillayer_sets.h"

#if RAWPROC_DETAIL_X86
#include "detaillayer_common.h"

#include <immintrin.h>

#include <cstring>

namespace rawproc {
namespace kernels {
namespace avx2 {
namespace {
using W = __m256i;
// Each step of detailRows covers 16 columns in two parts of 8 floats. Columns 5..313 take 20
// steps: the 19th starts at 293, the last is pulled back to 298 and rewrites 298..308.
constexpr int Lanes = 16, Parts = 2;
inline W load16(const void *p) { return _mm256_loadu_si256(static_cast<const __m256i *>(p)); }
inline void store16(void *p, W v) { _mm256_storeu_si256(static_cast<__m256i *>(p), v); }
inline W add16(W a, W b) { return _mm256_add_epi16(a, b); }
using F = __m256;
inline F fset1(float v) { return _mm256_set1_ps(v); }
inline F toFloat(W g, int part)
{
    // Zero extension keeps the values unsigned, and 16-bit integers are exact in float.
    return _mm256_cvtepi32_ps(_mm256_cvtepu16_epi32(part ? _mm256_extracti128_si256(g, 1) : _mm256_castsi256_si128(g)));
}
inline F fmul(F a, F b) { return _mm256_mul_ps(a, b); }
inline F fadd(F a, F b) { return _mm256_add_ps(a, b); }
// (the unpacks keep 128-bit lanes: dwords 0..3 of lo and hi are pixels
// 0..7, dwords 4..7 pixels 8..15)
inline unsigned coarseParts(W ga, W gb, W gc, W gd, W ge, W gf)
{
    // Each constant holds two 16-bit weights in one dword, matching the pairs that the unpacks
    // interleave. The madd reads signed 16-bit inputs: the largest group, gb, adds eight doubled
    // medians of at most 510, 4080 in all, so none turns negative.
    const __m256i wab = _mm256_set1_epi32(CoarseWeights::ab), wcd = _mm256_set1_epi32(CoarseWeights::cd),
                  wef = _mm256_set1_epi32(CoarseWeights::ef), coarseFloor = _mm256_set1_epi32(CoarseWeights::floor);
    const __m256i lo = _mm256_add_epi32(_mm256_add_epi32(_mm256_madd_epi16(_mm256_unpacklo_epi16(ga, gb), wab),
                                                         _mm256_madd_epi16(_mm256_unpacklo_epi16(gc, gd), wcd)),
                                        _mm256_madd_epi16(_mm256_unpacklo_epi16(ge, gf), wef));
    const __m256i hi = _mm256_add_epi32(_mm256_add_epi32(_mm256_madd_epi16(_mm256_unpackhi_epi16(ga, gb), wab),
                                                         _mm256_madd_epi16(_mm256_unpackhi_epi16(gc, gd), wcd)),
                                        _mm256_madd_epi16(_mm256_unpackhi_epi16(ge, gf), wef));
    const unsigned dwords = unsigned(_mm256_movemask_ps(
        _mm256_castsi256_ps(_mm256_or_si256(_mm256_cmpgt_epi32(lo, coarseFloor), _mm256_cmpgt_epi32(hi, coarseFloor)))));
    // A single dword above the floor in either half marks its whole part for the float sum.
    return unsigned((dwords & 0x0F) != 0) | unsigned((dwords & 0xF0) != 0) << 1;
}
inline unsigned reaching(F sum)
{
    return unsigned(_mm256_movemask_ps(_mm256_cmp_ps(sum, _mm256_set1_ps(4.0f - DetailSlack), _CMP_GE_OQ)));
}
// std::round of values that are not negative (and below 2^52, or NaN).
inline __m256d roundPositive(__m256d v)
{
    const __m256d whole = _mm256_round_pd(v, _MM_FROUND_TO_ZERO | _MM_FROUND_NO_EXC);
    // v - whole is exact, so a value just under 0.5 stays 0, where adding 0.5 and truncating could
    // round it up to 1. 2.5 gives 3.
    return _mm256_add_pd(whole, _mm256_and_pd(_mm256_cmp_pd(_mm256_sub_pd(v, whole), _mm256_set1_pd(0.5), _CMP_GE_OQ),
                                              _mm256_set1_pd(1.0)));
}
// detailFromEstimate four lanes at a time in double; lanes it leaves open
// get the exact sum
inline void settle(F sum, unsigned, const quint16 *m, int x, int y, quint8 *out)
{
    const __m256d slack = _mm256_set1_pd(DetailSlack), four = _mm256_set1_pd(4.0), top = _mm256_set1_pd(255.0),
                  onePointFive = _mm256_set1_pd(1.5);
    unsigned open = 0;
    __m128i values[2];
    for (int q = 0; q < 2; ++q) {
        const __m256d estimate = _mm256_cvtps_pd(q ? _mm256_extractf128_ps(sum, 1) : _mm256_castps256_ps128(sum));
        const __m256d lo = _mm256_sub_pd(estimate, slack), hi = _mm256_add_pd(estimate, slack);
        const __m256d below = _mm256_cmp_pd(hi, four, _CMP_LT_OQ);
        const __m256d above = _mm256_cmp_pd(lo, four, _CMP_GE_OQ);
        const __m256d first = roundPositive(_mm256_mul_pd(onePointFive, lo));
        const __m256d last = roundPositive(_mm256_mul_pd(onePointFive, hi));
        // Once the lower end rounds to 255 or more the byte is capped, so the two ends need not
        // agree.
        const __m256d full = _mm256_cmp_pd(first, top, _CMP_GE_OQ);
        const __m256d decided =
            _mm256_or_pd(below, _mm256_and_pd(above, _mm256_or_pd(full, _mm256_cmp_pd(first, last, _CMP_EQ_OQ))));
        open |= (~unsigned(_mm256_movemask_pd(decided)) & 15u) << (4 * q);
        // 0 below, 255 when full, else the first rounding
        const __m256d value = _mm256_andnot_pd(below, _mm256_blendv_pd(first, top, full));
        values[q] = _mm256_cvttpd_epi32(value);
    }
    // Values are within 0..255, so neither pack saturates. Only the low 8 bytes are stored,
    // leaving the next part alone.
    const __m128i words = _mm_packs_epi32(values[0], values[1]);
    _mm_storel_epi64(reinterpret_cast<__m128i *>(out), _mm_packus_epi16(words, words));
    // Runs after the vector store, since it overwrites the provisional bytes of the open lanes,
    // lowest lane first.
    while (open) {
        const int k = __builtin_ctz(open);
        open &= open - 1;
        out[k] = detailExact(m, x + k, y);
    }
}

using I = __m256i;
inline W set16(quint16 v) { return _mm256_set1_epi16(short(v)); }
// Saturation turns a raw value under low into 0 instead of wrapping: 90 less 100 gives 0.
inline W subsU16(W a, W b) { return _mm256_subs_epu16(a, b); }
inline W minU16(W a, W b) { return _mm256_min_epu16(a, b); }
inline I widen(W d, int half) { return _mm256_cvtepu16_epi32(half ? _mm256_extracti128_si256(d, 1) : _mm256_castsi256_si128(d)); }
inline I iset1(int v) { return _mm256_set1_epi32(v); }
inline I isub(I a, I b) { return _mm256_sub_epi32(a, b); }
template <int Bits>
inline I ishl(I a) { return _mm256_slli_epi32(a, Bits); }
inline I imullo(I a, I b) { return _mm256_mullo_epi32(a, b); }
// The comparison yields -1 where a > b, so subtracting it adds 1.
inline I iaddWhereAbove(I q, I a, I b) { return _mm256_sub_epi32(q, _mm256_cmpgt_epi32(a, b)); }
inline F toFloatI(I a) { return _mm256_cvtepi32_ps(a); }
// The one fused operation in this set. levelImage passes products that are exact in float, so
// rounding once gives the same result as rounding twice.
inline F exactMulAdd(F a, F b, F c) { return _mm256_fmadd_ps(a, b, c); }
inline I truncate(F a) { return _mm256_cvttps_epi32(a); }
inline F fdiv(F a, F b) { return _mm256_div_ps(a, b); }
// Sixteen 32-bit values of 0..255, in order, as bytes.
inline __m128i bytesOfWords(I l0, I l1)
{
    // The pack works per 128-bit lane and leaves the quarters as l0 low, l1 low, l0 high, l1 high;
    // 0xD8 swaps the middle two to restore pixel order.
    const __m256i words = _mm256_permute4x64_epi64(_mm256_packus_epi32(l0, l1), 0xD8);
    return _mm_packus_epi16(_mm256_castsi256_si128(words), _mm256_extracti128_si256(words, 1));
}
inline void storeLevels(quint8 *a, quint8 *plain, I l0, I l1, I q0, I q1)
{
    _mm_storeu_si128(reinterpret_cast<__m128i *>(a), bytesOfWords(l0, l1));
    _mm_storeu_si128(reinterpret_cast<__m128i *>(plain), bytesOfWords(q0, q1));
}
} // namespace
#define RAWPROC_DETAIL_WIDE_LEVELS 1
// roundedLevels stays out because this set provides no double-precision clampRaw or storeRounded.
#define RAWPROC_DETAIL_ROUNDED_LEVELS 0
#include "detaillayer.simd.h"
#undef RAWPROC_DETAIL_ROUNDED_LEVELS
#undef RAWPROC_DETAIL_WIDE_LEVELS
} // namespace avx2
} // namespace kernels
} // namespace rawproc
#endif
