// The detail layer's kernel rows on 128-bit vectors (this file's flags:
// rawproc's CMakeLists).
#include "detaillayer_sets.h"

#if RAWPROC_DETAIL_X86
#include "detaillayer_common.h"

#include <immintrin.h>

#include <cstring>

namespace rawproc {
namespace kernels {
namespace sse2 {
namespace {
using W = __m128i;
constexpr int Lanes = 8, Parts = 2;
inline W load16(const void *p) { return _mm_loadu_si128(static_cast<const __m128i *>(p)); }
inline void store16(void *p, W v) { _mm_storeu_si128(static_cast<__m128i *>(p), v); }
inline W add16(W a, W b) { return _mm_add_epi16(a, b); }
using F = __m128;
inline F fset1(float v) { return _mm_set1_ps(v); }
inline F toFloat(W g, int part)
{
    // Interleaving with zero widens each lane as unsigned, so a sum of 40000 stays positive; a
    // sign extension would make it -25536.
    const __m128i zero = _mm_setzero_si128();
    return _mm_cvtepi32_ps(part ? _mm_unpackhi_epi16(g, zero) : _mm_unpacklo_epi16(g, zero));
}
inline F fmul(F a, F b) { return _mm_mul_ps(a, b); }
inline F fadd(F a, F b) { return _mm_add_ps(a, b); }
// (the unpacks give pixels 0..3, then 4..7: one part each)
inline unsigned coarseParts(W ga, W gb, W gc, W gd, W ge, W gf)
{
    // Each madd multiplies interleaved pairs of sums by a pair of weights and adds the two
    // products, so three of them give the whole six-term sum per pixel. It reads its 16-bit inputs
    // as signed, so the sums must not exceed 32767. On a flat area with every doubled median 510,
    // the sums are 2040, 4080, 2040, 2040, 2040 and 510; the weights then leave 2 x 510 = 1020,
    // far below the floor of 43719.
    const __m128i wab = _mm_set1_epi32(CoarseWeights::ab), wcd = _mm_set1_epi32(CoarseWeights::cd),
                  wef = _mm_set1_epi32(CoarseWeights::ef), coarseFloor = _mm_set1_epi32(CoarseWeights::floor);
    const __m128i lo = _mm_add_epi32(_mm_add_epi32(_mm_madd_epi16(_mm_unpacklo_epi16(ga, gb), wab),
                                                   _mm_madd_epi16(_mm_unpacklo_epi16(gc, gd), wcd)),
                                     _mm_madd_epi16(_mm_unpacklo_epi16(ge, gf), wef));
    const __m128i hi = _mm_add_epi32(_mm_add_epi32(_mm_madd_epi16(_mm_unpackhi_epi16(ga, gb), wab),
                                                   _mm_madd_epi16(_mm_unpackhi_epi16(gc, gd), wcd)),
                                     _mm_madd_epi16(_mm_unpackhi_epi16(ge, gf), wef));
    // A part's bit is set if even one of its four pixels exceeds the floor; a clear bit means all
    // four are surely 0.
    return unsigned(_mm_movemask_epi8(_mm_cmpgt_epi32(lo, coarseFloor)) != 0)
           | unsigned(_mm_movemask_epi8(_mm_cmpgt_epi32(hi, coarseFloor)) != 0) << 1;
}
// This is the same bound as the first test in detailFromEstimate: a lane below 4 - DetailSlack
// would come out as 0 there too, so its bit can stay clear.
inline unsigned reaching(F sum) { return unsigned(_mm_movemask_ps(_mm_cmpge_ps(sum, _mm_set1_ps(4.0f - DetailSlack)))); }
inline void settle(F sum, unsigned reach, const quint16 *m, int x, int y, quint8 *out)
{
    float lanes[4];
    _mm_storeu_ps(lanes, sum);
    // All four bytes are written, including zeros for the lanes whose bit is clear, so out needs
    // no clearing beforehand.
    for (int k = 0; k < 4; ++k)
        out[k] = reach & (1u << k) ? detailFromEstimate(lanes[k], m, x + k, y) : 0;
}
using C = __m128i;
inline C clampRaw(const quint16 *raw, int low, int range)
{
    // The saturating subtraction stops at 0 for raw values below low.
    const __m128i d = _mm_subs_epu16(_mm_loadu_si128(reinterpret_cast<const __m128i *>(raw)),
                                     _mm_set1_epi16(static_cast<short>(low)));
    // SSE2 has no unsigned 16-bit minimum, and the signed one would take 50000 for a negative
    // number. Taking off the excess over range works for the full span: d = 50000 with range 40000
    // has an excess of 10000 and gives 40000.
    return _mm_sub_epi16(d, _mm_subs_epu16(d, _mm_set1_epi16(static_cast<short>(range)))); // min(d, range)
}
using D = __m128d;
constexpr int DParts = 4;
inline D dset1(double v) { return _mm_set1_pd(v); }
inline D dmul(D a, D b) { return _mm_mul_pd(a, b); }
inline D dadd(D a, D b) { return _mm_add_pd(a, b); }
inline D toDouble(C d, int part)
{
    const __m128i zero = _mm_setzero_si128();
    const __m128i four = part < 2 ? _mm_unpacklo_epi16(d, zero) : _mm_unpackhi_epi16(d, zero);
    // The conversion reads only the low two integers, so odd parts first shift the upper pair
    // down: part 3 yields pixels 6 and 7.
    return _mm_cvtepi32_pd(part % 2 ? _mm_srli_si128(four, 8) : four);
}
inline void storeRounded(quint8 *a, const D (&parts)[DParts])
{
    // Truncates like the plain set's cast. Each conversion fills only the low half of its
    // register, so two are joined before the packs narrow all eight values in pixel order.
    const __m128i l0 = _mm_unpacklo_epi64(_mm_cvttpd_epi32(parts[0]), _mm_cvttpd_epi32(parts[1]));
    const __m128i l1 = _mm_unpacklo_epi64(_mm_cvttpd_epi32(parts[2]), _mm_cvttpd_epi32(parts[3]));
    _mm_storel_epi64(reinterpret_cast<__m128i *>(a), _mm_packus_epi16(_mm_packs_epi32(l0, l1), _mm_setzero_si128()));
}
} // namespace
#define RAWPROC_DETAIL_WIDE_LEVELS 0
#define RAWPROC_DETAIL_ROUNDED_LEVELS 1
#include "detaillayer.simd.h"
#undef RAWPROC_DETAIL_ROUNDED_LEVELS
#undef RAWPROC_DETAIL_WIDE_LEVELS
} // namespace sse2
} // namespace kernels
} // namespace rawproc
#endif
