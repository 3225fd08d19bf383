// The equalisation's bins on 128-bit vectors.
#include "equalizebins_sets.h"

#if RAWPROC_EQUALIZEBINS_X86
#include <immintrin.h>

#include <cstring>

namespace rawproc {
namespace kernels {
namespace sse2 {

void binsOfDoubles(const double *in, int n, const double *edges, double hi, qint8 *bins, qint64 whole[10])
{
    qint64 atLeast[11] = {};
    qint64 valid = 0, pastAtHi = 0;
    int i = 0;
    __m128d e[11];
    for (int k = 0; k <= 10; ++k)
        e[k] = _mm_set1_pd(edges[k]);
    const __m128d top = _mm_set1_pd(hi);
    __m128i acc[11];
    for (__m128i &a : acc)
        a = _mm_setzero_si128();
    __m128i accValid = _mm_setzero_si128(), accHi = _mm_setzero_si128();
    for (; i + 1 < n; i += 2) {
        const __m128d v = _mm_loadu_pd(in + i);
        __m128i count = _mm_setzero_si128();
        for (int k = 1; k <= 9; ++k) {
            const __m128i m = _mm_castpd_si128(_mm_cmpge_pd(v, e[k]));
            count = _mm_sub_epi64(count, m);
            acc[k] = _mm_sub_epi64(acc[k], m);
        }
        const __m128d past = _mm_cmpge_pd(v, e[10]);
        acc[10] = _mm_sub_epi64(acc[10], _mm_castpd_si128(past));
        accHi = _mm_sub_epi64(accHi, _mm_castpd_si128(_mm_and_pd(past, _mm_cmpeq_pd(v, top))));
        accValid = _mm_sub_epi64(accValid, _mm_castpd_si128(_mm_cmpeq_pd(v, v)));
        const int beyond = _mm_movemask_pd(past);
        const int k0 = _mm_cvtsi128_si32(count), k1 = _mm_cvtsi128_si32(_mm_srli_si128(count, 8));
        bins[i] = static_cast<qint8>(beyond & 1 ? -1 : k0);
        bins[i + 1] = static_cast<qint8>(beyond & 2 ? -1 : k1);
    }
    auto lanes = [](__m128i a) {
        qint64 two[2];
        _mm_storeu_si128(reinterpret_cast<__m128i *>(two), a);
        return two[0] + two[1];
    };
    for (int k = 1; k <= 10; ++k)
        atLeast[k] += lanes(acc[k]);
    valid += lanes(accValid);
    pastAtHi += lanes(accHi);
    binsOfDoublesFrom(i, in, n, edges, hi, bins, atLeast, valid, pastAtHi);
    binCounts(atLeast, valid, pastAtHi, whole);
}

void binsOfFloats(const float *in, int n, const float *edges, qint8 *bins)
{
    int i = 0;
    __m128 e[11];
    for (int k = 0; k <= 10; ++k)
        e[k] = _mm_set1_ps(edges[k]);
    const __m128i nine = _mm_set1_epi32(9);
    for (; i + 3 < n; i += 4) {
        const __m128 v = _mm_loadu_ps(in + i);
        __m128i count = _mm_setzero_si128();
        for (int k = 1; k <= 9; ++k)
            count = _mm_sub_epi32(count, _mm_castps_si128(_mm_cmpge_ps(v, e[k])));
        const __m128i beyond = _mm_andnot_si128(_mm_castps_si128(_mm_cmplt_ps(v, e[10])), _mm_cmpeq_epi32(count, nine));
        const __m128i b = _mm_or_si128(beyond, count);
        const __m128i packed = _mm_packs_epi16(_mm_packs_epi32(b, b), _mm_setzero_si128());
        const int four = _mm_cvtsi128_si32(packed);
        std::memcpy(bins + i, &four, 4);
    }
    binsOfFloatsFrom(i, in, n, edges, bins);
}

} // namespace sse2
} // namespace kernels
} // namespace rawproc
#endif
