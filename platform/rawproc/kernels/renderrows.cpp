#include "renderrows.h"

#include "renderrows_sets.h"

namespace rawproc {
namespace kernels {

namespace {
#if RAWPROC_RENDERROWS_X86
const LevelIndexRowFn levelIndexRowVariants[simd::SetCount] = {nullptr, nullptr, avx2::levelIndexRow, nullptr,
                                                               nullptr};
using AutoLevelsDirectFn = bool (*)(const double *, int, double, qint16 *);
const AutoLevelsDirectFn autoLevelsDirectVariants[simd::SetCount] = {nullptr, nullptr, avx2::autoLevelsDirect,
                                                                     nullptr, nullptr};
const WriteRowPlanesFn writeRowPlanesVariants[simd::SetCount] = {nullptr, nullptr, nullptr, nullptr,
                                                                 avx512vbmi::writeRowPlanes};
const WritePlainRowFn writePlainRowVariants[simd::SetCount] = {nullptr, nullptr, nullptr, nullptr,
                                                               avx512vbmi::writePlainRow};
#endif
} // namespace

LevelIndexRowFn levelIndexRowKernel()
{
#if RAWPROC_RENDERROWS_X86
    return simd::pick(levelIndexRowVariants);
#else
    return nullptr;
#endif
}

WriteRowPlanesFn writeRowPlanesKernel()
{
#if RAWPROC_RENDERROWS_X86
    return simd::pick(writeRowPlanesVariants);
#else
    return nullptr;
#endif
}

WritePlainRowFn writePlainRowKernel()
{
#if RAWPROC_RENDERROWS_X86
    return simd::pick(writePlainRowVariants);
#else
    return nullptr;
#endif
}

bool autoLevelsDirect(const double *in, int n, double clipPercent, qint16 *out)
{
#if RAWPROC_RENDERROWS_X86
    const AutoLevelsDirectFn kernel = simd::pick(autoLevelsDirectVariants);
    return kernel && kernel(in, n, clipPercent, out);
#else
    (void)in, (void)n, (void)clipPercent, (void)out;
    return false;
#endif
}

} // namespace kernels
} // namespace rawproc
