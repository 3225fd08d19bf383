#pragma once

#include "cameraformat_global.h"

#include <QByteArray>
#include <QImage>

// Decodes a JPEG straight into a QImage of Format_RGB888 with libjpeg, with
// no 32-bit picture in between. The header is checked before anything is
// allocated: a picture wider or taller than maxSide is refused.
class CAMERAFORMAT_EXPORT JpegRgbDecoder
{
public:
    // False (out untouched) when the bytes are no JPEG libjpeg can turn into
    // RGB (CMYK among them), are damaged, or the picture is too large.
    static bool decode(const QByteArray &jpeg, int maxSide, QImage *out);
};
