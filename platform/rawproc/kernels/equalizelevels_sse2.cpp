// The equalisation's levels on 128-bit vectors.
#include "equalizelevels_sets.h"

#if RAWPROC_EQUALIZELEVELS_X86
#include <immintrin.h>

namespace rawproc {
namespace kernels {
namespace sse2 {
namespace {
using D = __m128d;
using M = __m128d;
constexpr int Lanes = 2;
inline D load(const double *p) { return _mm_loadu_pd(p); }
inline void store(double *p, D v) { _mm_storeu_pd(p, v); }
inline D set1(double v) { return _mm_set1_pd(v); }
inline D add(D a, D b) { return _mm_add_pd(a, b); }
inline D sub(D a, D b) { return _mm_sub_pd(a, b); }
inline D mul(D a, D b) { return _mm_mul_pd(a, b); }
inline M ge(D a, D b) { return _mm_cmpge_pd(a, b); }
inline M gt(D a, D b) { return _mm_cmpgt_pd(a, b); }
inline M lt(D a, D b) { return _mm_cmplt_pd(a, b); }
inline M le(D a, D b) { return _mm_cmple_pd(a, b); }
inline M both(M a, M b) { return _mm_and_pd(a, b); }
// Relies on each mask lane being all ones or all zeros, as the comparisons leave it.
inline D pick(M m, D a, D b) { return _mm_or_pd(_mm_and_pd(m, a), _mm_andnot_pd(m, b)); }
inline bool all(M m) { return _mm_movemask_pd(m) == 3; }
inline M isNumber(D v) { return _mm_cmpord_pd(v, v); }
// -0.0 has only the sign bit set, so this clears the sign and keeps the rest.
inline D magnitude(D v) { return _mm_andnot_pd(_mm_set1_pd(-0.0), v); }
// _mm_set_pd takes the high lane first, so bins[0] lands in lane 0.
inline D table(const double *t, const qint8 *bins) { return _mm_set_pd(t[bins[1]], t[bins[0]]); }
// A bin of -1 would read before the tables, so such a pair goes pixel by pixel.
inline bool batch(const qint8 *bins) { return bins[0] >= 0 && bins[1] >= 0; }
// A lane out of range becomes -2^31. For an estimate of 3e9 the distance to whole + 1 is then
// negative, so the margin test in equalizedDoubles fails and the pixel is done alone.
inline D truncated(D v) { return _mm_cvtepi32_pd(_mm_cvttpd_epi32(v)); }
inline D truncatedSigned(D v) { return _mm_cvtepi32_pd(_mm_cvttpd_epi32(v)); }
inline void roundedWords(D v, qint16 *out)
{
    const __m128i whole = _mm_cvttpd_epi32(v);
    const __m128d up = _mm_cmpge_pd(_mm_sub_pd(v, _mm_cvtepi32_pd(whole)), _mm_set1_pd(0.5));
    // The shuffle moves the low halves of the two 64-bit masks beside the two integers;
    // subtracting -1 rounds that lane up.
    const __m128i level = _mm_sub_epi32(whole, _mm_shuffle_epi32(_mm_castpd_si128(up), _MM_SHUFFLE(3, 3, 2, 0)));
    out[0] = static_cast<qint16>(_mm_cvtsi128_si32(level));
    out[1] = static_cast<qint16>(_mm_cvtsi128_si32(_mm_srli_si128(level, 4)));
}
} // namespace
#include "equalizelevels.simd.h"
} // namespace sse2
} // namespace kernels
} // namespace rawproc
#endif
