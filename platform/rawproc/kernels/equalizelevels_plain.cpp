// The equalisation's levels in portable C++.
#include "equalizelevels_sets.h"

namespace rawproc {
namespace kernels {
namespace plain {

void equalizedDoubles(const double *in, const qint8 *bins, int n, const double *edges, const double rise[10],
                      const double width[10], const double inverse[10], const double levels[11], double *out)
{
    for (int i = 0; i < n; ++i)
        equalizedPixel(i, in, bins, edges, rise, width, inverse, levels, out);
}

void autoLevels(const double *enhanced, const double *levels, int n, qint16 *out)
{
    autoLevelsFrom(0, enhanced, levels, n, out);
}

} // namespace plain
} // namespace kernels
} // namespace rawproc
