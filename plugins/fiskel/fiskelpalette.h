#pragma once

#include "imageanalysisfiskel_global.h"

#include <QImage>

// The picture of a Fiskel frame: every pixel's 8-bit gray level coloured
// with row v of the palette bar (bar: at least 256 rows of RGB888 or any
// format convertible to it; column 0 of row v is the colour of level v).
// The bar is read row by row, so padded rows are no problem. Every scale
// mode renders this way: the camera already mapped the temperatures to
// gray levels, so the limits play no part. A gray frame or a bar that is
// too small gives a null picture. Returns an RGB888 image of width x height.
IMAGEANALYSISFISKEL_EXPORT QImage paletteImageFromGray(const uchar *gray, int width, int height,
                                                       const QImage &paletteBar);
