#pragma once

// The variants of toolRowSpan, one per instruction set it is built for.

#include <QtGlobal>

#include <cstring>

#if defined(__x86_64__) && defined(__GNUC__)
#define RAWPROC_TOOLSPAN_X86 1
#else
#define RAWPROC_TOOLSPAN_X86 0
#endif

namespace rawproc {
namespace kernels {
namespace plain {
int toolRowSpan(const float *row, int x0, int x1, int y, void *records, float *rowMax, float *rowMin, double *sum);
}
#if RAWPROC_TOOLSPAN_X86
namespace sse2 {
int toolRowSpan(const float *row, int x0, int x1, int y, void *records, float *rowMax, float *rowMin, double *sum);
}
#endif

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

} // namespace kernels
} // namespace rawproc
