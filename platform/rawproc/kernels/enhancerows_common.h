#pragma once

// What the guided filter's rows share between rawproc's filters and the
// variants of its integer rows (enhancerows.simd.h): the window and the
// ordered row sums. In an unnamed namespace, so that each file that includes
// it (built with its own flags) keeps its own copy.

#include <algorithm>
#include <cstddef>

#if defined(__SSE2__) || defined(_M_X64)
#include <emmintrin.h>
#define RAWPROC_ROWS_HAVE_SSE2 1
#else
#define RAWPROC_ROWS_HAVE_SSE2 0
#endif

namespace {

// Guided-filter window: (2 x 2 + 1) squared pixels, clipped at the border.
constexpr int kGuideRadius = 2;

// One row of the horizontal pass: the sum of in over the clipped window of
// radius r around every x, each sum added from its left end in the same
// order, so that the sums are reproducible to the bit. Where the window is
// whole and r is the usual 2, two pixels at a time.
inline void orderedRowSums(const double *in, int width, int r, double *out)
{
    auto clipped = [&](int x) {
        double s = 0;
        const int k1 = std::min(width - 1, x + r);
        for (int k = std::max(0, x - r); k <= k1; ++k)
            s += in[k];
        out[x] = s;
    };
    int x0 = std::min(r, width), x1 = std::max(x0, width - r); // [x0, x1): whole windows
    if (r != 2)
        x0 = x1 = width;
    for (int x = 0; x < x0; ++x)
        clipped(x);
    int x = x0;
#if RAWPROC_ROWS_HAVE_SSE2
    for (; x + 1 < x1; x += 2) {
        __m128d s = _mm_setzero_pd();
        s = _mm_add_pd(s, _mm_loadu_pd(in + x - 2));
        s = _mm_add_pd(s, _mm_loadu_pd(in + x - 1));
        s = _mm_add_pd(s, _mm_loadu_pd(in + x));
        s = _mm_add_pd(s, _mm_loadu_pd(in + x + 1));
        s = _mm_add_pd(s, _mm_loadu_pd(in + x + 2));
        _mm_storeu_pd(out + x, s);
    }
#endif
    for (; x < x1; ++x) {
        double s = 0;
        s += in[x - 2];
        s += in[x - 1];
        s += in[x];
        s += in[x + 1];
        s += in[x + 2];
        out[x] = s;
    }
    for (x = x1; x < width; ++x)
        clipped(x);
}

// The clipped sum of in over x - r..x + r, added from its left end (the
// order of orderedRowSums).
inline double clippedSum(const double *in, int width, int r, int x)
{
    double s = 0;
    const int k1 = std::min(width - 1, x + r);
    for (int k = std::max(0, x - r); k <= k1; ++k)
        s += in[k];
    return s;
}

// clippedSum of g and of its squares, into hs[x] and hss[x].
inline void clippedSquareSums(const double *g, int width, int x, double *hs, double *hss)
{
    double s = 0, s2 = 0;
    const int k1 = std::min(width - 1, x + kGuideRadius);
    for (int k = std::max(0, x - kGuideRadius); k <= k1; ++k) {
        s += g[k];
        s2 += g[k] * g[k];
    }
    hs[x] = s;
    hss[x] = s2;
}

} // namespace
