/*
 * Chooses between the builds of the renderer's row functions and of the automatic levels. Tables
 * holding only wide builds answer the renderer, which gets null or false where no entry fits; the
 * Built tables add the plain build and answer requests for a named set. Row functions are handed
 * out for the caller to run, while the automatic levels are picked and run here.
 */
#include "renderrows.h"

#include "renderrows_sets.h"

namespace rawproc {
namespace kernels {

namespace {
// what the renderer takes: the wide rows only
#if RAWPROC_RENDERROWS_X86
const LevelIndexRowFn levelIndexRowVariants[simd::SetCount] = {nullptr, nullptr, avx2::levelIndexRow, nullptr,
                                                               nullptr};
// The plain slot stays null: an entry there could be picked, and the renderer would no longer be
// sent to its own road.
const AutoLevelsDirectFn autoLevelsDirectVariants[simd::SetCount] = {nullptr, nullptr, avx2::autoLevelsDirect,
                                                                     nullptr, nullptr};
// Filled in a different slot from levelIndexRow, so one kernel can be there while the other is
// null; each needs its own check.
const WriteRowPlanesFn writeRowPlanesVariants[simd::SetCount] = {nullptr, nullptr, nullptr, nullptr,
                                                                 avx512vbmi::writeRowPlanes};
const WritePlainRowFn writePlainRowVariants[simd::SetCount] = {nullptr, nullptr, nullptr, nullptr,
                                                               avx512vbmi::writePlainRow};
#endif
// every set built, the plain one included
const LevelIndexRowFn levelIndexRowBuilt[simd::SetCount] = {
    plain::levelIndexRow,
#if RAWPROC_RENDERROWS_X86
    nullptr, avx2::levelIndexRow, nullptr, nullptr,
#else
    nullptr, nullptr, nullptr, nullptr,
#endif
};
// The position is the set, so a function in the wrong slot would be offered for instructions it
// was not built for.
const WriteRowPlanesFn writeRowPlanesBuilt[simd::SetCount] = {
    plain::writeRowPlanes,
#if RAWPROC_RENDERROWS_X86
    nullptr, nullptr, nullptr, avx512vbmi::writeRowPlanes,
#else
    nullptr, nullptr, nullptr, nullptr,
#endif
};
const WritePlainRowFn writePlainRowBuilt[simd::SetCount] = {
    plain::writePlainRow,
#if RAWPROC_RENDERROWS_X86
    nullptr, nullptr, nullptr, avx512vbmi::writePlainRow,
#else
    nullptr, nullptr, nullptr, nullptr,
#endif
};
const AutoLevelsDirectFn autoLevelsDirectBuilt[simd::SetCount] = {
    plain::autoLevelsDirect,
#if RAWPROC_RENDERROWS_X86
    nullptr, avx2::autoLevelsDirect, nullptr, nullptr,
#else
    nullptr, nullptr, nullptr, nullptr,
#endif
};
} // namespace

AutoLevelsDirectFn autoLevelsDirectVariant(simd::Set set)
{
    return simd::variant(autoLevelsDirectBuilt, set);
}

LevelIndexRowFn levelIndexRowVariant(simd::Set set)
{
    return simd::variant(levelIndexRowBuilt, set);
}

WriteRowPlanesFn writeRowPlanesVariant(simd::Set set)
{
    return simd::variant(writeRowPlanesBuilt, set);
}

WritePlainRowFn writePlainRowVariant(simd::Set set)
{
    return simd::variant(writePlainRowBuilt, set);
}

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
    // A missing kernel and one that declines the frame (fewer than 8 values, a NaN, all values
    // equal) both end as false.
    return kernel && kernel(in, n, clipPercent, out);
#else
    (void)in, (void)n, (void)clipPercent, (void)out;
    return false;
#endif
}

} // namespace kernels
} // namespace rawproc
