// The median rows on the plain set (this file's flags: rawproc's CMakeLists).
#include "medianrows.h"
#include "medianrows_sets.h"


#define MEDIANROWS_ONLY MEDIANROWS_SET_SCALAR
#include "medianrowsets.inc"

static_assert(median_scalar::PlaneStride == rawproc::kernels::MedianPlaneStride
                  && median_scalar::MedianPlanes == rawproc::kernels::MedianPlanes,
              "the scratch the callers allocate");

void rawproc::kernels::plain::medianRowPair(const quint8 *a, int y, quint8 *s, quint16 *out0, quint16 *out1)
{
    median_scalar::medianRowPair(a, y, s, out0, out1);
}

