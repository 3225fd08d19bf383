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
inline M outside(V a, V hi, V lo) { return _mm_or_ps(_mm_cmpgt_ps(a, hi), _mm_cmplt_ps(a, lo)); }
inline M none() { return _mm_setzero_ps(); }
inline M either(M a, M b) { return _mm_or_ps(a, b); }
inline bool any(M m) { return _mm_movemask_ps(m) != 0; }
} // namespace
#include "renderscan.simd.h"

void codeIndexRow(const quint16 *raw, const quint8 *d, int width, int low, int last, const quint16 *codes,
                  quint16 *index)
{
    // slots eight at a time, codes looked up, then the detail taken off the
    // codes' levels eight at a time
    const __m128i lowV = _mm_set1_epi16(static_cast<short>(low)), lastV = _mm_set1_epi16(static_cast<short>(last));
    for (int x = 0; x < width; x += 8) {
        __m128i slot = _mm_subs_epu16(_mm_loadu_si128(reinterpret_cast<const __m128i *>(raw + x)), lowV);
        slot = _mm_sub_epi16(slot, _mm_subs_epu16(slot, lastV)); // min(slot, last)
        _mm_storeu_si128(reinterpret_cast<__m128i *>(index + x), slot);
    }
    for (int x = 0; x < width; ++x)
        index[x] = codes[index[x]];
    const __m128i levelMask = _mm_set1_epi16(0xFF), zero = _mm_setzero_si128();
    for (int x = 0; x < width; x += 8) {
        const __m128i code = _mm_loadu_si128(reinterpret_cast<const __m128i *>(index + x));
        const __m128i dd = _mm_unpacklo_epi8(_mm_loadl_epi64(reinterpret_cast<const __m128i *>(d + x)), zero);
        const __m128i level = _mm_subs_epu16(_mm_and_si128(code, levelMask), dd);
        _mm_storeu_si128(reinterpret_cast<__m128i *>(index + x), _mm_or_si128(_mm_andnot_si128(levelMask, code), level));
    }
}

} // namespace sse2
} // namespace kernels
} // namespace rawproc
#endif
