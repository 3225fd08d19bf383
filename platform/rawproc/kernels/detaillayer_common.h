#pragma once

// What every variant of the detail layer shares: the kernel, its exact
// per-pixel value and the bounds that let a variant pass over pixels. In an
// unnamed namespace, so that each variant's file (built with its own flags)
// keeps its own copy.

#include "detaillayer.h"

#include <algorithm>
#include <cmath>

namespace rawproc {
namespace kernels {
namespace {

constexpr double DetailKernel[5][5] = {
    {0.06550353376542978, 0.06659919769606894, 0.07300247386252601, 0.06659919769606894, 0.06550353376542978},
    {0.06659919769606894, 0.3158266646416672, 0.8336399056187824, 0.3158266646416672, 0.06659919769606894},
    {0.07300247386252601, 0.8336399056187824, -5.684683893122173, 0.8336399056187824, 0.07300247386252601},
    {0.06659919769606894, 0.3158266646416672, 0.8336399056187824, 0.3158266646416672, 0.06659919769606894},
    {0.06550353376542978, 0.06659919769606894, 0.07300247386252601, 0.06659919769606894, 0.06550353376542978},
};

// The detail value of pixel (x, y) from twice the medians m: the kernel's
// sum in its row-major order, each term kernel x median in double, as the
// figures have always been formed; 0 below 4.
inline quint8 detailExact(const quint16 *m, int x, int y)
{
    double s = 0.0;
    for (int i = 0; i < 5; ++i) {
        const quint16 *row = m + (y + i - 2) * DetailWidth + (x - 2);
        for (int j = 0; j < 5; ++j)
            s += DetailKernel[i][j] * (row[j] * 0.5);
    }
    if (!(s >= 4.0))
        return 0;
    return static_cast<quint8>(std::min(255.0, std::round(1.5 * s)));
}

// The kernel is symmetric, so a pixel's sum is six weights times six
// integer sums of medians (corners, knight moves, the far cross, the near
// diagonal, the near cross, the centre). Formed in float from those exact
// integers, it lies within 1.3e-3 of the true sum, as does the double sum
// in kernel order (within 1e-10), so DetailSlack bounds their difference:
// where the interval around the float sum decides the threshold and the
// rounding alike, that is the value; elsewhere the double sum is formed.
constexpr float DetailSlack = 1.0f / 256.0f;

inline quint8 detailFromEstimate(float estimate, const quint16 *m, int x, int y)
{
    const double lo = double(estimate) - DetailSlack, hi = double(estimate) + DetailSlack;
    if (hi < 4.0)
        return 0;
    if (lo >= 4.0) {
        const double first = std::round(1.5 * lo), last = std::round(1.5 * hi);
        if (first >= 255.0)
            return 255;
        if (first == last)
            return static_cast<quint8>(first);
    }
    return detailExact(m, x, y);
}

// A coarse kernel sum in whole numbers, to pass over pixels that are
// surely 0: the six weights (the kernel's, halved, as the medians are
// doubled) in steps of 1/10930, each rounded up (by 0.007 to 0.80 of a
// step). The six integer sums of medians are never negative, so the coarse
// sum over 10930 is never below the true sum (and at most 0.094 above it,
// for sums of at most 510 each). At or below floor (43719 / 10930 =
// 3.99991) the true sum is below 4, and the double sum in kernel order,
// within 1e-10 of it, too: the pixel is 0. (10930 is the scale below 11529,
// where the centre weight still fits 16 bits, with the least rounding.)
// Pairs of 16-bit weights for madd: (a, b), (c, d), (e, f).
constexpr int weightPair(int lo, int hi) { return int(quint16(lo)) | int(quint32(quint16(hi)) << 16); }
struct CoarseWeights
{
    static constexpr int ab = weightPair(358, 364), cd = weightPair(399, 1726), ef = weightPair(4556, -31066);
    static constexpr int floor = 4 * 10930 - 1;
};
static_assert(358 >= DetailKernel[0][0] * 0.5 * 10930 && 357 < DetailKernel[0][0] * 0.5 * 10930
                  && 364 >= DetailKernel[0][1] * 0.5 * 10930 && 363 < DetailKernel[0][1] * 0.5 * 10930
                  && 399 >= DetailKernel[0][2] * 0.5 * 10930 && 398 < DetailKernel[0][2] * 0.5 * 10930
                  && 1726 >= DetailKernel[1][1] * 0.5 * 10930 && 1725 < DetailKernel[1][1] * 0.5 * 10930
                  && 4556 >= DetailKernel[1][2] * 0.5 * 10930 && 4555 < DetailKernel[1][2] * 0.5 * 10930
                  && -31066 >= DetailKernel[2][2] * 0.5 * 10930 && -31067 < DetailKernel[2][2] * 0.5 * 10930,
              "coarse weights: the kernel's rounded up");

} // namespace
} // namespace kernels
} // namespace rawproc
