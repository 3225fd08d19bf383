#pragma once

#include <QtGlobal>

// One YUV sample as 32-bit ARGB: ITU-R BT.601 studio swing in the integer
// form with 8 fractional bits. Every YUV conversion of the suite goes through
// this, so the video surface and the live link show the same colours.
inline quint32 yuvToArgb(int y, int u, int v, int alpha = 255)
{
    auto clamp255 = [](int value) { return value < 0 ? 0 : (value > 255 ? 255 : value); };
    const int c = 298 * (y - 16);
    const int d = u - 128;
    const int e = v - 128;
    // Right shifts of negative values are arithmetic on every compiler the
    // suite is built with (and guaranteed from C++20 on).
    const int r = clamp255((c + 409 * e + 128) >> 8);
    const int g = clamp255((c - 100 * d - 208 * e + 128) >> 8);
    const int b = clamp255((c + 516 * d + 128) >> 8);
    return (quint32(alpha) << 24) | (quint32(r) << 16) | (quint32(g) << 8) | quint32(b);
}
