#include "isothermrenderer.h"

#include "imagealgo.h"
#include "rawproc.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <initializer_list>
#include <utility>
#include <vector>

namespace {

struct Rgb
{
    uint8_t r, g, b;
};

Rgb fromRgb565(uint16_t c)
{
    return Rgb{uint8_t((c >> 8) & 0xF8), uint8_t((c >> 3) & 0xFC), uint8_t((c << 3) & 0xFF)};
}

const Rgb NearWhite{240, 248, 240};
const Rgb Black{0, 0, 0};

inline uint16_t sampleAt(const uint8_t *row, int x)
{
    uint16_t v;
    std::memcpy(&v, row + 2 * x, sizeof v);
    return v;
}

} // namespace

void IsothermRenderer::render(const uint8_t *src, int width, int height, int bytesPerLine,
                              const Params &params, uint8_t *dst)
{
    const uint16_t *paletteTable = getColormapByPcIndex(params.palette);
    const uint16_t *greyTable = getColormap_WhiteHot();
    Rgb palette[256];
    Rgb grey[256];
    for (int i = 0; i < 256; ++i) {
        palette[i] = fromRgb565(paletteTable[i]);
        grey[i] = fromRgb565(greyTable[i]);
    }

    int lo = 65535, hi = 0;
    for (int y = 0; y < height; ++y) {
        const uint8_t *row = src + size_t(y) * size_t(bytesPerLine);
        for (int x = 0; x < width; ++x) {
            const int v = sampleAt(row, x);
            lo = std::min(lo, v);
            hi = std::max(hi, v);
        }
    }

    // Level of a temperature on the sample scale: lo stands for minTemp, hi for maxTemp.
    const double tMax = params.maxTemp, tMin = params.minTemp;
    const auto level = [&](double t) { return lo + (t - tMin) * double(hi - lo) / (tMax - tMin); };
    const auto finite = [](std::initializer_list<double> values) {
        return std::all_of(values.begin(), values.end(), [](double v) { return std::isfinite(v); });
    };
    const bool scaleKnown = finite({tMax, tMin}) && tMax > tMin;

    int kind = IA_ISO_FULL;
    double upper = 0, lower = 0;
    switch (params.kind) {
    case IA_ISO_BELOW_UPPER:
        if (scaleKnown && finite({params.limit1})) {
            kind = params.kind;
            upper = level(params.limit1);
        }
        break;
    case IA_ISO_ABOVE_LOWER:
        if (scaleKnown && finite({params.limit1})) {
            kind = params.kind;
            lower = level(params.limit1);
        }
        break;
    case IA_ISO_BETWEEN:
    case IA_ISO_MANUAL:
        if (scaleKnown && finite({params.limit2, params.limit3})) {
            kind = params.kind;
            upper = level(params.limit2);
            lower = level(params.limit3);
            if (upper < lower)
                std::swap(upper, lower);
            if (kind == IA_ISO_MANUAL && upper == lower)
                kind = IA_ISO_FULL;
        }
        break;
    default:
        break;
    }

    const int span = hi - lo;
    for (int y = 0; y < height; ++y) {
        const uint8_t *row = src + size_t(y) * size_t(bytesPerLine);
        uint8_t *out = dst + size_t(y) * size_t(width) * 3;
        for (int x = 0; x < width; ++x) {
            const int v = sampleAt(row, x);
            const int g = span > 0 ? (v - lo) * 255 / span : 128;
            Rgb c;
            switch (kind) {
            case IA_ISO_BELOW_UPPER:
                c = v > upper ? grey[g] : palette[g];
                break;
            case IA_ISO_ABOVE_LOWER:
                c = v < lower ? grey[g] : palette[g];
                break;
            case IA_ISO_BETWEEN:
                c = (v > upper || v < lower) ? grey[g] : palette[g];
                break;
            case IA_ISO_MANUAL:
                if (v > upper)
                    c = NearWhite;
                else if (v < lower)
                    c = Black;
                else
                    c = palette[std::min(255, int((v - lower) * 255.0 / (upper - lower)))];
                break;
            default:
                c = palette[g];
                break;
            }
            out[3 * x] = c.r;
            out[3 * x + 1] = c.g;
            out[3 * x + 2] = c.b;
        }
    }
}
