// The equalisation's levels on 128-bit vectors.
#include "equalizelevels_sets.h"

#if RAWPROC_EQUALIZELEVELS_X86
#include <immintrin.h>

namespace rawproc {
namespace kernels {
namespace sse2 {

void equalizedDoubles(const double *in, const qint8 *bins, int n, const double *edges, const double rise[10],
                      const double width[10], const double inverse[10], const double levels[11], double *out)
{
    // two at a time where both are numbers in a bin and both floors are
    // clear; any other pair pixel by pixel
    const __m128d margin = _mm_set1_pd(1e-6), one = _mm_set1_pd(1.0), zero = _mm_setzero_pd();
    int i = 0;
    for (; i + 1 < n; i += 2) {
        const int b0 = bins[i], b1 = bins[i + 1];
        const __m128d v = _mm_loadu_pd(in + i);
        if (b0 < 0 || b1 < 0 || _mm_movemask_pd(_mm_cmpunord_pd(v, v))) {
            equalizedPixel(i, in, bins, edges, rise, width, inverse, levels, out);
            equalizedPixel(i + 1, in, bins, edges, rise, width, inverse, levels, out);
            continue;
        }
        const __m128d part = _mm_mul_pd(_mm_set_pd(rise[b1], rise[b0]), _mm_sub_pd(v, _mm_set_pd(edges[b1], edges[b0])));
        const __m128d estimate = _mm_add_pd(_mm_mul_pd(part, _mm_set_pd(inverse[b1], inverse[b0])),
                                            _mm_set_pd(levels[b1], levels[b0]));
        const __m128d whole = _mm_cvtepi32_pd(_mm_cvttpd_epi32(estimate));
        const __m128d clear = _mm_and_pd(
            _mm_and_pd(_mm_cmpgt_pd(_mm_sub_pd(estimate, whole), margin),
                       _mm_cmpgt_pd(_mm_sub_pd(_mm_add_pd(whole, one), estimate), margin)),
            _mm_and_pd(_mm_cmpge_pd(estimate, zero), _mm_cmplt_pd(estimate, _mm_set1_pd(1e9))));
        if (_mm_movemask_pd(clear) == 3) {
            _mm_storeu_pd(out + i, whole);
        } else {
            equalizedPixel(i, in, bins, edges, rise, width, inverse, levels, out);
            equalizedPixel(i + 1, in, bins, edges, rise, width, inverse, levels, out);
        }
    }
    for (; i < n; ++i)
        equalizedPixel(i, in, bins, edges, rise, width, inverse, levels, out);
}

void autoLevels(const double *enhanced, const double *levels, int n, qint16 *out)
{
    // two at a time while both values are numbers below 2^31 (the roundings
    // as in roundHalfAway, the clamp as std::clamp); from the first pair
    // that is not, pixel by pixel
    const __m128d half = _mm_set1_pd(0.5), minusHalf = _mm_set1_pd(-0.5), one = _mm_set1_pd(1.0),
                  zero = _mm_setzero_pd(), top = _mm_set1_pd(255.0), limit = _mm_set1_pd(2147483647.0),
                  sign = _mm_set1_pd(-0.0);
    int i = 0;
    for (; i + 1 < n; i += 2) {
        const __m128d v = _mm_loadu_pd(enhanced + i);
        const __m128d e = _mm_loadu_pd(levels + i);
        const __m128d usable = _mm_and_pd(_mm_cmplt_pd(_mm_andnot_pd(sign, v), limit), _mm_cmpeq_pd(e, e));
        if (_mm_movemask_pd(usable) != 3)
            break;
        const __m128d t = _mm_cvtepi32_pd(_mm_cvttpd_epi32(v));
        const __m128d rest = _mm_sub_pd(v, t);
        const __m128d rounded = _mm_sub_pd(_mm_add_pd(t, _mm_and_pd(_mm_cmpge_pd(rest, half), one)),
                                           _mm_and_pd(_mm_cmple_pd(rest, minusHalf), one));
        __m128d x = _mm_add_pd(_mm_sub_pd(v, rounded), e);
        const __m128d under = _mm_cmplt_pd(x, zero);
        x = _mm_or_pd(_mm_and_pd(under, zero), _mm_andnot_pd(under, x));
        const __m128d over = _mm_cmplt_pd(top, x);
        x = _mm_or_pd(_mm_and_pd(over, top), _mm_andnot_pd(over, x));
        const __m128i whole = _mm_cvttpd_epi32(x);
        const __m128d up = _mm_cmpge_pd(_mm_sub_pd(x, _mm_cvtepi32_pd(whole)), half);
        const __m128i level = _mm_sub_epi32(whole, _mm_shuffle_epi32(_mm_castpd_si128(up), _MM_SHUFFLE(3, 3, 2, 0)));
        out[i] = static_cast<qint16>(_mm_cvtsi128_si32(level));
        out[i + 1] = static_cast<qint16>(_mm_cvtsi128_si32(_mm_srli_si128(level, 4)));
    }
    autoLevelsFrom(i, enhanced, levels, n, out);
}

} // namespace sse2
} // namespace kernels
} // namespace rawproc
#endif
