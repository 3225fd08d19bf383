// toolRowSpan on 128-bit vectors.
#include "toolspan_sets.h"

#if RAWPROC_TOOLSPAN_X86
#include <immintrin.h>

#include <algorithm>
#include <limits>

namespace rawproc {
namespace kernels {
namespace sse2 {

int toolRowSpan(const float *row, int x0, int x1, int y, void *records, float *rowMaxOut, float *rowMinOut,
                double *sumOut)
{
    constexpr float inf = std::numeric_limits<float>::infinity();
    float rowMax = *rowMaxOut, rowMin = *rowMinOut;
    double sum = *sumOut;
    auto *out = static_cast<quint32 *>(records);
    int n = 0;
    int x = x0;
    __m128 vMax = _mm_set1_ps(-inf);
    __m128 vMin = _mm_set1_ps(inf);
    __m128d vSumLo = _mm_setzero_pd();
    __m128d vSumHi = _mm_setzero_pd();
    const __m128i expMask = _mm_set1_epi32(0x7F800000);
    const __m128i vY = _mm_set1_epi32(y);
    const __m128i four = _mm_set1_epi32(4);
    __m128i vX = _mm_setr_epi32(x, x + 1, x + 2, x + 3);
    for (; x + 3 <= x1; x += 4, vX = _mm_add_epi32(vX, four)) {
        const __m128 v = _mm_loadu_ps(row + x);
        const __m128i bits = _mm_castps_si128(v);
        const __m128 bad = _mm_castsi128_ps(_mm_cmpeq_epi32(_mm_and_si128(bits, expMask), expMask));
        if (!_mm_movemask_ps(bad)) {
            vMax = _mm_max_ps(v, vMax);
            vMin = _mm_min_ps(v, vMin);
            vSumLo = _mm_add_pd(vSumLo, _mm_cvtps_pd(v));
            vSumHi = _mm_add_pd(vSumHi, _mm_cvtps_pd(_mm_movehl_ps(v, v)));
            // Four 12-byte records (x, y, temp) as three 16-byte stores.
            const __m128i vt = _mm_castps_si128(v);
            const __m128 xv01 = _mm_castsi128_ps(_mm_unpacklo_epi32(vX, vt)); // x0 v0 x1 v1
            const __m128 xv23 = _mm_castsi128_ps(_mm_unpackhi_epi32(vX, vt)); // x2 v2 x3 v3
            const __m128 xy01 = _mm_castsi128_ps(_mm_unpacklo_epi32(vX, vY)); // x0 y x1 y
            const __m128 xy23 = _mm_castsi128_ps(_mm_unpackhi_epi32(vX, vY)); // x2 y x3 y
            const __m128 yv01 = _mm_castsi128_ps(_mm_unpacklo_epi32(vY, vt)); // y v0 y v1
            const __m128 yv23 = _mm_castsi128_ps(_mm_unpackhi_epi32(vY, vt)); // y v2 y v3
            float *o = reinterpret_cast<float *>(out);
            _mm_storeu_ps(o, _mm_shuffle_ps(xy01, xv01, _MM_SHUFFLE(2, 1, 1, 0)));     // x0 y v0 x1
            _mm_storeu_ps(o + 4, _mm_shuffle_ps(yv01, xy23, _MM_SHUFFLE(1, 0, 3, 0))); // y v1 x2 y
            _mm_storeu_ps(o + 8, _mm_shuffle_ps(xv23, yv23, _MM_SHUFFLE(3, 2, 2, 1))); // v2 x3 y v3
            out += 12;
            n += 4;
        } else {
            for (int j = 0; j < 4; ++j)
                toolSpanTake(row[x + j], x + j, y, out, n, rowMax, rowMin, sum);
        }
    }
    float lanes[4];
    _mm_storeu_ps(lanes, vMax);
    rowMax = std::max(std::max(rowMax, std::max(lanes[0], lanes[1])), std::max(lanes[2], lanes[3]));
    _mm_storeu_ps(lanes, vMin);
    rowMin = std::min(std::min(rowMin, std::min(lanes[0], lanes[1])), std::min(lanes[2], lanes[3]));
    double lo[2], hi[2];
    _mm_storeu_pd(lo, vSumLo);
    _mm_storeu_pd(hi, vSumHi);
    sum += (lo[0] + lo[1]) + (hi[0] + hi[1]);
    for (; x <= x1; ++x)
        toolSpanTake(row[x], x, y, out, n, rowMax, rowMin, sum);
    *rowMaxOut = rowMax;
    *rowMinOut = rowMin;
    *sumOut = sum;
    return n;
}

} // namespace sse2
} // namespace kernels
} // namespace rawproc
#endif
