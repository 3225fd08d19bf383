// The renderer's passes on 128-bit vectors.
#include "renderscan_sets.h"

#if RAWPROC_RENDERSCAN_X86
#include <immintrin.h>

namespace rawproc {
namespace kernels {
namespace sse2 {

namespace {
using V = __m128;
using M = __m128;
constexpr int Lanes = 4;
inline V load(const float *p) { return _mm_loadu_ps(p); }
inline V set1(float v) { return _mm_set1_ps(v); }
// A NaN lane fails both comparisons and so stays clear in the mask.
inline M outside(V a, V hi, V lo) { return _mm_or_ps(_mm_cmpgt_ps(a, hi), _mm_cmplt_ps(a, lo)); }
inline M none() { return _mm_setzero_ps(); }
inline M either(M a, M b) { return _mm_or_ps(a, b); }
inline bool any(M m) { return _mm_movemask_ps(m) != 0; }
using H = __m128i;
constexpr int HLanes = 8;
inline H hload(const quint16 *p) { return _mm_loadu_si128(reinterpret_cast<const __m128i *>(p)); }
inline void hstore(quint16 *p, H v) { _mm_storeu_si128(reinterpret_cast<__m128i *>(p), v); }
inline H hset1(int v) { return _mm_set1_epi16(static_cast<short>(v)); }
inline H slots(H raw, H low, H last)
{
    // SSE2 has no unsigned 16-bit minimum, so the excess over last is taken off instead: slot 4700
    // with last 4095 has an excess of 605 and ends at 4095, while slot 300 has none and stays.
    const H slot = _mm_subs_epu16(raw, low);
    return _mm_sub_epi16(slot, _mm_subs_epu16(slot, last)); // min(slot, last)
}
inline H lessDetail(H code, const quint8 *d)
{
    const __m128i levelMask = _mm_set1_epi16(0xFF);
    // Loads just the eight detail bytes that match the eight lanes and widens them by interleaving
    // with zeros.
    const __m128i dd = _mm_unpacklo_epi8(_mm_loadl_epi64(reinterpret_cast<const __m128i *>(d)), _mm_setzero_si128());
    // Saturation holds the level at 0 when the detail is larger, so nothing is borrowed from the
    // high byte that is put back below.
    const __m128i level = _mm_subs_epu16(_mm_and_si128(code, levelMask), dd);
    return _mm_or_si128(_mm_andnot_si128(levelMask, code), level);
}
} // namespace
#include "renderscan.simd.h"
} // namespace sse2
} // namespace kernels
} // namespace rawproc
#endif
