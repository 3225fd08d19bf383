#pragma once

#include "rawproc_global.h"

#include <cstdint>

// rawproc: the seven 256-entry RGB565 palettes and the fixed-size raw-frame
// filters of the renderers. Plain functions, callable from any thread.

// ---------------------------------------------------------------------------
// Palettes
//
// Each function returns a table of 256 RGB565 colours, index 0 the coldest
// grey level and 255 the hottest. The table is built on first use and stays
// valid (same pointer, same contents) for the program's life.
RAWPROC_EXPORT const uint16_t *getColormap_WhiteHot();
RAWPROC_EXPORT const uint16_t *getColormap_RedHot();
RAWPROC_EXPORT const uint16_t *getColormap_Iron();
RAWPROC_EXPORT const uint16_t *getColormap_BlackHot();
RAWPROC_EXPORT const uint16_t *getColormap_RainBowHC();
RAWPROC_EXPORT const uint16_t *getColormap_Lava();
RAWPROC_EXPORT const uint16_t *getColormap_RainBow();

// The palette table of a PC palette index (0 WhiteHot, 1 RedHot, 2 Iron,
// 3 BlackHot, 4 RainBowHC, 5 Lava, 6 RainBow; any other index Iron).
RAWPROC_EXPORT const uint16_t *getColormapByPcIndex(int pcIndex);

// Number of entries of every palette table.
constexpr int kColormapSize = 256;

// An RGB565 colour c as the renderers expand it to RGB888: red (c >> 8) & 0xF8,
// green (c >> 3) & 0xFC, blue (c << 3) & 0xFF (low bits zero, so white is
// 248, 252, 248).
struct Rgb888
{
    uint8_t r = 0;
    uint8_t g = 0;
    uint8_t b = 0;
};

constexpr Rgb888 rgb565ToRgb888(uint16_t c)
{
    return Rgb888{static_cast<uint8_t>((c >> 8) & 0xF8), static_cast<uint8_t>((c >> 3) & 0xFC),
                  static_cast<uint8_t>((c << 3) & 0xFF)};
}

// ---------------------------------------------------------------------------
// Filters

// Detail enhancement of a 256 x 192 frame (49,152 doubles, row-major, 256 per
// row), for the automatic scale mode of the 256 x 192 renderers.
//
// frameCopy is the guide and frame the input of an edge-preserving
// (guided-filter) split of frame into a smooth base and its detail; out
// receives frame + strength x detail, so fine structure in flat areas is
// raised by a factor of about 1 + strength while strong edges are left
// nearly unchanged (no halos). Values stay in the units of frame. A uniform
// frame comes out unchanged, and strength 0 returns frame itself.
//
// A pixel that is NaN or infinite in frame stays as it is in out and is
// ignored by its neighbours; a finite pixel whose guide value is not finite
// is copied unchanged. out receives exactly 49,152 values and may alias
// frame and/or frameCopy (the callers filter in place). A non-finite
// strength counts as 0. Null pointers do nothing.
RAWPROC_EXPORT void TF256_192(const double *frameCopy, const double *frame, double strength, double *out);

// The same detail enhancement for a 384 x 288 frame (110,592 doubles,
// row-major, 384 per row), for the automatic scale mode of the 384 x 288
// renderer.
RAWPROC_EXPORT void TF384_288(const double *frameCopy, const double *frame, double strength, double *out);

// The detail enhancement above for a raw frame of width x height values
// (row-major): out receives the same doubles as TF256_192 (or TF384_288)
// gives for a frame holding the raw values as doubles, filtered in place.
// Null pointers or an empty size do nothing.
RAWPROC_EXPORT void enhanceRawFrame(const uint16_t *raw, int width, int height, double strength, double *out);

// Extends a 320 x 240 frame by 2 pixels on every side.
//
// in: 240 rows x 320 columns, column-major (pixel at column x, row y is
// in[x * 240 + y]), 76,800 doubles.
// out: 244 rows x 324 columns, column-major (out[c * 244 + r]), 79,056
// doubles; out(y + 2, x + 2) = in(y, x). The border repeats the image
// mirrored about its edge, edge pixel included (out(1, c) = out(2, c),
// out(0, c) = out(3, c), likewise for the other sides and corners).
// in and out may overlap. Null pointers do nothing.
RAWPROC_EXPORT void wextend320_240(const double *in, double *out);
