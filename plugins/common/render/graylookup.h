#pragma once

#include <QImage>

// Colours a gray frame (width x height bytes, row-major, no padding) through
// a table of 256 RGB888 triples, level v taking triple v, into out: an RGB888
// picture of that size, which the caller provides and checks. Allocates
// nothing, so a worker can reuse its picture from frame to frame.
//
// Inline, so that each caller compiles the loop with its own table in view:
// a table the caller keeps on its stack cannot be written through the
// picture's rows, so the compiler reads each triple at once and writes it
// in order (a call to a shared copy costs the Fiskel and Lorvan renders
// about a sixth more instructions).
inline void colorGrayThroughLookup(const uchar *gray, int width, int height, const uchar *table, QImage *out)
{
    for (int y = 0; y < height; ++y) {
        const uchar *src = gray + size_t(y) * size_t(width);
        uchar *dst = out->scanLine(y);
        for (int x = 0; x < width; ++x) {
            const uchar *c = table + 3 * src[x];
            dst[0] = c[0];
            dst[1] = c[1];
            dst[2] = c[2];
            dst += 3;
        }
    }
}
