// The byte-order kernels on 128-bit vectors.
#include "byteorder_sets.h"

#if RAWPROC_BYTEORDER_X86
#include <QtEndian>

#include <immintrin.h>

#include <cstring>

namespace rawproc {
namespace kernels {
namespace sse2 {
namespace {
using V = __m128;
constexpr int Lanes = 4;
inline void store(float *p, V v) { _mm_storeu_ps(p, v); }
inline V set1(float v) { return _mm_set1_ps(v); }
inline V vmax(V a, V b) { return _mm_max_ps(a, b); }
inline V vmin(V a, V b) { return _mm_min_ps(a, b); }

// The bytes of each 32-bit lane reversed.
inline __m128i byteSwap32(__m128i v)
{
    v = _mm_or_si128(_mm_slli_epi16(v, 8), _mm_srli_epi16(v, 8)); // bytes within 16-bit halves
    v = _mm_shufflelo_epi16(v, _MM_SHUFFLE(2, 3, 0, 1));           // the halves
    return _mm_shufflehi_epi16(v, _MM_SHUFFLE(2, 3, 0, 1));
}

template <bool BigEndian, int Stride>
inline V loadWords(const uchar *p)
{
    __m128i v;
    if (Stride == 4) {
        v = _mm_loadu_si128(reinterpret_cast<const __m128i *>(p));
    } else {
        // the first word of each of the four records
        const __m128 a = _mm_loadu_ps(reinterpret_cast<const float *>(p));
        const __m128 b = _mm_loadu_ps(reinterpret_cast<const float *>(p + 16));
        v = _mm_castps_si128(_mm_shuffle_ps(a, b, _MM_SHUFFLE(2, 0, 2, 0)));
    }
    return _mm_castsi128_ps(BigEndian ? byteSwap32(v) : v);
}

using H = __m128i;
constexpr int HalfLanes = 8;
// Eight values from 64 bytes; each value lies in the low half of 32-bit
// lanes 0 and 2 of a 16-byte load (the last load reaches 6 bytes past the
// eighth value).
inline H loadHalfwords(const uchar *p)
{
    const __m128 a = _mm_loadu_ps(reinterpret_cast<const float *>(p));
    const __m128 b = _mm_loadu_ps(reinterpret_cast<const float *>(p + 16));
    const __m128 c = _mm_loadu_ps(reinterpret_cast<const float *>(p + 32));
    const __m128 d = _mm_loadu_ps(reinterpret_cast<const float *>(p + 48));
    __m128i lo = _mm_castps_si128(_mm_shuffle_ps(a, b, _MM_SHUFFLE(2, 0, 2, 0)));
    __m128i hi = _mm_castps_si128(_mm_shuffle_ps(c, d, _MM_SHUFFLE(2, 0, 2, 0)));
    // the low 16 bits of each lane, sign-extended so that the saturating
    // pack keeps them exactly
    lo = _mm_srai_epi32(_mm_slli_epi32(lo, 16), 16);
    hi = _mm_srai_epi32(_mm_slli_epi32(hi, 16), 16);
    const __m128i v = _mm_packs_epi32(lo, hi);
    return _mm_or_si128(_mm_slli_epi16(v, 8), _mm_srli_epi16(v, 8));
}
inline void storeHalfwords(quint16 *p, H v) { _mm_storeu_si128(reinterpret_cast<__m128i *>(p), v); }
} // namespace
#include "byteorder.simd.h"
} // namespace sse2
} // namespace kernels
} // namespace rawproc
#endif
