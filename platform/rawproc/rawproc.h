#pragma once

#include "rawproc_global.h"

#include <cstdint>

// The seven 256-entry RGB565 palettes. Each returns a table that stays valid
// for the program's life. An RGB565 colour c is the RGB888 pixel
// ((c >> 8) & 0xF8, (c >> 3) & 0xFC, (c << 3) & 0xFF).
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

// 256 x 192 detail enhancement: out receives 49,152 doubles (may hold NaN).
// out may alias frame or frameCopy.
RAWPROC_EXPORT void TF256_192(const double *frameCopy, const double *frame, double strength, double *out);

// Extends a 320 x 240 frame by 2 pixels on every side: out holds 244 rows x
// 324 columns, column-major. out must not alias in.
RAWPROC_EXPORT void wextend320_240(const double *in, double *out);
