#include "colormapgrayimage.h"

#include "graylookup.h"
#include "rawframerenderer.h"

#include <rawproc.h>

#include <algorithm>
#include <cmath>
#include <cstring>

namespace {

// A float level truncated toward zero and kept within lo..hi; NaN gives lo.
int saturate(float level, int lo, int hi)
{
    if (!(level > float(lo)))
        return lo;
    if (level >= float(hi))
        return hi;
    return int(level);
}

} // namespace

quint16 grayThreshold(float t, const IsothermParams &p)
{
    const float range = p.rangeMaxTemp - p.rangeMinTemp;
    if (!(range > 0.0f) || !std::isfinite(range) || !std::isfinite(t))
        return (t >= p.rangeMaxTemp) ? p.stretchGrayMax : p.stretchGrayMin;
    const float level = (t - p.rangeMinTemp) * float(int(p.stretchGrayMax) - int(p.stretchGrayMin)) / range
                        + float(p.stretchGrayMin);
    return quint16(saturate(level, 0, 65535));
}

std::array<uchar, 256 * 3> isothermLookup(int colorIndex, const IsothermParams &p)
{
    const uint16_t *palette = getColormapByPcIndex(colorIndex);
    const uint16_t *mix = getColormap_WhiteHot();
    const int gMax = p.stretchGrayMax;
    const int gMin = p.stretchGrayMin;
    // choice[v]: true the palette at level v, false the mixing table
    std::array<bool, 256> inPalette;
    inPalette.fill(true);
    std::array<uchar, 256 * 3> lut;

    switch (p.scaleMode) {
    case 2:
    case 3: {
        // 2: the palette below the upper marker's level; 3: from the lower
        // marker's level up. A marker at the top of the gray range (2) or
        // its bottom (3) gives every level the palette; one at the other
        // end, none.
        const bool below = p.scaleMode == 2;
        const int t = grayThreshold(below ? p.seekMax : p.seekMin, p);
        const int cut = std::clamp(t, 0, 256); // the levels below it: v < t
        std::fill(inPalette.begin(), inPalette.begin() + cut, below);
        std::fill(inPalette.begin() + cut, inPalette.end(), !below);
        if (t == (below ? gMax : gMin))
            inPalette.fill(true);
        if (t == (below ? gMin : gMax))
            inPalette.fill(false);
        break;
    }
    case 4: {
        const int high = grayThreshold(p.seekMax, p);
        const int low = grayThreshold(p.seekMin, p);
        for (int v = 0; v < 256; ++v)
            inPalette[v] = !(v < low || v > high);
        if (high == gMax && low == gMin)
            inPalette.fill(true);
        if (high == low)
            inPalette.fill(false);
        break;
    }
    case 5: {
        const float d = float(gMax - gMin);
        const float r = p.rangeMaxTemp - p.rangeMinTemp;
        int hi = gMax;
        int lo = gMin;
        // a range without width keeps the gray range's own limits
        if (r != 0.0f && std::isfinite(r)) {
            hi = saturate(float(gMax) - (p.rangeMaxTemp - p.seekMax) * d / r, -65536, 131071);
            lo = saturate(float(gMin) - (p.rangeMinTemp - p.seekMin) * d / r, -65536, 131071);
        }
        for (int v = 0; v < 256; ++v) {
            int index;
            if (v > hi)
                index = 255;
            else if (v < lo)
                index = 0;
            else if (hi == lo)
                index = 0;
            else
                index = int(double(v - lo) / double(hi - lo) * 255.0) & 0xFF;
            RawFrameRenderer::rgb565ToRgb888(palette[index], lut.data() + 3 * v);
        }
        return lut;
    }
    default:
        break;
    }
    for (int v = 0; v < 256; ++v)
        RawFrameRenderer::rgb565ToRgb888(inPalette[v] ? palette[v] : mix[v], lut.data() + 3 * v);
    return lut;
}

void colorMapGrayInto(const uchar *gray, int width, int height, int colorIndex, const IsothermParams &params,
                      QImage *out)
{
    if (!gray || !out || width <= 0 || height <= 0 || out->format() != QImage::Format_RGB888
        || out->width() != width || out->height() != height)
        return;
    colorGrayThroughLookup(gray, width, height, isothermLookup(colorIndex, params).data(), out);
}

QImage colorMapGrayImage(const uchar *gray, int width, int height, int colorIndex, const IsothermParams &params)
{
    if (!gray || width <= 0 || height <= 0)
        return QImage();
    QImage out(width, height, QImage::Format_RGB888);
    colorMapGrayInto(gray, width, height, colorIndex, params, &out);
    return out;
}
