#pragma once

#include "cameraformat_global.h"

#include <QVector>
#include <QtEndian>

#include <cstring>
#include <limits>

#ifdef __SSE2__
#include <emmintrin.h>
#endif

// Arrays of big-endian 32-bit values (temperatures as float bits) turned
// into native order in one pass, four at a time where the processor
// allows: a whole frame at the speed of a copy.
namespace EndianArray {

#ifdef __SSE2__
// The bytes of each 32-bit lane reversed.
inline __m128i byteSwap32(__m128i v)
{
    v = _mm_or_si128(_mm_slli_epi16(v, 8), _mm_srli_epi16(v, 8));   // bytes within 16-bit halves
    v = _mm_shufflelo_epi16(v, _MM_SHUFFLE(2, 3, 0, 1));             // the halves
    return _mm_shufflehi_epi16(v, _MM_SHUFFLE(2, 3, 0, 1));
}
#endif

// count values read from src, one every stride bytes (stride 4: packed; 8:
// the first half of 8-byte records), written packed to dst (4 bytes each,
// not overlapping src). Exactly the bits qFromBigEndian<quint32> gives.
inline void fromBigEndian32(const void *src, int count, int stride, void *dst)
{
    const auto *in = static_cast<const uchar *>(src);
    auto *out = static_cast<uchar *>(dst);
    int i = 0;
#ifdef __SSE2__
    if (stride == 4) {
        for (; i + 4 <= count; i += 4) {
            const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i *>(in + 4 * i));
            _mm_storeu_si128(reinterpret_cast<__m128i *>(out + 4 * i), byteSwap32(v));
        }
    } else if (stride == 8) {
        for (; i + 4 <= count; i += 4) {
            const __m128 a = _mm_loadu_ps(reinterpret_cast<const float *>(in + 8 * i));
            const __m128 b = _mm_loadu_ps(reinterpret_cast<const float *>(in + 8 * i + 16));
            // the first word of each of the four records
            const __m128i v = _mm_castps_si128(_mm_shuffle_ps(a, b, _MM_SHUFFLE(2, 0, 2, 0)));
            _mm_storeu_si128(reinterpret_cast<__m128i *>(out + 4 * i), byteSwap32(v));
        }
    }
#endif
    for (; i < count; ++i) {
        const quint32 v = qFromBigEndian<quint32>(in + qptrdiff(i) * stride);
        std::memcpy(out + qptrdiff(i) * 4, &v, 4);
    }
}

// count 16-bit values read from src, one every stride bytes (stride 8: the
// last two bytes of 8-byte records when src points at the first record's
// byte 6), written packed to dst. Exactly the values qFromBigEndian<quint16>
// gives. Reads nothing outside the bytes of the values.
inline void fromBigEndian16(const void *src, int count, int stride, quint16 *dst)
{
    const auto *in = static_cast<const uchar *>(src);
    int i = 0;
#ifdef __SSE2__
    if (stride == 8) {
        // Eight values from 64 bytes; each value lies in the low half of
        // 32-bit lanes 0 and 2 of a 16-byte load. The last load reaches 6
        // bytes past the eighth value, so a ninth value must follow.
        for (; i + 8 < count; i += 8) {
            const uchar *p = in + qptrdiff(i) * 8;
            const __m128 a = _mm_loadu_ps(reinterpret_cast<const float *>(p));
            const __m128 b = _mm_loadu_ps(reinterpret_cast<const float *>(p + 16));
            const __m128 c = _mm_loadu_ps(reinterpret_cast<const float *>(p + 32));
            const __m128 d = _mm_loadu_ps(reinterpret_cast<const float *>(p + 48));
            __m128i lo = _mm_castps_si128(_mm_shuffle_ps(a, b, _MM_SHUFFLE(2, 0, 2, 0)));
            __m128i hi = _mm_castps_si128(_mm_shuffle_ps(c, d, _MM_SHUFFLE(2, 0, 2, 0)));
            // the low 16 bits of each lane, sign-extended so that the
            // saturating pack keeps them exactly
            lo = _mm_srai_epi32(_mm_slli_epi32(lo, 16), 16);
            hi = _mm_srai_epi32(_mm_slli_epi32(hi, 16), 16);
            const __m128i v = _mm_packs_epi32(lo, hi);
            const __m128i swapped = _mm_or_si128(_mm_slli_epi16(v, 8), _mm_srli_epi16(v, 8));
            _mm_storeu_si128(reinterpret_cast<__m128i *>(dst + i), swapped);
        }
    }
#endif
    for (; i < count; ++i)
        dst[i] = qFromBigEndian<quint16>(in + qptrdiff(i) * stride);
}

// The extremes of values as a scan in order takes them (t > max, t < min:
// a NaN is never taken; of +0 and -0 the first), started at -infinity and
// +infinity, so that a frame of any temperature has its own; a frame with
// no number keeps the start values.
struct Extremes
{
    bool known = false;   // false: not taken (the fields keep their start)
    float maxTemp = -std::numeric_limits<float>::infinity();
    float minTemp = std::numeric_limits<float>::infinity();
};

namespace detail {

// The conversion with extremes in 128-bit lanes only, whatever the
// processor offers: what fromBigEndian32WithExtremes and
// fromLittleEndian32WithExtremes do where AVX2 is missing (the same bits and
// extremes as where it is there). Exposed for tests.
CAMERAFORMAT_EXPORT Extremes convertWithExtremesSse2(const void *src, int count, int stride, bool bigEndian,
                                                     float *dst);

} // namespace detail

// fromBigEndian32 / fromLittleEndian32 into floats that also gives the
// extremes of the floats written, in the same pass over memory. With
// stride 4, dst may also be src itself (converted in place); it never
// overlaps src otherwise.
CAMERAFORMAT_EXPORT Extremes fromBigEndian32WithExtremes(const void *src, int count, int stride, float *dst);
CAMERAFORMAT_EXPORT Extremes fromLittleEndian32WithExtremes(const void *src, int count, int stride, float *dst);

// A vector of n floats whose values are not set: for a buffer that is
// written whole right after, so that it is not cleared first in vain.
inline QVector<float> uninitialisedFloats(int n)
{
    if (n <= 0)
        return QVector<float>();
    QTypedArrayData<float> *d = QTypedArrayData<float>::allocate(size_t(n));
    Q_CHECK_PTR(d);
    d->size = n;
    return QVector<float>(QArrayDataPointerRef<float>{d});
}

// The same for little-endian values: exactly the bits
// qFromLittleEndian<quint32> gives.
inline void fromLittleEndian32(const void *src, int count, int stride, void *dst)
{
    const auto *in = static_cast<const uchar *>(src);
    auto *out = static_cast<uchar *>(dst);
    int i = 0;
#if defined(__SSE2__) && Q_BYTE_ORDER == Q_LITTLE_ENDIAN
    if (stride == 8) {
        for (; i + 4 <= count; i += 4) {
            const __m128 a = _mm_loadu_ps(reinterpret_cast<const float *>(in + 8 * i));
            const __m128 b = _mm_loadu_ps(reinterpret_cast<const float *>(in + 8 * i + 16));
            _mm_storeu_ps(reinterpret_cast<float *>(out + 4 * i), _mm_shuffle_ps(a, b, _MM_SHUFFLE(2, 0, 2, 0)));
        }
    }
#endif
    for (; i < count; ++i) {
        const quint32 v = qFromLittleEndian<quint32>(in + qptrdiff(i) * stride);
        std::memcpy(out + qptrdiff(i) * 4, &v, 4);
    }
}

} // namespace EndianArray
