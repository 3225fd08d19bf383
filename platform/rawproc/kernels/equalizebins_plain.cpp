// The equalisation's bins in portable C++.
#include "equalizebins_sets.h"

namespace rawproc {
namespace kernels {
namespace plain {

void binsOfDoubles(const double *in, int n, const double *edges, double hi, qint8 *bins, qint64 whole[10])
{
    qint64 atLeast[11] = {};
    qint64 valid = 0, pastAtHi = 0;
    binsOfDoublesFrom(0, in, n, edges, hi, bins, atLeast, valid, pastAtHi);
    binCounts(atLeast, valid, pastAtHi, whole);
}

void binsOfFloats(const float *in, int n, const float *edges, qint8 *bins)
{
    binsOfFloatsFrom(0, in, n, edges, bins);
}

} // namespace plain
} // namespace kernels
} // namespace rawproc
