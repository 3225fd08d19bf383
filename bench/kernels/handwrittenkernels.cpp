// The hand-written variants of toolRowSpan and codeIndexRow as they were
// before their one body (kernels/toolspan.simd.h, renderscan.simd.h), kept
// here as the baseline bench_kernelbodies measures the bodies against.
// Built with the kernels' flags (this folder's CMakeLists).
#include "handwrittenkernels.h"

#include <immintrin.h>

#include <algorithm>
#include <cstring>
#include <limits>

namespace handwritten {
namespace {
// A value that is a reading: neither a NaN nor an infinity.
inline bool toolSpanFinite(float v)
{
    quint32 bits;
    std::memcpy(&bits, &v, sizeof bits);
    return (bits & 0x7F800000u) != 0x7F800000u;
}

// One value taken on its own (a group with a value that is not finite,
// and the columns past the last whole group).
inline void toolSpanTake(float v, int x, int y, quint32 *&out, int &n, float &rowMax, float &rowMin, double &sum)
{
    if (!toolSpanFinite(v))
        return;
    rowMax = rowMax < v ? v : rowMax; // std::max
    rowMin = v < rowMin ? v : rowMin; // std::min
    sum += double(v);
    quint32 bits;
    std::memcpy(&bits, &v, sizeof bits);
    out[0] = quint32(x);
    out[1] = quint32(y);
    out[2] = bits;
    out += 3;
    ++n;
}
} // namespace

namespace plain {

int toolRowSpan(const float *row, int x0, int x1, int y, void *records, float *rowMaxOut, float *rowMinOut,
                double *sumOut)
{
    constexpr float inf = std::numeric_limits<float>::infinity();
    float rowMax = *rowMaxOut, rowMin = *rowMinOut;
    double sum = *sumOut;
    auto *out = static_cast<quint32 *>(records);
    int n = 0;
    int x = x0;
    float lmax[4] = {-inf, -inf, -inf, -inf}, lmin[4] = {inf, inf, inf, inf};
    double lsum[4] = {0.0, 0.0, 0.0, 0.0};
    for (; x + 3 <= x1; x += 4) {
        const float *v = row + x;
        if (toolSpanFinite(v[0]) && toolSpanFinite(v[1]) && toolSpanFinite(v[2]) && toolSpanFinite(v[3])) {
            for (int j = 0; j < 4; ++j) {
                lmax[j] = v[j] > lmax[j] ? v[j] : lmax[j];
                lmin[j] = v[j] < lmin[j] ? v[j] : lmin[j];
                lsum[j] += double(v[j]);
                quint32 bits;
                std::memcpy(&bits, &v[j], sizeof bits);
                out[0] = quint32(x + j);
                out[1] = quint32(y);
                out[2] = bits;
                out += 3;
            }
            n += 4;
        } else {
            for (int j = 0; j < 4; ++j)
                toolSpanTake(v[j], x + j, y, out, n, rowMax, rowMin, sum);
        }
    }
    auto max = [](float a, float b) { return a < b ? b : a; };
    auto min = [](float a, float b) { return b < a ? b : a; };
    rowMax = max(max(rowMax, max(lmax[0], lmax[1])), max(lmax[2], lmax[3]));
    rowMin = min(min(rowMin, min(lmin[0], lmin[1])), min(lmin[2], lmin[3]));
    sum += (lsum[0] + lsum[1]) + (lsum[2] + lsum[3]);
    for (; x <= x1; ++x)
        toolSpanTake(row[x], x, y, out, n, rowMax, rowMin, sum);
    *rowMaxOut = rowMax;
    *rowMinOut = rowMin;
    *sumOut = sum;
    return n;
}

void codeIndexRow(const quint16 *raw, const quint8 *d, int width, int low, int last, const quint16 *codes,
                  quint16 *index)
{
    for (int x = 0; x < width; ++x) {
        const int code = codes[std::clamp(int(raw[x]) - low, 0, last)];
        index[x] = static_cast<quint16>((code & 0xFF00) | std::max(0, (code & 0xFF) - int(d[x])));
    }
}

} // namespace plain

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
} // namespace handwritten
