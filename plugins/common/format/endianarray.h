#pragma once

#include "cameraformat_global.h"

#include <QVector>
#include <QtEndian>

#include <cstring>
#include <limits>

// Arrays of 32-bit values (temperatures as float bits) and 16-bit values
// stored in a fixed byte order, turned into native order in one pass.
namespace EndianArray {

// The vector kernels of these loops: rawproc's dispatched entries
// (rawproc/kernels), so they obey its one switch of vector widths, unless
// another set is installed; a member left null runs the plain loop, as does
// any other stride than the kernels take. Each gives exactly the bits its
// plain loop gives. installKernels is for measurements against the plain
// loops (a Kernels of nulls); every thread reads the same kernels.
struct Kernels
{
    // count 32-bit words, stride 4 or 8, big- or little-endian, into floats
    // with their extremes folded into *maxT and *minT (a NaN never taken;
    // of +0 and -0 either)
    void (*wordsToFloats)(const uchar *in, int count, int stride, bool bigEndian, float *dst, float *maxT,
                          float *minT) = nullptr;
    // count big-endian 16-bit values, one every 8 bytes
    void (*bigEndianHalfwords)(const uchar *in, int count, quint16 *dst) = nullptr;
    // the extremes of n floats folded into *maxT and *minT, as above
    void (*frameMinMax)(const float *t, int n, float *maxT, float *minT) = nullptr;
    // the first of n floats equal to value, or -1
    int (*firstEqual)(const float *t, int n, float value) = nullptr;
};
CAMERAFORMAT_EXPORT void installKernels(const Kernels &kernels);
// The kernels in use (members null where the plain loop runs).
CAMERAFORMAT_EXPORT const Kernels &kernels();

// count values read from src, one every stride bytes (stride 4: packed; 8:
// the first half of 8-byte records), written packed to dst (4 bytes each,
// not overlapping src). Exactly the bits qFromBigEndian<quint32> gives.
CAMERAFORMAT_EXPORT void fromBigEndian32(const void *src, int count, int stride, void *dst);

// count 16-bit values read from src, one every stride bytes (stride 8: the
// last two bytes of 8-byte records when src points at the first record's
// byte 6), written packed to dst. Exactly the values qFromBigEndian<quint16>
// gives. Reads nothing outside the bytes of the values.
CAMERAFORMAT_EXPORT void fromBigEndian16(const void *src, int count, int stride, quint16 *dst);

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

// The conversion with extremes by the plain loop, whatever kernels are
// installed: what fromBigEndian32WithExtremes and
// fromLittleEndian32WithExtremes give (the same bits and extremes). Exposed
// for tests.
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
    if (Q_BYTE_ORDER == Q_LITTLE_ENDIAN && stride == 4 && count > 0) {
        std::memmove(out, in, size_t(count) * 4); // already in native order
        return;
    }
    for (int i = 0; i < count; ++i) {
        const quint32 v = qFromLittleEndian<quint32>(in + qptrdiff(i) * stride);
        std::memcpy(out + qptrdiff(i) * 4, &v, 4);
    }
}

} // namespace EndianArray
