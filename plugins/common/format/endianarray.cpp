#include "endianarray.h"

#include <algorithm>

#if defined(__x86_64__) && defined(__GNUC__)
#include <immintrin.h>
#define ENDIANARRAY_HAVE_AVX2 1
#else
#define ENDIANARRAY_HAVE_AVX2 0
#endif

namespace EndianArray {

namespace {

#ifdef __SSE2__
// Values i..i+3 at in (one every stride bytes, 4 or 8) as floats.
template <bool BigEndian>
inline __m128 load4(const uchar *in, int stride)
{
    __m128i v;
    if (stride == 4) {
        v = _mm_loadu_si128(reinterpret_cast<const __m128i *>(in));
    } else {
        const __m128 a = _mm_loadu_ps(reinterpret_cast<const float *>(in));
        const __m128 b = _mm_loadu_ps(reinterpret_cast<const float *>(in + 16));
        v = _mm_castps_si128(_mm_shuffle_ps(a, b, _MM_SHUFFLE(2, 0, 2, 0)));
    }
    return _mm_castsi128_ps(BigEndian ? byteSwap32(v) : v);
}
#endif

// The values from i on, one by one, into e.
template <bool BigEndian>
void convertRest(const uchar *in, int i, int count, int stride, float *dst, Extremes *e)
{
    for (; i < count; ++i) {
        const uchar *p = in + qptrdiff(i) * stride;
        const quint32 v = BigEndian ? qFromBigEndian<quint32>(p) : qFromLittleEndian<quint32>(p);
        float t;
        std::memcpy(&t, &v, 4);
        dst[i] = t;
        e->maxTemp = t > e->maxTemp ? t : e->maxTemp;
        e->minTemp = t < e->minTemp ? t : e->minTemp;
    }
}

#ifdef __SSE2__
// Joins the eight lanes (i mod 8; lanes 0-3 in lo, 4-7 in hi) into e: lane
// k with lane k + 4 first, then the four in order.
void joinLanes(__m128 maxLo, __m128 maxHi, __m128 minLo, __m128 minHi, Extremes *e)
{
    float lanes[8];
    _mm_storeu_ps(lanes, _mm_max_ps(maxLo, maxHi));
    _mm_storeu_ps(lanes + 4, _mm_min_ps(minLo, minHi));
    for (int k = 0; k < 4; ++k) {
        e->maxTemp = lanes[k] > e->maxTemp ? lanes[k] : e->maxTemp;
        e->minTemp = lanes[4 + k] < e->minTemp ? lanes[4 + k] : e->minTemp;
    }
}
#endif

template <bool BigEndian>
Extremes convertSse2(const uchar *in, int count, int stride, float *dst)
{
    Extremes e;
    e.known = true;
    int i = 0;
#ifdef __SSE2__
    if (stride == 4 || stride == 8) {
        // _mm_max_ps(a, b) is a > b ? a : b and _mm_min_ps(a, b) a < b ? a : b,
        // lane by lane: a NaN in a never replaces b
        __m128 max0 = _mm_set1_ps(e.maxTemp), max1 = max0, min0 = _mm_set1_ps(e.minTemp), min1 = min0;
        for (; i + 8 <= count; i += 8) {
            const __m128 a = load4<BigEndian>(in + qptrdiff(i) * stride, stride);
            const __m128 b = load4<BigEndian>(in + qptrdiff(i + 4) * stride, stride);
            _mm_storeu_ps(dst + i, a);
            _mm_storeu_ps(dst + i + 4, b);
            max0 = _mm_max_ps(a, max0);
            max1 = _mm_max_ps(b, max1);
            min0 = _mm_min_ps(a, min0);
            min1 = _mm_min_ps(b, min1);
        }
        joinLanes(max0, max1, min0, min1, &e);
    }
#endif
    convertRest<BigEndian>(in, i, count, stride, dst, &e);
    return e;
}

#if ENDIANARRAY_HAVE_AVX2
template <bool BigEndian, int Stride>
__attribute__((target("avx2"))) inline __m256 load8(const uchar *p)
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

// Sixteen values a step in two independent sets of eight lanes.
template <bool BigEndian, int Stride>
__attribute__((target("avx2"))) Extremes convertAvx2(const uchar *in, int count, float *dst)
{
    Extremes e;
    e.known = true;
    __m256 max0 = _mm256_set1_ps(e.maxTemp), max1 = max0, min0 = _mm256_set1_ps(e.minTemp), min1 = min0;
    int i = 0;
    for (; i + 16 <= count; i += 16) {
        const __m256 a = load8<BigEndian, Stride>(in + qptrdiff(i) * Stride);
        const __m256 b = load8<BigEndian, Stride>(in + qptrdiff(i + 8) * Stride);
        _mm256_storeu_ps(dst + i, a);
        _mm256_storeu_ps(dst + i + 8, b);
        max0 = _mm256_max_ps(a, max0);
        max1 = _mm256_max_ps(b, max1);
        min0 = _mm256_min_ps(a, min0);
        min1 = _mm256_min_ps(b, min1);
    }
    if (i + 8 <= count) {
        const __m256 a = load8<BigEndian, Stride>(in + qptrdiff(i) * Stride);
        _mm256_storeu_ps(dst + i, a);
        max0 = _mm256_max_ps(a, max0);
        min0 = _mm256_min_ps(a, min0);
        i += 8;
    }
    max0 = _mm256_max_ps(max0, max1);
    min0 = _mm256_min_ps(min0, min1);
    joinLanes(_mm256_castps256_ps128(max0), _mm256_extractf128_ps(max0, 1), _mm256_castps256_ps128(min0),
              _mm256_extractf128_ps(min0, 1), &e);
    convertRest<BigEndian>(in, i, count, Stride, dst, &e);
    return e;
}
#endif

// Extremes taken in lanes are a scan's but where equal values differ in
// their bits, that is +0 and -0: a zero extreme is the first zero, as a
// scan in order keeps it.
void firstZeroWins(const float *values, int count, Extremes *e)
{
    if (e->maxTemp != 0.0f && e->minTemp != 0.0f)
        return;
    const float *zero = std::find(values, values + count, 0.0f);
    if (zero == values + count)
        return;
    if (e->maxTemp == 0.0f)
        e->maxTemp = *zero;
    if (e->minTemp == 0.0f)
        e->minTemp = *zero;
}

template <bool BigEndian>
Extremes convert(const void *src, int count, int stride, float *dst)
{
    const auto *in = static_cast<const uchar *>(src);
    Extremes e;
#if ENDIANARRAY_HAVE_AVX2
    static const bool avx2 = __builtin_cpu_supports("avx2");
    if (avx2 && stride == 4)
        e = convertAvx2<BigEndian, 4>(in, count, dst);
    else if (avx2 && stride == 8)
        e = convertAvx2<BigEndian, 8>(in, count, dst);
    else
        e = convertSse2<BigEndian>(in, count, stride, dst);
#else
    e = convertSse2<BigEndian>(in, count, stride, dst);
#endif
    firstZeroWins(dst, count, &e);
    return e;
}

} // namespace

Extremes detail::convertWithExtremesSse2(const void *src, int count, int stride, bool bigEndian, float *dst)
{
    const auto *in = static_cast<const uchar *>(src);
    Extremes e = bigEndian ? convertSse2<true>(in, count, stride, dst) : convertSse2<false>(in, count, stride, dst);
    firstZeroWins(dst, count, &e);
    return e;
}

Extremes fromBigEndian32WithExtremes(const void *src, int count, int stride, float *dst)
{
    return convert<true>(src, count, stride, dst);
}

Extremes fromLittleEndian32WithExtremes(const void *src, int count, int stride, float *dst)
{
    return convert<false>(src, count, stride, dst);
}

} // namespace EndianArray
