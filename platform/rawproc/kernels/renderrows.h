#pragma once

// The renderer's rows on wide vectors (RawFrameRenderer picks them through
// simd::allows and runs its own 128-bit and plain roads otherwise). Each
// gives exactly what the renderer's plain road gives for the part it does.

#include "simd.h"

#include <QtGlobal>

namespace rawproc {
namespace kernels {

// The colours of codes 0..255 (the first bank) as three 256-byte planes
// (r, then g, then b), for avx512vbmi::writeRowPlanes.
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

#if defined(__x86_64__) && defined(__GNUC__)
namespace avx2 {
// One 320-pixel row of bank indices of a band with a range (any mode but 5);
// greyCode and plainGreyCode: the first codes of the renderer's grey banks.
RAWPROC_EXPORT void levelIndexRow(const quint16 *raw, const quint8 *plain, const quint8 *detail, int low, int range,
                                  int mode, int io, int im, bool sameLimits, int greyCode, int plainGreyCode,
                                  quint16 *index);
// The automatic mode's levels straight from the enhanced frame; false
// (nothing kept) where the caller must take the general road.
RAWPROC_EXPORT bool autoLevelsDirect(const double *in, int n, double clipPercent, qint16 *out);
// The first block of sixteen values from i on that holds one above max or
// below min (NaN never does), or the first index past the last whole block.
RAWPROC_EXPORT int quietBlocks(const float *temps, int i, int n, float max, float min);
} // namespace avx2

namespace avx512vbmi {
// The whole 64-pixel blocks of a row whose codes all lie in the first bank,
// looked up in planes; returns the blocks left to the caller (bit k: the
// block at 64 k).
RAWPROC_EXPORT unsigned writeRowPlanes(uchar *line, int width, const quint16 *index, const ColourPlanes &planes);
// A 320-pixel row whose codes are its plain levels less its detail: the
// codes into index and the colours from planes.
RAWPROC_EXPORT void writePlainRow(uchar *line, const quint8 *plain, const quint8 *detail, quint16 *index,
                                  const ColourPlanes &planes);
} // namespace avx512vbmi
#endif

} // namespace kernels
} // namespace rawproc
