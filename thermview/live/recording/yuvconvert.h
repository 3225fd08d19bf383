#pragma once

#include <QImage>
#include <QtGlobal>

// YUV 4:2:0 to 32-bit ARGB (alpha 255), ITU-R BT.601 studio swing in the
// integer form with 8 fractional bits. The chroma step is the distance in
// bytes between two chroma samples of a row (1 for planar data). The
// destination receives width x height pixels, rows back to back. Sizes are
// expected even; an odd last row or column reuses the last chroma sample.
void yuv420ToArgb(const uchar *y, int yStride, const uchar *u, int uStride, const uchar *v,
                  int vStride, int chromaStep, quint32 *destination, int width, int height);

// One contiguous I420 buffer (Y plane w x h, then U and V planes of
// (w / 2) x (h / 2), each with stride w / 2) as a Format_RGB32 picture. The
// buffer must hold w x h x 3 / 2 bytes. A null picture when a size is not
// positive and even.
QImage i420ToImage(const uchar *data, int width, int height);
