// The enhancement's frame passes on 128-bit vectors; the values past whole
// vectors as the plain variant takes them.
#include "enhancescan_sets.h"

#if RAWPROC_ENHANCESCAN_X86
#include <immintrin.h>

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace rawproc {
namespace kernels {
namespace sse2 {

void addRow(double *out, const double *in, int width)
{
    int x = 0;
    for (; x + 1 < width; x += 2)
        _mm_storeu_pd(out + x, _mm_add_pd(_mm_loadu_pd(out + x), _mm_loadu_pd(in + x)));
    for (; x < width; ++x)
        out[x] += in[x];
}

bool scanWholeNumbers(const double *frame, size_t n, double origin, double *g, double *lo, double *hi)
{
    size_t i = 0;
    const __m128d low = _mm_set1_pd(-1073741824.0), high = _mm_set1_pd(1073741824.0), o = _mm_set1_pd(origin);
    __m128d vlo = _mm_set1_pd(origin), vhi = vlo;
    for (; i + 1 < n; i += 2) {
        const __m128d v = _mm_loadu_pd(frame + i);
        // within +-2^30 (NaN is not), whole, and not -0
        const __m128d whole = _mm_cmpeq_pd(_mm_cvtepi32_pd(_mm_cvttpd_epi32(v)), v);
        const __m128d inRange = _mm_and_pd(_mm_cmpge_pd(v, low), _mm_cmple_pd(v, high));
        const int negativeZero = _mm_movemask_pd(_mm_cmpeq_pd(v, _mm_setzero_pd())) & _mm_movemask_pd(v);
        if (_mm_movemask_pd(_mm_and_pd(whole, inRange)) != 3 || negativeZero)
            return false;
        vlo = _mm_min_pd(vlo, v);
        vhi = _mm_max_pd(vhi, v);
        _mm_storeu_pd(g + i, _mm_sub_pd(v, o));
    }
    double l[2], h[2];
    _mm_storeu_pd(l, vlo);
    _mm_storeu_pd(h, vhi);
    double lowest = std::min(l[0], l[1]), highest = std::max(h[0], h[1]);
    for (; i < n; ++i) {
        const double v = frame[i];
        if (!(v >= -1073741824.0 && v <= 1073741824.0) || double(std::int32_t(v)) != v)
            return false;
        if (v == 0.0 && std::signbit(v))
            return false;
        lowest = std::min(lowest, v);
        highest = std::max(highest, v);
        g[i] = v - origin;
    }
    *lo = lowest;
    *hi = highest;
    return true;
}

void centreRaw(const quint16 *raw, size_t n, int origin, double *g, int *lo, int *hi)
{
    int lowest = origin, highest = origin;
    size_t i = 0;
    __m128i vlo = _mm_set1_epi16(short(origin)), vhi = vlo;
    // unsigned order through the sign bit flipped
    const __m128i flip = _mm_set1_epi16(short(0x8000));
    vlo = _mm_xor_si128(vlo, flip);
    vhi = vlo;
    const __m128i zero = _mm_setzero_si128(), o = _mm_set1_epi32(origin);
    for (; i + 8 <= n; i += 8) {
        const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i *>(raw + i));
        const __m128i f = _mm_xor_si128(v, flip);
        vlo = _mm_min_epi16(vlo, f);
        vhi = _mm_max_epi16(vhi, f);
        const __m128i a = _mm_sub_epi32(_mm_unpacklo_epi16(v, zero), o);
        const __m128i b = _mm_sub_epi32(_mm_unpackhi_epi16(v, zero), o);
        _mm_storeu_pd(g + i, _mm_cvtepi32_pd(a));
        _mm_storeu_pd(g + i + 2, _mm_cvtepi32_pd(_mm_srli_si128(a, 8)));
        _mm_storeu_pd(g + i + 4, _mm_cvtepi32_pd(b));
        _mm_storeu_pd(g + i + 6, _mm_cvtepi32_pd(_mm_srli_si128(b, 8)));
    }
    quint16 l8[8], h8[8];
    _mm_storeu_si128(reinterpret_cast<__m128i *>(l8), _mm_xor_si128(vlo, flip));
    _mm_storeu_si128(reinterpret_cast<__m128i *>(h8), _mm_xor_si128(vhi, flip));
    for (int k = 0; k < 8; ++k) {
        lowest = std::min(lowest, int(l8[k]));
        highest = std::max(highest, int(h8[k]));
    }
    for (; i < n; ++i) {
        lowest = std::min(lowest, int(raw[i]));
        highest = std::max(highest, int(raw[i]));
        g[i] = double(int(raw[i]) - origin);
    }
    *lo = lowest;
    *hi = highest;
}

} // namespace sse2
} // namespace kernels
} // namespace rawproc
#endif
