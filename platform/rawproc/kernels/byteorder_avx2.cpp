// The words of the byte-order kernels on 256-bit vectors (this file's
// flags: rawproc's CMakeLists).
#include "byteorder_sets.h"

#if RAWPROC_BYTEORDER_X86
#include <QtEndian>

#include <immintrin.h>

#include <cstring>

namespace rawproc {
namespace kernels {
namespace avx2 {
namespace {
using V = __m256;
constexpr int Lanes = 8;
inline void store(float *p, V v) { _mm256_storeu_ps(p, v); }
inline V set1(float v) { return _mm256_set1_ps(v); }
inline V vmax(V a, V b) { return _mm256_max_ps(a, b); }
inline V vmin(V a, V b) { return _mm256_min_ps(a, b); }

template <bool BigEndian, int Stride>
inline V loadWords(const uchar *p)
{
    __m256i v;
    if (Stride == 4) {
        v = _mm256_loadu_si256(reinterpret_cast<const __m256i *>(p));
    } else {
        // the first word of each of eight records: per 128-bit half the
        // shuffle gives records 0 1 4 5 | 2 3 6 7, the permute puts them in order
        const __m256 a = _mm256_loadu_ps(reinterpret_cast<const float *>(p));
        const __m256 b = _mm256_loadu_ps(reinterpret_cast<const float *>(p + 32));
        const __m256 firsts = _mm256_shuffle_ps(a, b, _MM_SHUFFLE(2, 0, 2, 0));
        v = _mm256_castpd_si256(_mm256_permute4x64_pd(_mm256_castps_pd(firsts), _MM_SHUFFLE(3, 1, 2, 0)));
    }
    if (BigEndian) {
        const __m256i swap = _mm256_setr_epi8(3, 2, 1, 0, 7, 6, 5, 4, 11, 10, 9, 8, 15, 14, 13, 12,
                                              3, 2, 1, 0, 7, 6, 5, 4, 11, 10, 9, 8, 15, 14, 13, 12);
        v = _mm256_shuffle_epi8(v, swap);
    }
    return _mm256_castsi256_ps(v);
}
} // namespace
#define RAWPROC_BYTEORDER_WORDS_ONLY
#include "byteorder.simd.h"
#undef RAWPROC_BYTEORDER_WORDS_ONLY
} // namespace avx2
} // namespace kernels
} // namespace rawproc
#endif
