/*
 * Turns YUV 4:2:0 planes into 32-bit pixels, with one chroma sample shared by a block of 2 x 2
 * pixels. i420ToImage() finds the three planes inside one buffer and lets yuv420ToArgb() write
 * straight into the image's memory.
 */
#include "yuvconvert.h"

#include <yuvpixel.h>

#include <algorithm>

void yuv420ToArgb(const uchar *y, int yStride, const uchar *u, int uStride, const uchar *v,
                  int vStride, int chromaStep, quint32 *destination, int width, int height)
{
    if (width <= 0 || height <= 0) {
        return;
    }
    // These limits keep odd sizes inside the chroma planes. With a height of 5 the last chroma row
    // is 1, so row 4, which would ask for row 2, uses row 1 again. A height of 1 gives row 0
    // instead of -1.
    const int lastChromaRow = std::max(0, height / 2 - 1);
    const int lastChromaColumn = std::max(0, width / 2 - 1);
    for (int row = 0; row < height; ++row) {
        const uchar *yRow = y + qsizetype(row) * yStride;
        const int chromaRow = std::min(row / 2, lastChromaRow);
        const uchar *uRow = u + qsizetype(chromaRow) * uStride;
        const uchar *vRow = v + qsizetype(chromaRow) * vStride;
        quint32 *out = destination + qsizetype(row) * width;
        for (int column = 0; column < width; ++column) {
            const int chroma = std::min(column / 2, lastChromaColumn) * chromaStep;
            out[column] = yuvToArgb(yRow[column], uRow[chroma], vRow[chroma]);
        }
    }
}

QImage i420ToImage(const uchar *data, int width, int height)
{
    if (!data || width <= 0 || height <= 0 || width % 2 != 0 || height % 2 != 0) {
        return QImage();
    }
    QImage image(width, height, QImage::Format_RGB32);
    if (image.isNull()) {
        return image;
    }
    const qsizetype pixels = qsizetype(width) * height;
    const uchar *yPlane = data;
    const uchar *uPlane = data + pixels;
    // V starts after Y and a quarter as much U. For 640 x 512, U begins at byte 327680 and V at
    // 409600.
    const uchar *vPlane = data + (5 * pixels) / 4;
    // Format_RGB32 rows of an even width are never padded, so the picture's
    // memory is width x height pixels back to back.
    yuv420ToArgb(yPlane, width, uPlane, width / 2, vPlane, width / 2, 1,
                 reinterpret_cast<quint32 *>(image.bits()), width, height);
    return image;
}
