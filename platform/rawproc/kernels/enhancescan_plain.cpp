// The enhancement's frame passes in portable C++.
#include "enhancescan_sets.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace rawproc {
namespace kernels {
namespace plain {

void addRow(double *out, const double *in, int width)
{
    for (int x = 0; x < width; ++x)
        out[x] += in[x];
}

bool scanWholeNumbers(const double *frame, size_t n, double origin, double *g, double *lo, double *hi)
{
    double l = origin, h = origin;
    for (size_t i = 0; i < n; ++i) {
        const double v = frame[i];
        // not a whole number of a modest size (or NaN): the general path
        if (!(v >= -1073741824.0 && v <= 1073741824.0) || double(std::int32_t(v)) != v)
            return false;
        if (v == 0.0 && std::signbit(v))
            return false; // -0 would become +0
        l = std::min(l, v);
        h = std::max(h, v);
        g[i] = v - origin;
    }
    *lo = l;
    *hi = h;
    return true;
}

void centreRaw(const quint16 *raw, size_t n, int origin, double *g, int *lo, int *hi)
{
    int l = origin, h = origin;
    for (size_t i = 0; i < n; ++i) {
        l = std::min(l, int(raw[i]));
        h = std::max(h, int(raw[i]));
        g[i] = double(int(raw[i]) - origin);
    }
    *lo = l;
    *hi = h;
}

} // namespace plain
} // namespace kernels
} // namespace rawproc
