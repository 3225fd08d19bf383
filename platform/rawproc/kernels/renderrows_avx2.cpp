// The renderer's rows on 256-bit vectors (this file's flags: rawproc's
// CMakeLists): the 320 x 240 path's bank indices (renderrows.simd.h) and
// the automatic mode's levels straight from the enhanced frame (the one
// wide form there is; the renderer's general road is its plain form). Each
// goes through the same operations as the renderer's plain road.
#include "renderrows_sets.h"

#if defined(__x86_64__) && defined(__GNUC__)
#include "equalize_common.h"

#include <immintrin.h>

#include <cstring>
#include <limits>

namespace rawproc {
namespace kernels {
namespace avx2 {

namespace {
using W = __m256i;
constexpr int Lanes = 16;
inline W set16(int v) { return _mm256_set1_epi16(static_cast<short>(v)); }
inline W load16(const quint16 *p) { return _mm256_loadu_si256(reinterpret_cast<const __m256i *>(p)); }
inline W widenBytes(const quint8 *p) { return _mm256_cvtepu8_epi16(_mm_loadu_si128(reinterpret_cast<const __m128i *>(p))); }
inline W subsU16(W a, W b) { return _mm256_subs_epu16(a, b); }
inline W minU16(W a, W b) { return _mm256_min_epu16(a, b); }
inline W gt16(W a, W b) { return _mm256_cmpgt_epi16(a, b); }
inline W and16(W a, W b) { return _mm256_and_si256(a, b); }
inline W andNot16(W a, W b) { return _mm256_andnot_si256(a, b); }
inline W or16(W a, W b) { return _mm256_or_si256(a, b); }
inline void store16(quint16 *p, W v) { _mm256_storeu_si256(reinterpret_cast<__m256i *>(p), v); }
using F = __m256;
inline F fset1(float v) { return _mm256_set1_ps(v); }
// (the numerator is below 2^24 and the range below 2^17, so the truncated
// float quotient is the integer quotient)
inline W quotient(W slot, F scale, F divisor)
{
    const __m256 n0 = _mm256_mul_ps(_mm256_cvtepi32_ps(_mm256_cvtepu16_epi32(_mm256_castsi256_si128(slot))), scale);
    const __m256 n1 = _mm256_mul_ps(_mm256_cvtepi32_ps(_mm256_cvtepu16_epi32(_mm256_extracti128_si256(slot, 1))), scale);
    const __m256i t0 = _mm256_cvttps_epi32(_mm256_div_ps(n0, divisor));
    const __m256i t1 = _mm256_cvttps_epi32(_mm256_div_ps(n1, divisor));
    return _mm256_permute4x64_epi64(_mm256_packus_epi32(t0, t1), 0xD8);
}
} // namespace
#define RAWPROC_RENDERROWS_INDEX 1
#define RAWPROC_RENDERROWS_PLANES 0
#include "renderrows.simd.h"
#undef RAWPROC_RENDERROWS_PLANES
#undef RAWPROC_RENDERROWS_INDEX

inline qint64 laneSumAvx2(__m256i a)
{
    qint64 four[4];
    _mm256_storeu_si256(reinterpret_cast<__m256i *>(four), a);
    return four[0] + four[1] + four[2] + four[3];
}

// The entry of each lane's bin from a table of bins 0..3, 4..7 and 8..9,
// given each bin's pair of 32-bit halves and whether it is at least 4 / 8.
inline __m256d pickBinAvx2(const __m256i *table, __m256i index, __m256d from4, __m256d from8)
{
    __m256d r = _mm256_castsi256_pd(_mm256_permutevar8x32_epi32(table[0], index));
    r = _mm256_blendv_pd(r, _mm256_castsi256_pd(_mm256_permutevar8x32_epi32(table[1], index)), from4);
    return _mm256_blendv_pd(r, _mm256_castsi256_pd(_mm256_permutevar8x32_epi32(table[2], index)), from8);
}

// equalize(in) followed by the final-level rule of the automatic mode (see
// renderDetailPath), for a frame of finite values that are not all equal
// and whose edges are ordered; false (nothing written) for any other frame.
// Three passes, four values at a time: the extremes, the bin counts
// (vector compares and integer sums, as findBins), then each value's level.
// Within a bin the level is floor(rise x (v - edge) / width + base); it is
// estimated as v x slope + intercept, which lies within 3e-8 of that
// double wherever the bin's slope and intercept keep |v x slope| and
// |intercept| below 1e8 (else the slope is NaN and so is the estimate);
// where the estimate leaves the floor in doubt the exact form is taken.
bool autoLevelsDirect(const double *in, int n, double clipPercent, qint16 *out)
{
    if (n < 8)
        return false;
    const __m256d absMask = _mm256_castsi256_pd(_mm256_set1_epi64x(0x7FFFFFFFFFFFFFFFLL));
    const __m256d infinity = _mm256_set1_pd(std::numeric_limits<double>::infinity());
    // extremes (the sign of a zero extreme changes no edge and no compare)
    __m256d vlo = _mm256_set1_pd(in[0]), vhi = vlo, finite = _mm256_cmp_pd(vlo, vlo, _CMP_EQ_OQ);
    int i = 0;
    for (; i + 3 < n; i += 4) {
        const __m256d v = _mm256_loadu_pd(in + i);
        finite = _mm256_and_pd(finite, _mm256_cmp_pd(_mm256_and_pd(v, absMask), infinity, _CMP_LT_OQ));
        vlo = _mm256_min_pd(vlo, v);
        vhi = _mm256_max_pd(vhi, v);
    }
    if (_mm256_movemask_pd(finite) != 15)
        return false;
    double l4[4], h4[4];
    _mm256_storeu_pd(l4, vlo);
    _mm256_storeu_pd(h4, vhi);
    double lo = std::min(std::min(l4[0], l4[1]), std::min(l4[2], l4[3]));
    double hi = std::max(std::max(h4[0], h4[1]), std::max(h4[2], h4[3]));
    for (int k = i; k < n; ++k) {
        if (!std::isfinite(in[k]))
            return false;
        lo = std::min(lo, in[k]);
        hi = std::max(hi, in[k]);
    }
    if (!(hi > lo))
        return false;
    double edges[11];
    for (int k = 0; k <= 10; ++k)
        edges[k] = (hi - lo) / 10.0 * double(k) + lo;
    for (int k = 0; k <= 10; ++k) {
        if (!std::isfinite(edges[k]) || (k > 0 && !(edges[k - 1] <= edges[k])))
            return false;
    }

    // the counts, as findBins
    __m256d e[11];
    for (int k = 0; k <= 10; ++k)
        e[k] = _mm256_set1_pd(edges[k]);
    {
        __m256i acc[11];
        for (__m256i &a : acc)
            a = _mm256_setzero_si256();
        __m256i accHi = _mm256_setzero_si256();
        const __m256d top = _mm256_set1_pd(hi);
        for (i = 0; i + 3 < n; i += 4) {
            const __m256d v = _mm256_loadu_pd(in + i);
#pragma GCC unroll 10
            for (int k = 1; k <= 10; ++k)
                acc[k] = _mm256_sub_epi64(acc[k], _mm256_castpd_si256(_mm256_cmp_pd(v, e[k], _CMP_GE_OQ)));
            accHi = _mm256_sub_epi64(accHi, _mm256_castpd_si256(_mm256_and_pd(_mm256_cmp_pd(v, e[10], _CMP_GE_OQ),
                                                                             _mm256_cmp_pd(v, top, _CMP_EQ_OQ))));
        }
        qint64 atLeast[11] = {};
        for (int k = 1; k <= 10; ++k)
            atLeast[k] = laneSumAvx2(acc[k]);
        qint64 pastAtHi = laneSumAvx2(accHi);
        for (int k = i; k < n; ++k) {
            for (int j = 1; j <= 10; ++j)
                atLeast[j] += in[k] >= edges[j];
            pastAtHi += in[k] >= edges[10] && in[k] == hi;
        }
        double count[10];
        count[0] = double(n - atLeast[1]);
        for (int b = 1; b <= 8; ++b)
            count[b] = double(atLeast[b] - atLeast[b + 1]);
        count[9] = double(atLeast[9] - atLeast[10] + pastAtHi);
        double levelsAt[11];
        equalizedLevels(count, n, clipPercent, levelsAt);

        double rise[10], width[10], slope[12] = {}, intercept[12] = {};
        const double reach = std::max(std::fabs(lo), std::fabs(hi));
        for (int b = 0; b < 10; ++b) {
            rise[b] = levelsAt[b + 1] - levelsAt[b];
            width[b] = edges[b + 1] - edges[b];
            slope[b] = rise[b] * (1.0 / width[b]);
            intercept[b] = levelsAt[b] - edges[b] * slope[b];
            if (!(reach * std::fabs(slope[b]) < 1e8 && std::fabs(intercept[b]) < 1e8))
                slope[b] = std::numeric_limits<double>::quiet_NaN();
        }
        // the exact level of one value (a bin's floor, or 255 past the last edge)
        auto exactLevel = [&](double v) {
            if (v >= edges[10])
                return 255.0;
            int b = 0;
            for (int j = 1; j <= 9; ++j)
                b += v >= edges[j];
            return std::floor(rise[b] * (v - edges[b]) / width[b] + levelsAt[b]);
        };
        auto finalLevel = [](double v, double level) {
            return static_cast<qint16>(roundHalfAway(std::clamp(v - roundHalfAway(v) + level, 0.0, 255.0)));
        };

        // bins 0..3, 4..7 and 8..9 of the slopes and intercepts, picked by
        // the bin's pair of 32-bit halves
        __m256i slopes[3], intercepts[3];
        for (int t = 0; t < 3; ++t) {
            slopes[t] = _mm256_castpd_si256(_mm256_loadu_pd(slope + 4 * t));
            intercepts[t] = _mm256_castpd_si256(_mm256_loadu_pd(intercept + 4 * t));
        }
        const __m256d margin = _mm256_set1_pd(1e-6), one = _mm256_set1_pd(1.0), zero = _mm256_setzero_pd(),
                      limit = _mm256_set1_pd(1e9), top255 = _mm256_set1_pd(255.0), half = _mm256_set1_pd(0.5),
                      minusHalf = _mm256_set1_pd(-0.5);
        const __m256i oneHigh = _mm256_set1_epi64x(qint64(1) << 32);
        constexpr int Trunc = _MM_FROUND_TO_ZERO | _MM_FROUND_NO_EXC;
        for (i = 0; i + 3 < n; i += 4) {
            const __m256d v = _mm256_loadu_pd(in + i);
            __m256d m[10];
#pragma GCC unroll 10
            for (int k = 1; k <= 10; ++k)
                m[k - 1] = _mm256_cmp_pd(v, e[k], _CMP_GE_OQ);
            // minus the bin: the sum of the nine inner edges' masks
            const __m256i bin = _mm256_add_epi64(
                _mm256_add_epi64(_mm256_add_epi64(_mm256_castpd_si256(m[0]), _mm256_castpd_si256(m[1])),
                                 _mm256_add_epi64(_mm256_castpd_si256(m[2]), _mm256_castpd_si256(m[3]))),
                _mm256_add_epi64(_mm256_add_epi64(_mm256_add_epi64(_mm256_castpd_si256(m[4]), _mm256_castpd_si256(m[5])),
                                                  _mm256_add_epi64(_mm256_castpd_si256(m[6]), _mm256_castpd_si256(m[7]))),
                                 _mm256_castpd_si256(m[8])));
            const __m256d past = m[9];
            const __m256i twice = _mm256_sub_epi64(_mm256_setzero_si256(), _mm256_add_epi64(bin, bin));
            const __m256i index = _mm256_or_si256(twice, _mm256_add_epi64(_mm256_slli_epi64(twice, 32), oneHigh));
            const __m256d estimate = _mm256_add_pd(_mm256_mul_pd(v, pickBinAvx2(slopes, index, m[3], m[7])),
                                                   pickBinAvx2(intercepts, index, m[3], m[7]));
            // truncated (an estimate past int range fails the range test)
            const __m256d whole = _mm256_round_pd(estimate, Trunc);
            __m256d clear = _mm256_and_pd(
                _mm256_and_pd(_mm256_cmp_pd(_mm256_sub_pd(estimate, whole), margin, _CMP_GT_OQ),
                              _mm256_cmp_pd(_mm256_sub_pd(_mm256_add_pd(whole, one), estimate), margin, _CMP_GT_OQ)),
                _mm256_and_pd(_mm256_cmp_pd(estimate, zero, _CMP_GE_OQ), _mm256_cmp_pd(estimate, limit, _CMP_LT_OQ)));
            clear = _mm256_or_pd(clear, past);
            __m256d level = _mm256_blendv_pd(whole, top255, past);
            if (_mm256_movemask_pd(clear) != 15) {
                double four[4];
                _mm256_storeu_pd(four, level);
                const int sure = _mm256_movemask_pd(clear);
                for (int k = 0; k < 4; ++k) {
                    if (!(sure & (1 << k)))
                        four[k] = exactLevel(in[i + k]);
                }
                level = _mm256_loadu_pd(four);
            }
            // roundHalfAway of finite values as in autoLevels, with the
            // whole part truncated in double
            const __m256d t = _mm256_round_pd(v, Trunc);
            const __m256d rest = _mm256_sub_pd(v, t);
            const __m256d rounded = _mm256_sub_pd(_mm256_add_pd(t, _mm256_and_pd(_mm256_cmp_pd(rest, half, _CMP_GE_OQ), one)),
                                                  _mm256_and_pd(_mm256_cmp_pd(rest, minusHalf, _CMP_LE_OQ), one));
            __m256d x = _mm256_add_pd(_mm256_sub_pd(v, rounded), level);
            x = _mm256_blendv_pd(x, zero, _mm256_cmp_pd(x, zero, _CMP_LT_OQ));
            x = _mm256_blendv_pd(x, top255, _mm256_cmp_pd(top255, x, _CMP_LT_OQ));
            const __m256d w = _mm256_round_pd(x, Trunc);
            const __m256d up = _mm256_and_pd(_mm256_cmp_pd(_mm256_sub_pd(x, w), half, _CMP_GE_OQ), one);
            const __m128i final = _mm256_cvttpd_epi32(_mm256_add_pd(w, up));
            _mm_storel_epi64(reinterpret_cast<__m128i *>(out + i), _mm_packs_epi32(final, final));
        }
        for (; i < n; ++i)
            out[i] = finalLevel(in[i], exactLevel(in[i]));
    }
    return true;
}

} // namespace avx2
} // namespace kernels
} // namespace rawproc
#endif
