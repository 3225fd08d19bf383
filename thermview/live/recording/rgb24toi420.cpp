#include "rgb24toi420.h"

#include <cstdlib>
#include <new>

namespace {

inline uint8_t avg(int a, int b) { return uint8_t((a + b + 1) >> 1); }

// One row of R, G, B to B, G, R, 255.
void expandRow(const uint8_t *src, uint8_t *bgra, int width)
{
    for (int x = 0; x < width; ++x) {
        bgra[4 * x] = src[3 * x + 2];
        bgra[4 * x + 1] = src[3 * x + 1];
        bgra[4 * x + 2] = src[3 * x];
        bgra[4 * x + 3] = 255;
    }
}

void rowY(const uint8_t *bgra, uint8_t *y, int width)
{
    for (int x = 0; x < width; ++x) {
        const int b = bgra[4 * x], g = bgra[4 * x + 1], r = bgra[4 * x + 2];
        y[x] = uint8_t(((13 * b + 65 * g + 33 * r) >> 7) + 16);
    }
}

inline uint8_t toU(int b, int g, int r) { return uint8_t((112 * b - 74 * g - 38 * r + 32768) >> 8); }
inline uint8_t toV(int b, int g, int r) { return uint8_t((112 * r - 94 * g - 18 * b + 32768) >> 8); }

void rowUV(const uint8_t *row0, const uint8_t *row1, uint8_t *u, uint8_t *v, int width)
{
    int x = 0;
    for (; x + 1 < width; x += 2) {
        int c[3];
        for (int k = 0; k < 3; ++k)
            c[k] = avg(avg(row0[4 * x + k], row1[4 * x + k]),
                       avg(row0[4 * x + 4 + k], row1[4 * x + 4 + k]));
        u[x / 2] = toU(c[0], c[1], c[2]);
        v[x / 2] = toV(c[0], c[1], c[2]);
    }
    if (width & 1) {
        int c[3];
        for (int k = 0; k < 3; ++k)
            c[k] = avg(row0[4 * x + k], row1[4 * x + k]);
        u[x / 2] = toU(c[0], c[1], c[2]);
        v[x / 2] = toV(c[0], c[1], c[2]);
    }
}

} // namespace

int rgb24ToI420(const uint8_t *src, int srcStride, uint8_t *dstY, int strideY, uint8_t *dstU,
                int strideU, uint8_t *dstV, int strideV, int width, int height)
{
    if (!src || !dstY || !dstU || !dstV || width <= 0 || height == 0)
        return -1;
    if (height < 0) {
        height = -height;
        src = src + (height - 1) * srcStride;
        srcStride = -srcStride;
    }
    const size_t rowSize = size_t(((width * 4 + 31) / 32) * 32);
    void *area = nullptr;
    if (posix_memalign(&area, 64, rowSize * 2) != 0 || !area)
        return 1;
    uint8_t *row0 = static_cast<uint8_t *>(area);
    uint8_t *row1 = row0 + rowSize;

    int y = 0;
    for (; y + 1 < height; y += 2) {
        expandRow(src, row0, width);
        expandRow(src + srcStride, row1, width);
        rowUV(row0, row1, dstU, dstV, width);
        rowY(row0, dstY, width);
        rowY(row1, dstY + strideY, width);
        src += 2 * srcStride;
        dstY += 2 * strideY;
        dstU += strideU;
        dstV += strideV;
    }
    if (height & 1) {
        expandRow(src, row0, width);
        rowUV(row0, row0, dstU, dstV, width);
        rowY(row0, dstY, width);
    }
    std::free(area);
    return 0;
}
