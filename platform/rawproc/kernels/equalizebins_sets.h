#pragma once

// The variants of the equalisation's bins, one per instruction set they are
// built for (equalizebins.simd.h, the body of all), and the value-by-value
// loops every variant ends with.

#include <QtGlobal>

#if defined(__x86_64__) && defined(__GNUC__)
#define RAWPROC_EQUALIZEBINS_X86 1
#else
#define RAWPROC_EQUALIZEBINS_X86 0
#endif

#define RAWPROC_EQUALIZEBINS_DECLARE                                                                                 \
    void binsOfDoubles(const double *in, int n, const double *edges, double hi, qint8 *bins, qint64 whole[10]);    \
    void binsOfFloats(const float *in, int n, const float *edges, qint8 *bins);

namespace rawproc {
namespace kernels {
namespace plain {
RAWPROC_EQUALIZEBINS_DECLARE
}
#if RAWPROC_EQUALIZEBINS_X86
namespace sse2 {
RAWPROC_EQUALIZEBINS_DECLARE
}
#endif

namespace {

// Values i..n-1 of binsOfDoubles, their counts into atLeast (values at or
// above edges[k], k = 1..10), valid and pastAtHi.
inline void binsOfDoublesFrom(int i, const double *in, int n, const double *edges, double hi, qint8 *bins,
                              qint64 atLeast[11], qint64 &valid, qint64 &pastAtHi)
{
    for (; i < n; ++i) {
        const double v = in[i];
        int k = 0;
        for (int j = 1; j <= 9; ++j) {
            k += v >= edges[j];
            atLeast[j] += v >= edges[j];
        }
        const bool past = v >= edges[10];
        atLeast[10] += past;
        pastAtHi += past && v == hi;
        valid += v == v;
        bins[i] = static_cast<qint8>(past ? -1 : k);
    }
}

inline void binCounts(const qint64 atLeast[11], qint64 valid, qint64 pastAtHi, qint64 whole[10])
{
    whole[0] = valid - atLeast[1];
    for (int b = 1; b <= 8; ++b)
        whole[b] = atLeast[b] - atLeast[b + 1];
    whole[9] = atLeast[9] - atLeast[10] + pastAtHi;
}

inline void binsOfFloatsFrom(int i, const float *in, int n, const float *edges, qint8 *bins)
{
    for (; i < n; ++i) {
        const float v = in[i];
        int k = 0;
        for (int j = 1; j <= 9; ++j)
            k += v >= edges[j];
        bins[i] = static_cast<qint8>(k == 9 && !(v < edges[10]) ? -1 : k);
    }
}

} // namespace
} // namespace kernels
} // namespace rawproc

#undef RAWPROC_EQUALIZEBINS_DECLARE
