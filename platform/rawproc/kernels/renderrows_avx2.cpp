// The renderer's rows on 256-bit vectors (this file's flags: rawproc's
// CMakeLists), from renderrows.simd.h: the 320 x 240 path's bank indices
// and the automatic mode's levels straight from the enhanced frame. Each
// goes through the same operations as the renderer's plain road.
#include "renderrows_sets.h"

#if defined(__x86_64__) && defined(__GNUC__)
#include "equalize_common.h"

#include <immintrin.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>

namespace rawproc {
namespace kernels {
namespace avx2 {

namespace {
using W = __m256i;
constexpr int Lanes = 16;
// The cast keeps the low 16 bits, so an int of 0..65535 survives as an unsigned lane: 40000 is
// stored as -25536 and the unsigned operations read it back as 40000.
inline W set16(int v) { return _mm256_set1_epi16(static_cast<short>(v)); }
inline W load16(const quint16 *p) { return _mm256_loadu_si256(reinterpret_cast<const __m256i *>(p)); }
inline W widenBytes(const quint8 *p) { return _mm256_cvtepu8_epi16(_mm_loadu_si128(reinterpret_cast<const __m128i *>(p))); }
inline W subsU16(W a, W b) { return _mm256_subs_epu16(a, b); }
inline W minU16(W a, W b) { return _mm256_min_epu16(a, b); }
// The comparison is signed: a lane of 0x8000 or more counts as negative, so the order is right
// only for values up to 32767. A true lane is all ones, ready for and16 and andNot16.
inline W gt16(W a, W b) { return _mm256_cmpgt_epi16(a, b); }
inline W and16(W a, W b) { return _mm256_and_si256(a, b); }
// It is the first operand that gets inverted (~a & b), so a mask goes in a and the values to keep
// where it is clear go in b.
inline W andNot16(W a, W b) { return _mm256_andnot_si256(a, b); }
inline W or16(W a, W b) { return _mm256_or_si256(a, b); }
inline void store16(quint16 *p, W v) { _mm256_storeu_si256(reinterpret_cast<__m256i *>(p), v); }
using F = __m256;
inline F fset1(float v) { return _mm256_set1_ps(v); }
// (the numerator is below 2^24 and the range below 2^17, so the truncated
// float quotient is the integer quotient)
inline W quotient(W slot, F scale, F divisor)
{
    // The sixteen slots are widened as unsigned to 32 bits in two halves of eight, since a float
    // vector holds only eight lanes.
    const __m256 n0 = _mm256_mul_ps(_mm256_cvtepi32_ps(_mm256_cvtepu16_epi32(_mm256_castsi256_si128(slot))), scale);
    const __m256 n1 = _mm256_mul_ps(_mm256_cvtepi32_ps(_mm256_cvtepu16_epi32(_mm256_extracti128_si256(slot, 1))), scale);
    const __m256i t0 = _mm256_cvttps_epi32(_mm256_div_ps(n0, divisor));
    const __m256i t1 = _mm256_cvttps_epi32(_mm256_div_ps(n1, divisor));
    // The pack works within each 128-bit half and leaves the quarters as t0 low, t1 low, t0 high,
    // t1 high; 0xD8 takes them in the order 0, 2, 1, 3, which restores lane order.
    return _mm256_permute4x64_epi64(_mm256_packus_epi32(t0, t1), 0xD8);
}
} // namespace
// The shared body is included twice: here with only the index switch on, and again below with only
// the automatic one on, once the double-precision operations it needs are defined.
#define RAWPROC_RENDERROWS_INDEX 1
#define RAWPROC_RENDERROWS_PLANES 0
#define RAWPROC_RENDERROWS_AUTO 0
#include "renderrows.simd.h"
#undef RAWPROC_RENDERROWS_AUTO
#undef RAWPROC_RENDERROWS_PLANES
#undef RAWPROC_RENDERROWS_INDEX

namespace {
using D = __m256d;
constexpr int DLanes = 4;
inline D dload(const double *p) { return _mm256_loadu_pd(p); }
inline D dset1(double v) { return _mm256_set1_pd(v); }
inline D dadd(D a, D b) { return _mm256_add_pd(a, b); }
inline D dsub(D a, D b) { return _mm256_sub_pd(a, b); }
inline D dmul(D a, D b) { return _mm256_mul_pd(a, b); }
// Operand order matters here and in dmax: where either value is a NaN, or both are zeros, the
// instruction returns b.
inline D dmin(D a, D b) { return _mm256_min_pd(a, b); }
inline D dmax(D a, D b) { return _mm256_max_pd(a, b); }
inline double dlowest(D a)
{
    double l4[4];
    _mm256_storeu_pd(l4, a);
    return std::min(std::min(l4[0], l4[1]), std::min(l4[2], l4[3]));
}
inline double dhighest(D a)
{
    double h4[4];
    _mm256_storeu_pd(h4, a);
    return std::max(std::max(h4[0], h4[1]), std::max(h4[2], h4[3]));
}
inline D dtrunc(D a) { return _mm256_round_pd(a, _MM_FROUND_TO_ZERO | _MM_FROUND_NO_EXC); }
using M = __m256d;
// These comparisons are ordered: a NaN on either side gives false, so dlt is not the complement of
// dge. A true lane has all 64 bits set, which csub, pickBin and ones rely on.
inline M dge(D a, D b) { return _mm256_cmp_pd(a, b, _CMP_GE_OQ); }
inline M deq(D a, D b) { return _mm256_cmp_pd(a, b, _CMP_EQ_OQ); }
inline M dgt(D a, D b) { return _mm256_cmp_pd(a, b, _CMP_GT_OQ); }
inline M dlt(D a, D b) { return _mm256_cmp_pd(a, b, _CMP_LT_OQ); }
inline M dle(D a, D b) { return _mm256_cmp_pd(a, b, _CMP_LE_OQ); }
inline M finite(D v)
{
    // Clearing the sign bit lets one comparison reject both infinities, and a NaN fails it because
    // the comparison is ordered.
    const __m256d absMask = _mm256_castsi256_pd(_mm256_set1_epi64x(0x7FFFFFFFFFFFFFFFLL));
    return _mm256_cmp_pd(_mm256_and_pd(v, absMask), _mm256_set1_pd(std::numeric_limits<double>::infinity()),
                         _CMP_LT_OQ);
}
inline M mand(M a, M b) { return _mm256_and_pd(a, b); }
inline M mor(M a, M b) { return _mm256_or_pd(a, b); }
inline bool allLanes(M m) { return _mm256_movemask_pd(m) == 15; }
// Takes b where m is true and a elsewhere; only the top bit of each mask lane is read.
inline D blend(D a, D b, M m) { return _mm256_blendv_pd(a, b, m); }
inline D ones(M m) { return _mm256_and_pd(m, _mm256_set1_pd(1.0)); }
using C = __m256i;
inline C czero() { return _mm256_setzero_si256(); }
// A true mask read as a 64-bit integer is -1, so subtracting it counts one up: 5 - (-1) = 6.
inline C csub(C c, M m) { return _mm256_sub_epi64(c, _mm256_castpd_si256(m)); }
inline qint64 csum(C a)
{
    qint64 four[4];
    _mm256_storeu_si256(reinterpret_cast<__m256i *>(four), a);
    return four[0] + four[1] + four[2] + four[3];
}
// bins 0..3, 4..7 and 8..9, picked by the bin's pair of 32-bit halves
struct Bins
{
    __m256i t[3];
};
inline Bins binTable(const double *values)
{
    Bins b;
    // The three loads cover values[0] to values[11], so the array must have twelve readable
    // doubles although the bins end at 9.
    for (int t = 0; t < 3; ++t)
        b.t[t] = _mm256_castpd_si256(_mm256_loadu_pd(values + 4 * t));
    return b;
}
// The masks must be nested, m[k] being true just where the bin is above k: the sum counts them,
// and m[3] and m[7] alone choose the table. m[9] is not read.
inline D pickBin(const Bins &b, const M (&m)[10])
{
    // minus the bin: the sum of the nine inner edges' masks
    const __m256i bin = _mm256_add_epi64(
        _mm256_add_epi64(_mm256_add_epi64(_mm256_castpd_si256(m[0]), _mm256_castpd_si256(m[1])),
                         _mm256_add_epi64(_mm256_castpd_si256(m[2]), _mm256_castpd_si256(m[3]))),
        _mm256_add_epi64(_mm256_add_epi64(_mm256_add_epi64(_mm256_castpd_si256(m[4]), _mm256_castpd_si256(m[5])),
                                          _mm256_add_epi64(_mm256_castpd_si256(m[6]), _mm256_castpd_si256(m[7]))),
                         _mm256_castpd_si256(m[8])));
    // Negating the doubled sum gives 2 * bin, the position of the double's low 32-bit half.
    const __m256i twice = _mm256_sub_epi64(_mm256_setzero_si256(), _mm256_add_epi64(bin, bin));
    // Each 64-bit lane gets 2 * bin in its low half and 2 * bin + 1 in its high half, so both
    // halves of one double are fetched: bin 6 gives 12 and 13.
    const __m256i index = _mm256_or_si256(twice, _mm256_add_epi64(_mm256_slli_epi64(twice, 32),
                                                                  _mm256_set1_epi64x(qint64(1) << 32)));
    // The permute uses only the low three bits of each index, so each table sees the bin modulo 4.
    // For bin 6, 12 and 13 become 4 and 5, the third double of b.t[1], and m[3] then selects that
    // table.
    __m256d r = _mm256_castsi256_pd(_mm256_permutevar8x32_epi32(b.t[0], index));
    r = _mm256_blendv_pd(r, _mm256_castsi256_pd(_mm256_permutevar8x32_epi32(b.t[1], index)), m[3]);
    return _mm256_blendv_pd(r, _mm256_castsi256_pd(_mm256_permutevar8x32_epi32(b.t[2], index)), m[7]);
}
// Keeps the lanes marked sure and replaces each of the others with exact(k), k being the lane
// number, so the slower scalar answer is computed only where it is needed.
template <typename Exact>
inline D settle(D level, M sure, Exact exact)
{
    const int known = _mm256_movemask_pd(sure);
    if (known == 15)
        return level;
    double four[4];
    _mm256_storeu_pd(four, level);
    for (int k = 0; k < 4; ++k) {
        if (!(known & (1 << k)))
            four[k] = exact(k);
    }
    return _mm256_loadu_pd(four);
}
inline void storeLevels(qint16 *out, D x)
{
    // Truncates toward zero to four 32-bit integers; the pack then saturates them to the signed
    // 16-bit range, and only its low eight bytes, four levels, are written.
    const __m128i final = _mm256_cvttpd_epi32(x);
    _mm_storel_epi64(reinterpret_cast<__m128i *>(out), _mm_packs_epi32(final, final));
}
} // namespace
#define RAWPROC_RENDERROWS_AUTO 1
#include "renderrows.simd.h"
#undef RAWPROC_RENDERROWS_AUTO

} // namespace avx2
} // namespace kernels
} // namespace rawproc
#endif
