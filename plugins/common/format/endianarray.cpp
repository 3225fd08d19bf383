#include "endianarray.h"

#include <kernels/byteorder.h>
#include <kernels/minmax.h>

#include <algorithm>
#include <atomic>
#include <cstring>

namespace EndianArray {

namespace {

// Installed ones are never freed (read by any thread for the process's life).
std::atomic<const Kernels *> g_kernels{nullptr};
const Kernels g_rawproc{rawproc::kernels::wordsToFloats, rawproc::kernels::bigEndianHalfwords,
                        rawproc::kernels::frameMinMax, rawproc::kernels::firstEqual};

// The values from i on, one by one, into e. dst is written byte-wise: it
// may be src itself, converted in place at any address a record starts.
template <bool BigEndian>
void convertRest(const uchar *in, int i, int count, int stride, float *dst, Extremes *e)
{
    auto *out = reinterpret_cast<uchar *>(dst);
    for (; i < count; ++i) {
        const uchar *p = in + qptrdiff(i) * stride;
        const quint32 v = BigEndian ? qFromBigEndian<quint32>(p) : qFromLittleEndian<quint32>(p);
        float t;
        std::memcpy(&t, &v, 4);
        std::memcpy(out + qptrdiff(i) * 4, &t, 4);
        e->maxTemp = t > e->maxTemp ? t : e->maxTemp;
        e->minTemp = t < e->minTemp ? t : e->minTemp;
    }
}

// Extremes taken in lanes are a scan's but where equal values differ in
// their bits, that is +0 and -0: a zero extreme is the first zero, as a
// scan in order keeps it. values are read byte-wise, as they were written.
void firstZeroWins(const float *values, int count, Extremes *e)
{
    if (e->maxTemp != 0.0f && e->minTemp != 0.0f)
        return;
    const auto *bytes = reinterpret_cast<const uchar *>(values);
    for (int i = 0; i < count; ++i) {
        float t;
        std::memcpy(&t, bytes + qptrdiff(i) * 4, 4);
        if (t != 0.0f)
            continue;
        if (e->maxTemp == 0.0f)
            e->maxTemp = t;
        if (e->minTemp == 0.0f)
            e->minTemp = t;
        return;
    }
}

Extremes convert(const void *src, int count, int stride, bool bigEndian, bool useKernel, float *dst)
{
    const auto *in = static_cast<const uchar *>(src);
    Extremes e;
    e.known = true;
    const Kernels &k = kernels();
    if (useKernel && k.wordsToFloats && (stride == 4 || stride == 8))
        k.wordsToFloats(in, count, stride, bigEndian, dst, &e.maxTemp, &e.minTemp);
    else if (bigEndian)
        convertRest<true>(in, 0, count, stride, dst, &e);
    else
        convertRest<false>(in, 0, count, stride, dst, &e);
    firstZeroWins(dst, count, &e);
    return e;
}

} // namespace

void installKernels(const Kernels &kernels)
{
    g_kernels.store(new Kernels(kernels), std::memory_order_release);
}

const Kernels &kernels()
{
    const Kernels *k = g_kernels.load(std::memory_order_acquire);
    return k ? *k : g_rawproc;
}

void fromBigEndian32(const void *src, int count, int stride, void *dst)
{
    const auto *in = static_cast<const uchar *>(src);
    auto *out = static_cast<uchar *>(dst);
    const Kernels &k = kernels();
    if (k.wordsToFloats && (stride == 4 || stride == 8)) {
        // the extremes come with the words at no cost worth a second loop
        float maxT = 0.0f, minT = 0.0f;
        k.wordsToFloats(in, count, stride, true, static_cast<float *>(dst), &maxT, &minT);
        return;
    }
    for (int i = 0; i < count; ++i) {
        const quint32 v = qFromBigEndian<quint32>(in + qptrdiff(i) * stride);
        std::memcpy(out + qptrdiff(i) * 4, &v, 4);
    }
}

void fromBigEndian16(const void *src, int count, int stride, quint16 *dst)
{
    const auto *in = static_cast<const uchar *>(src);
    const Kernels &k = kernels();
    if (k.bigEndianHalfwords && stride == 8) {
        k.bigEndianHalfwords(in, count, dst);
        return;
    }
    for (int i = 0; i < count; ++i)
        dst[i] = qFromBigEndian<quint16>(in + qptrdiff(i) * stride);
}

Extremes detail::convertWithExtremesSse2(const void *src, int count, int stride, bool bigEndian, float *dst)
{
    return convert(src, count, stride, bigEndian, false, dst);
}

Extremes fromBigEndian32WithExtremes(const void *src, int count, int stride, float *dst)
{
    return convert(src, count, stride, true, true, dst);
}

Extremes fromLittleEndian32WithExtremes(const void *src, int count, int stride, float *dst)
{
    return convert(src, count, stride, false, true, dst);
}

} // namespace EndianArray
