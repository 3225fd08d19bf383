/*
 * Colours a gray frame in two steps: the bar's first column becomes a lookup table, which then
 * maps the whole frame.
 */
#include "fiskelpalette.h"

#include "graylookup.h"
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
    // Level v fills bytes 3v to 3v + 2, so gray 10 finds its colour at 30 to 32.
    for (int v = 0; v < 256; ++v)
        std::memcpy(lut + 3 * v, bar.constScanLine(v), 3);

    QImage out(width, height, QImage::Format_RGB888);
    colorGrayThroughLookup(gray, width, height, lut, &out);
    return out;
}
