// The enhancement's frame passes on 128-bit vectors.
#include "enhancescan_sets.h"

#if RAWPROC_ENHANCESCAN_X86
#include <immintrin.h>

#include <algorithm>

namespace rawproc {
namespace kernels {
namespace sse2 {
namespace {
using D = __m128d;
constexpr int DLanes = 2;
inline D dload(const double *p) { return _mm_loadu_pd(p); }
inline void dstore(double *p, D v) { _mm_storeu_pd(p, v); }
inline D dset1(double v) { return _mm_set1_pd(v); }
inline D dadd(D a, D b) { return _mm_add_pd(a, b); }
inline D dsub(D a, D b) { return _mm_sub_pd(a, b); }
inline D dmin(D a, D b) { return _mm_min_pd(a, b); }
inline D dmax(D a, D b) { return _mm_max_pd(a, b); }
inline double dlowest(D a)
{
    double l[2];
    _mm_storeu_pd(l, a);
    return std::min(l[0], l[1]);
}
inline double dhighest(D a)
{
    double h[2];
    _mm_storeu_pd(h, a);
    return std::max(h[0], h[1]);
}
// Truncates each lane to a 32-bit integer and back, which returns the same value only for a whole
// number that fits. A NaN or an out-of-range lane converts to -2^31 and fails one of the tests.
inline bool allWhole(D v)
{
    // within +-2^30 (NaN is not), whole, and not -0
    const __m128d whole = _mm_cmpeq_pd(_mm_cvtepi32_pd(_mm_cvttpd_epi32(v)), v);
    const __m128d inRange = _mm_and_pd(_mm_cmpge_pd(v, _mm_set1_pd(-1073741824.0)),
                                       _mm_cmple_pd(v, _mm_set1_pd(1073741824.0)));
    // -0.0 passes both other tests, so it needs its own: it sets its bit in both masks, while +0.0
    // sets only the first and -3.0 only the second.
    const int negativeZero = _mm_movemask_pd(_mm_cmpeq_pd(v, _mm_setzero_pd())) & _mm_movemask_pd(v);
    return _mm_movemask_pd(_mm_and_pd(whole, inRange)) == 3 && !negativeZero;
}
using R = __m128i;
constexpr int RLanes = 8;
inline R rload(const quint16 *p) { return _mm_loadu_si128(reinterpret_cast<const __m128i *>(p)); }
// The cast keeps the low 16 bits: 40000 is held as the pattern of -25536 and still counts as 40000
// once rkey has ordered it.
inline R rset1(int v) { return _mm_set1_epi16(short(v)); }
// unsigned order through the sign bit flipped
inline R rkey(R v) { return _mm_xor_si128(v, _mm_set1_epi16(short(0x8000))); }
// The 16-bit minimum of SSE2 is signed, so both arguments must be keys from rkey: 0 becomes -32768
// and 65535 becomes 32767, which keeps the unsigned order.
inline R rmin(R a, R b) { return _mm_min_epi16(a, b); }
inline R rmax(R a, R b) { return _mm_max_epi16(a, b); }
// A second rkey undoes the sign flip, so the lanes are folded as the original unsigned values.
template <typename Pick>
inline int rreduce(R key, Pick pick)
{
    quint16 lanes[8];
    _mm_storeu_si128(reinterpret_cast<__m128i *>(lanes), rkey(key));
    int r = lanes[0];
    for (int k = 1; k < 8; ++k)
        r = pick(r, int(lanes[k]));
    return r;
}
inline int rlowest(R key) { return rreduce(key, [](int a, int b) { return std::min(a, b); }); }
inline int rhighest(R key) { return rreduce(key, [](int a, int b) { return std::max(a, b); }); }
inline void storeCentred(double *g, R v, int origin)
{
    const __m128i zero = _mm_setzero_si128(), o = _mm_set1_epi32(origin);
    // Interleaving with zero widens the pixels to 32 bits without a sign, so the difference can go
    // below 0.
    const __m128i a = _mm_sub_epi32(_mm_unpacklo_epi16(v, zero), o);
    const __m128i b = _mm_sub_epi32(_mm_unpackhi_epi16(v, zero), o);
    _mm_storeu_pd(g, _mm_cvtepi32_pd(a));
    // The conversion to double reads only the two low integers, so the upper pair is shifted down
    // first.
    _mm_storeu_pd(g + 2, _mm_cvtepi32_pd(_mm_srli_si128(a, 8)));
    _mm_storeu_pd(g + 4, _mm_cvtepi32_pd(b));
    _mm_storeu_pd(g + 6, _mm_cvtepi32_pd(_mm_srli_si128(b, 8)));
}
} // namespace
#include "enhancescan.simd.h"
} // namespace sse2
} // namespace kernels
} // namespace rawproc
#endif
