// The equalisation's bins on 128-bit vectors.
#include "equalizebins_sets.h"

#if RAWPROC_EQUALIZEBINS_X86
#include <immintrin.h>

#include <cstring>

namespace rawproc {
namespace kernels {
namespace sse2 {
namespace {
using D = __m128d;
using C = __m128i;
constexpr int DLanes = 2;
inline D dload(const double *p) { return _mm_loadu_pd(p); }
inline D dset1(double v) { return _mm_set1_pd(v); }
inline C czero() { return _mm_setzero_si128(); }
// A true lane is all ones, which is -1 as a 64-bit integer, so subtracting it counts one.
inline C dge(D a, D b) { return _mm_castpd_si128(_mm_cmpge_pd(a, b)); }
inline C deq(D a, D b) { return _mm_castpd_si128(_mm_cmpeq_pd(a, b)); }
inline C cand(C a, C b) { return _mm_and_si128(a, b); }
inline C csub(C a, C b) { return _mm_sub_epi64(a, b); }
inline qint64 csum(C a)
{
    qint64 two[2];
    _mm_storeu_si128(reinterpret_cast<__m128i *>(two), a);
    return two[0] + two[1];
}
inline void storeDoubleBins(qint8 *bins, C count, C past)
{
    const int beyond = _mm_movemask_pd(_mm_castsi128_pd(past));
    // A count is at most 9, so the low 32 bits of each 64-bit lane hold it whole.
    const int k0 = _mm_cvtsi128_si32(count), k1 = _mm_cvtsi128_si32(_mm_srli_si128(count, 8));
    bins[0] = static_cast<qint8>(beyond & 1 ? -1 : k0);
    bins[1] = static_cast<qint8>(beyond & 2 ? -1 : k1);
}
using F = __m128;
using I = __m128i;
constexpr int FLanes = 4;
inline F fload(const float *p) { return _mm_loadu_ps(p); }
inline F fset1(float v) { return _mm_set1_ps(v); }
inline I izero() { return _mm_setzero_si128(); }
inline I fge(F a, F b) { return _mm_castps_si128(_mm_cmpge_ps(a, b)); }
inline I flt(F a, F b) { return _mm_castps_si128(_mm_cmplt_ps(a, b)); }
inline I isub(I a, I b) { return _mm_sub_epi32(a, b); }
inline void storeFloatBins(qint8 *bins, I count, I below)
{
    // All ones where the count is 9 and the value is not below the last edge.
    const __m128i beyond = _mm_andnot_si128(below, _mm_cmpeq_epi32(count, _mm_set1_epi32(9)));
    // Or with all ones gives -1 whatever the count was; the other lanes keep their count.
    const __m128i b = _mm_or_si128(beyond, count);
    // The two packs narrow 32 bits to 16 and then to 8. They saturate with sign, so -1 and 0..9
    // come through unchanged, and the low four bytes are the four bins in order.
    const __m128i packed = _mm_packs_epi16(_mm_packs_epi32(b, b), _mm_setzero_si128());
    const int four = _mm_cvtsi128_si32(packed);
    // Writes exactly four bytes, at whatever alignment bins has.
    std::memcpy(bins, &four, 4);
}
} // namespace
#include "equalizebins.simd.h"
} // namespace sse2
} // namespace kernels
} // namespace rawproc
#endif
