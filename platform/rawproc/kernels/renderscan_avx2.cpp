// The renderer's passes on 256-bit vectors (this file's flags: rawproc's CMakeLists).
#include "renderscan_sets.h"

#if RAWPROC_RENDERSCAN_X86
#include <immintrin.h>

namespace rawproc {
namespace kernels {
namespace avx2 {
namespace {
using V = __m256;
using M = __m256;
constexpr int Lanes = 8;
inline V load(const float *p) { return _mm256_loadu_ps(p); }
inline V set1(float v) { return _mm256_set1_ps(v); }
inline M outside(V a, V hi, V lo)
{
    // Both comparisons are ordered, so a NaN lane fails each and never counts as outside.
    return _mm256_or_ps(_mm256_cmp_ps(a, hi, _CMP_GT_OQ), _mm256_cmp_ps(a, lo, _CMP_LT_OQ));
}
inline M none() { return _mm256_setzero_ps(); }
inline M either(M a, M b) { return _mm256_or_ps(a, b); }
inline bool any(M m) { return _mm256_movemask_ps(m) != 0; }
using H = __m256i;
constexpr int HLanes = 16;
inline H hload(const quint16 *p) { return _mm256_loadu_si256(reinterpret_cast<const __m256i *>(p)); }
inline void hstore(quint16 *p, H v) { _mm256_storeu_si256(reinterpret_cast<__m256i *>(p), v); }
inline H hset1(int v) { return _mm256_set1_epi16(static_cast<short>(v)); }
// The saturating subtraction stops at 0 and the minimum caps the result: with low 300 and last
// 4095, a raw 100 gives 0 and a raw 5000 gives 4700, then 4095.
inline H slots(H raw, H low, H last) { return _mm256_min_epu16(_mm256_subs_epu16(raw, low), last); }
inline H lessDetail(H code, const quint8 *d)
{
    const __m256i levelMask = _mm256_set1_epi16(0xFF);
    const __m256i dd = _mm256_cvtepu8_epi16(_mm_loadu_si128(reinterpret_cast<const __m128i *>(d)));
    // The level is isolated first so that the subtraction saturates at 0 without borrowing from
    // the high byte: code 0x0320 less detail 0x30 gives 0x0300.
    const __m256i level = _mm256_subs_epu16(_mm256_and_si256(code, levelMask), dd);
    return _mm256_or_si256(_mm256_andnot_si256(levelMask, code), level);
}
} // namespace
#include "renderscan.simd.h"
} // namespace avx2
} // namespace kernels
} // namespace rawproc
#endif
