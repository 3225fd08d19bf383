#include "rawproc.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <initializer_list>

// The palettes are computed, not stored: most are piecewise-linear ramps
// through a few control colours (sRGB, positions 0 = coldest to 1 = hottest);
// the high-contrast rainbow is a formula in HSV. Each table is built once,
// on first use (thread-safe static initialisation), and never changes.

namespace {

using Table = std::array<uint16_t, kColormapSize>;

struct Stop
{
    double pos;
    double r;
    double g;
    double b;
};

uint16_t packRgb565(double r, double g, double b)
{
    auto quantise = [](double v, int levels) {
        const double clamped = std::min(255.0, std::max(0.0, v));
        return static_cast<uint16_t>(std::lround(clamped * levels / 255.0));
    };
    return static_cast<uint16_t>((quantise(r, 31) << 11) | (quantise(g, 63) << 5) | quantise(b, 31));
}

// Stops must start at 0, end at 1 and rise strictly in between.
Table rampTable(std::initializer_list<Stop> stops)
{
    Table table{};
    const Stop *s = stops.begin();
    for (int i = 0; i < kColormapSize; ++i) {
        const double t = i / double(kColormapSize - 1);
        while (s + 2 != stops.end() && t > s[1].pos)
            ++s;
        const Stop &a = s[0];
        const Stop &b = s[1];
        const double f = std::min(1.0, std::max(0.0, (t - a.pos) / (b.pos - a.pos)));
        table[i] = packRgb565(a.r + (b.r - a.r) * f, a.g + (b.g - a.g) * f, a.b + (b.b - a.b) * f);
    }
    return table;
}

// HSV (h in degrees, s and v in [0, 1]) to 0..255 RGB.
void hsvToRgb(double h, double s, double v, double &r, double &g, double &b)
{
    h = std::fmod(h, 360.0);
    if (h < 0)
        h += 360.0;
    const double c = v * s;
    const double hp = h / 60.0;
    const double x = c * (1.0 - std::fabs(std::fmod(hp, 2.0) - 1.0));
    double r1 = 0, g1 = 0, b1 = 0;
    switch (static_cast<int>(hp)) {
    case 0: r1 = c; g1 = x; break;
    case 1: r1 = x; g1 = c; break;
    case 2: g1 = c; b1 = x; break;
    case 3: g1 = x; b1 = c; break;
    case 4: r1 = x; b1 = c; break;
    default: r1 = c; b1 = x; break;
    }
    const double m = v - c;
    r = (r1 + m) * 255.0;
    g = (g1 + m) * 255.0;
    b = (b1 + m) * 255.0;
}

Table makeWhiteHot()
{
    return rampTable({{0.0, 0, 0, 0}, {1.0, 255, 255, 255}});
}

Table makeBlackHot()
{
    return rampTable({{0.0, 255, 255, 255}, {1.0, 0, 0, 0}});
}

// Black through dark red, red, orange and yellow to white. Every channel
// only rises, so brightness rises with temperature.
Table makeRedHot()
{
    return rampTable({{0.00, 0, 0, 0},
                      {0.25, 140, 0, 0},
                      {0.45, 230, 30, 0},
                      {0.65, 255, 120, 0},
                      {0.85, 255, 220, 40},
                      {1.00, 255, 255, 255}});
}

// Ironbow: black, navy, purple, magenta-red, orange, yellow, near white. The
// control colours have rising luma (0, 16, 47, 79, 107, 151, 197, 248), so
// brightness rises along the whole table up to RGB565 rounding.
Table makeIron()
{
    return rampTable({{0.00, 0, 0, 0},
                      {0.10, 20, 0, 90},
                      {0.25, 100, 0, 150},
                      {0.40, 170, 20, 140},
                      {0.55, 220, 60, 50},
                      {0.70, 245, 130, 10},
                      {0.85, 255, 200, 30},
                      {1.00, 255, 250, 220}});
}

// Lava: black, deep blue, teal, purple, crimson, orange, yellow, white.
Table makeLava()
{
    return rampTable({{0.00, 0, 0, 0},
                      {0.14, 10, 30, 90},
                      {0.28, 20, 100, 120},
                      {0.42, 110, 50, 130},
                      {0.57, 200, 30, 50},
                      {0.71, 240, 110, 10},
                      {0.86, 255, 210, 40},
                      {1.00, 255, 255, 255}});
}

// Rainbow: indigo, blue, cyan, green, yellow, orange, red, white.
Table makeRainBow()
{
    return rampTable({{0.00, 40, 0, 80},
                      {0.15, 0, 0, 255},
                      {0.32, 0, 200, 255},
                      {0.48, 0, 220, 60},
                      {0.64, 255, 255, 0},
                      {0.78, 255, 130, 0},
                      {0.90, 240, 0, 0},
                      {1.00, 255, 255, 255}});
}

// High-contrast rainbow: the hue runs twice round the colour wheel (from
// violet at 270 degrees down to red at -360), so every hue appears in two
// bands; the value rises from 0.35 to 1 so the cold band is the darker one,
// and the last tenth fades to white.
//   hue(t) = 270 - 630 t, value(t) = 0.35 + 0.65 t,
//   saturation(t) = 1 for t <= 0.9, else (1 - t) / 0.1.
Table makeRainBowHC()
{
    Table table{};
    for (int i = 0; i < kColormapSize; ++i) {
        const double t = i / double(kColormapSize - 1);
        const double s = t <= 0.9 ? 1.0 : (1.0 - t) / 0.1;
        double r, g, b;
        hsvToRgb(270.0 - 630.0 * t, s, 0.35 + 0.65 * t, r, g, b);
        table[i] = packRgb565(r, g, b);
    }
    return table;
}

} // namespace

const uint16_t *getColormap_WhiteHot()
{
    static const Table table = makeWhiteHot();
    return table.data();
}

const uint16_t *getColormap_RedHot()
{
    static const Table table = makeRedHot();
    return table.data();
}

const uint16_t *getColormap_Iron()
{
    static const Table table = makeIron();
    return table.data();
}

const uint16_t *getColormap_BlackHot()
{
    static const Table table = makeBlackHot();
    return table.data();
}

const uint16_t *getColormap_RainBowHC()
{
    static const Table table = makeRainBowHC();
    return table.data();
}

const uint16_t *getColormap_Lava()
{
    static const Table table = makeLava();
    return table.data();
}

const uint16_t *getColormap_RainBow()
{
    static const Table table = makeRainBow();
    return table.data();
}

const uint16_t *getColormapByPcIndex(int pcIndex)
{
    switch (pcIndex) {
    case 0: return getColormap_WhiteHot();
    case 1: return getColormap_RedHot();
    case 3: return getColormap_BlackHot();
    case 4: return getColormap_RainBowHC();
    case 5: return getColormap_Lava();
    case 6: return getColormap_RainBow();
    default: return getColormap_Iron();
    }
}
