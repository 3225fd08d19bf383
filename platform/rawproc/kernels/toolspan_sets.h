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
namespace avx2 {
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

// What the values taken one by one add up to (a row's extremes and sum so
// far, std::max and std::min).
struct ToolSpanTotals
{
    float rowMax, rowMin;
    double sum;
};

// Values taken one by one: count columns from x (a group with a value that
// is not finite, and the columns past the last whole group). Returns the
// number of values taken; their records go to out unless it is null. Kept out of the vector loops, so that their
// registers hold only what every group needs.
[[gnu::noinline]] inline int toolSpanTakeEach(const float *v, int x, int count, int y, quint32 *out,
                                             ToolSpanTotals *totals)
{
    ToolSpanTotals t = *totals;
    int taken = 0;
    for (int j = 0; j < count; ++j) {
        const float value = v[j];
        if (!toolSpanFinite(value))
            continue;
        t.rowMax = t.rowMax < value ? value : t.rowMax; // std::max
        t.rowMin = value < t.rowMin ? value : t.rowMin; // std::min
        t.sum += double(value);
        ++taken;
        if (!out)
            continue;
        quint32 bits;
        std::memcpy(&bits, &value, sizeof bits);
        out[0] = quint32(x + j);
        out[1] = quint32(y);
        out[2] = bits;
        out += 3;
    }
    *totals = t;
    return taken;
}
} // namespace

} // namespace kernels
} // namespace rawproc
