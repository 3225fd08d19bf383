// The median rows on the avx512 set (this file's flags: rawproc's CMakeLists).
#include "medianrows.h"
#include "medianrows_sets.h"

#if defined(__x86_64__) && defined(__GNUC__)
#define MEDIANROWS_ONLY MEDIANROWS_SET_AVX512
#include "medianrowsets.inc"

static_assert(median_avx512::PlaneStride == rawproc::kernels::MedianPlaneStride
                  && median_avx512::MedianPlanes == rawproc::kernels::MedianPlanes,
              "the scratch the callers allocate");

void rawproc::kernels::avx512::medianRowPair(const quint8 *a, int y, quint8 *s, quint16 *out0, quint16 *out1)
{
    median_avx512::medianRowPair(a, y, s, out0, out1);
}
#endif
