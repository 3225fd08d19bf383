/*
 * Replaces each gray byte with its colour triple, row by row.
 */
#include "graylookup.h"

void colorGrayThroughLookup(const uchar *gray, int width, int height, const uchar *table, QImage *out)
{
    for (int y = 0; y < height; ++y) {
        const uchar *src = gray + size_t(y) * size_t(width);
        // Rows are padded to four bytes: width 5 fills 15 of 16.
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
