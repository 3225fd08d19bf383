#pragma once

// The histogram equalisation's shared arithmetic, for the renderer and the
// wide variants of its rows alike (each file that includes this keeps its
// own copy, built with its own flags).

#include <QtGlobal>

#include <algorithm>
#include <cmath>

namespace rawproc {
namespace kernels {
namespace {

// std::round (halves away from zero), inline: the part past the truncated
// value is exact, so comparing it with a half decides.
inline double roundHalfAway(double v)
{
    if (!(std::fabs(v) < 4503599627370496.0)) // 2^52 and beyond are whole (or NaN)
        return std::round(v);
    const double t = double(static_cast<qint64>(v));
    const double rest = v - t;
    return t + double(rest >= 0.5) - double(rest <= -0.5);
}

// The level at each bin edge from the bins' counts over n values: each
// bin's share, at least the clip limit, of 255.
inline void equalizedLevels(const double count[10], int n, double clipPercent, double levels[11])
{
    double p[10];
    double sum = 0.0;
    for (int b = 0; b < 10; ++b) {
        p[b] = std::max(count[b] / n, clipPercent / 100.0);
        sum += p[b];
    }
    levels[0] = 0.0;
    double acc = 0.0;
    for (int b = 0; b < 10; ++b) {
        acc += std::floor(p[b] / sum * 255.0);
        levels[b + 1] = acc;
    }
    levels[10] = 255.0;
}

} // namespace
} // namespace kernels
} // namespace rawproc
