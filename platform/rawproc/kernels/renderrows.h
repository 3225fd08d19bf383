#pragma once

// The renderer's wide rows (RawFrameRenderer). Which variant runs is chosen
// here, from simd::active(); where no variant of the active sets exists the
// functions below say so (null or false) and the renderer takes its own
// road. Each gives exactly what the renderer's plain road gives for the part
// it does.

#include "simd.h"

#include <QtGlobal>

namespace rawproc {
namespace kernels {

// The colours of codes 0..255 (the first bank) as three 256-byte planes
// (r, then g, then b), for the row writers below.
struct ColourPlanes
{
    alignas(64) quint8 r[256], g[256], b[256];
};

inline void makeColourPlanes(const quint32 *bank, ColourPlanes *out)
{
    for (int v = 0; v < 256; ++v) {
        out->r[v] = quint8(bank[v]);
        out->g[v] = quint8(bank[v] >> 8);
        out->b[v] = quint8(bank[v] >> 16);
    }
}

// One 320-pixel row of bank indices of a band with a range (any mode but 5);
// greyCode and plainGreyCode: the first codes of the renderer's grey banks.
using LevelIndexRowFn = void (*)(const quint16 *raw, const quint8 *plain, const quint8 *detail, int low, int range,
                                 int mode, int io, int im, bool sameLimits, int greyCode, int plainGreyCode,
                                 quint16 *index);
// The whole 64-pixel blocks of a row whose codes all lie in the first bank,
// looked up in planes; returns the blocks left to the caller (bit k: the
// block at 64 k).
using WriteRowPlanesFn = unsigned (*)(uchar *line, int width, const quint16 *index, const ColourPlanes &planes);
// A 320-pixel row whose codes are its plain levels less its detail: the
// codes into index and the colours from planes.
using WritePlainRowFn = void (*)(uchar *line, const quint8 *plain, const quint8 *detail, quint16 *index,
                                 const ColourPlanes &planes);

// The variant for the active sets, or null where there is none; the
// renderer asks once a frame and runs the rows through it.
RAWPROC_EXPORT LevelIndexRowFn levelIndexRowKernel();
RAWPROC_EXPORT WriteRowPlanesFn writeRowPlanesKernel();
RAWPROC_EXPORT WritePlainRowFn writePlainRowKernel();

// The rows of one set (nullptr when not built or not supported), for tests
// and measurements: also the plain rows every wide one gives the bits of,
// which the renderer never takes (its own road is quicker without vectors).
RAWPROC_EXPORT LevelIndexRowFn levelIndexRowVariant(simd::Set set);
RAWPROC_EXPORT WriteRowPlanesFn writeRowPlanesVariant(simd::Set set);
RAWPROC_EXPORT WritePlainRowFn writePlainRowVariant(simd::Set set);

// The automatic mode's levels straight from the enhanced frame; false
// (nothing kept) where the caller must take the general road, also when no
// variant of the active sets does it.
RAWPROC_EXPORT bool autoLevelsDirect(const double *in, int n, double clipPercent, qint16 *out);
using AutoLevelsDirectFn = bool (*)(const double *, int, double, qint16 *);
// As the rows above: also the plain variant, which the renderer never takes.
RAWPROC_EXPORT AutoLevelsDirectFn autoLevelsDirectVariant(simd::Set set);

} // namespace kernels
} // namespace rawproc
