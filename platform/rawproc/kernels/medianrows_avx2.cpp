// The median rows on the avx2 set (this file's flags: rawproc's CMakeLists).
#include "medianrows.h"
#include "medianrows_sets.h"

#if defined(__x86_64__) && defined(__GNUC__)
#define MEDIANROWS_ONLY MEDIANROWS_SET_AVX2
#include "medianrowsets.inc"

static_assert(median_avx2::PlaneStride == rawproc::kernels::MedianPlaneStride
                  && median_avx2::MedianPlanes == rawproc::kernels::MedianPlanes,
              "the scratch the callers allocate");

void rawproc::kernels::avx2::medianRowPair(const quint8 *a, int y, quint8 *s, quint16 *out0, quint16 *out1)
{
    median_avx2::medianRowPair(a, y, s, out0, out1);
}
#endif
