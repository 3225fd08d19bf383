#pragma once

#include <cstdint>

// Converts a 24-bit RGB picture (bytes R, G, B per pixel) into planar
// I420 with integer arithmetic (BT.601 studio range). A negative height
// reads the source bottom-up. Returns -1 for a null pointer or an empty
// size, 1 when the work area cannot be allocated, 0 on success.
int rgb24ToI420(const uint8_t *src, int srcStride, uint8_t *dstY, int strideY, uint8_t *dstU,
                int strideU, uint8_t *dstV, int strideV, int width, int height);
