#include "fiskelpalette.h"

#include "pictureops.h"
#include <cstring>

QImage paletteImageFromGray(const uchar *gray, int width, int height, const QImage &paletteBar)
{
    if (!gray || width <= 0 || height <= 0 || paletteBar.height() < 256 || paletteBar.width() < 1)
        return QImage();
    const QImage bar = paletteBar.format() == QImage::Format_RGB888
                           ? paletteBar
                           : PictureOps::converted(paletteBar, QImage::Format_RGB888);
    uchar lut[256 * 3];
    for (int v = 0; v < 256; ++v)
        std::memcpy(lut + 3 * v, bar.constScanLine(v), 3);

    QImage out(width, height, QImage::Format_RGB888);
    for (int y = 0; y < height; ++y) {
        const uchar *src = gray + size_t(y) * size_t(width);
        uchar *dst = out.scanLine(y);
        for (int x = 0; x < width; ++x) {
            const uchar *c = lut + 3 * src[x];
            dst[0] = c[0];
            dst[1] = c[1];
            dst[2] = c[2];
            dst += 3;
        }
    }
    return out;
}
