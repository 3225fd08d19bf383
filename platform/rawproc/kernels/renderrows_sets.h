#pragma once

// The variants of the renderer's rows (renderrows.h), one per instruction
// set they are built for (renderrows.simd.h, the body of all); renderrows.cpp chooses among them.

#include "renderrows.h"

#if defined(__x86_64__) && defined(__GNUC__)
#define RAWPROC_RENDERROWS_X86 1
#else
#define RAWPROC_RENDERROWS_X86 0
#endif

namespace rawproc {
namespace kernels {
namespace plain {
void levelIndexRow(const quint16 *raw, const quint8 *plain, const quint8 *detail, int low, int range, int mode, int io,
                   int im, bool sameLimits, int greyCode, int plainGreyCode, quint16 *index);
unsigned writeRowPlanes(uchar *line, int width, const quint16 *index, const ColourPlanes &planes);
void writePlainRow(uchar *line, const quint8 *plain, const quint8 *detail, quint16 *index,
                   const ColourPlanes &planes);
bool autoLevelsDirect(const double *in, int n, double clipPercent, qint16 *out);
} // namespace plain
#if RAWPROC_RENDERROWS_X86
namespace avx2 {
void levelIndexRow(const quint16 *raw, const quint8 *plain, const quint8 *detail, int low, int range, int mode, int io,
                   int im, bool sameLimits, int greyCode, int plainGreyCode, quint16 *index);
bool autoLevelsDirect(const double *in, int n, double clipPercent, qint16 *out);
} // namespace avx2

namespace avx512vbmi {
unsigned writeRowPlanes(uchar *line, int width, const quint16 *index, const ColourPlanes &planes);
void writePlainRow(uchar *line, const quint8 *plain, const quint8 *detail, quint16 *index,
                   const ColourPlanes &planes);
} // namespace avx512vbmi
#endif
} // namespace kernels
} // namespace rawproc
