#pragma once

#include "framestats.h"
#include "plugincommon_global.h"
#include "renderparams.h"

#include <QImage>

// The raw-to-image pipeline of the Tavelo design, shared by the families
// that use it: a 256 x 192 path and a 320 x 240 path, each with the six
// colour-scale modes (0 automatic with equalisation, 1 proportional, 2 and 3
// one-sided isotherms, 4 interval isotherm, 5 manual). Pure functions of the
// frames and parameters; the frames given are never written.
//
// Whatever a frame holds (uniform, NaN temperatures, equal or inverted
// isotherm limits), every palette index stays within 0..255, no division by
// zero occurs and every pixel of the picture is written.
class PLUGINCOMMON_EXPORT RawFrameRenderer
{
public:
    // Walks the frame in row-major order; the first pixel of an extreme
    // wins and NaN never becomes one. A span below 2 degrees widens the raw
    // range by g = (1 - span x 0.5) x 250 on each side, computed in int and
    // kept within 0..65535. An all-NaN frame keeps the start values.
    static FrameStats scanFrameStatistics(const float *temps, const quint16 *raw, int width, int height);

    // raw: 256 x 192 values; image: 256 x 192 RGB888.
    static void colorizeFrame256x192(const quint16 *raw, const FrameStats &stats,
                                     const RenderParams &params, QImage *image);
    // raw: 320 x 240 values; image: 320 x 240 RGB888.
    static void colorizeFrame320x240(const quint16 *raw, const FrameStats &stats,
                                     const RenderParams &params, QImage *image);

    // Histogram equalisation into levels 0..255 over 10 bins with a clip
    // limit in percent. NaN values stay NaN.
    static void equalize(const double *in, double *out, int n, double clipPercent);
    static void equalize(const float *in, float *out, int n, double clipPercent);
    // The detail layer of the 320 x 240 path (0 at the border), from the
    // unclamped raw frame and the raw range [low, high].
    static void detailLayer320x240(const quint16 *raw, int low, int high, quint8 *detail);

    // RGB565 -> the three RGB888 bytes.
    static inline void rgb565ToRgb888(quint16 c, uchar *out)
    {
        out[0] = static_cast<uchar>((c >> 8) & 0xF8);
        out[1] = static_cast<uchar>((c >> 3) & 0xFC);
        out[2] = static_cast<uchar>((c << 3) & 0xFF);
    }
};
