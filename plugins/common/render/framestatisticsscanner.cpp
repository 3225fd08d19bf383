#include "framestatisticsscanner.h"

#include <kernels/renderscan.h>

#include <algorithm>
#include <limits>

FrameStats FrameStatisticsScanner::scan(const float *temps, const quint16 *raw, int width, int height)
{
    FrameStats s;
    if (!temps || !raw || width <= 0 || height <= 0)
        return s;
    // The walk keeps its extremes in locals, not in s: s is the caller's
    // return slot, which a float read through temps might alias, so each
    // pixel would read them back from memory.
    // From the first number on, however hot or cold the scene.
    float maxTemp = -std::numeric_limits<float>::infinity();
    float minTemp = std::numeric_limits<float>::infinity();
    quint16 rawHigh = s.rawHigh, rawLow = s.rawLow;
    int maxAt = 0, minAt = 0;
    const int n = width * height;
    constexpr float inf = std::numeric_limits<float>::infinity();
    auto visit = [&](int i) {
        const float t = temps[i];
        // most pixels walked hold no new extreme: one test passes them
        if (!(t > maxTemp || t < minTemp))
            return;
        // an infinite pixel is no reading, as a NaN is not
        if (t == inf || t == -inf)
            return;
        if (t > maxTemp) {
            rawHigh = std::max(rawHigh, raw[i]);
            maxAt = i;
            maxTemp = t;
        }
        if (t < minTemp) {
            rawLow = std::min(rawLow, raw[i]);
            minAt = i;
            minTemp = t;
        }
    };
    int i = 0;
    // Blocks of sixteen holding no new extreme (NaN never is one) are passed
    // over whole; the others are walked pixel by pixel. The kernel is called
    // once per such block, so its variant is chosen once for the frame.
    const rawproc::kernels::QuietBlocksFn quietBlocks = rawproc::kernels::quietBlocksActive();
    while ((i = quietBlocks(temps, i, n, maxTemp, minTemp)) + 16 <= n) {
        for (int k = i; k < i + 16; ++k)
            visit(k);
        i += 16;
    }
    for (; i < n; ++i)
        visit(i);
    s.maxTemp = maxTemp;
    s.minTemp = minTemp;
    s.rawHigh = rawHigh;
    s.rawLow = rawLow;
    s.maxRow = static_cast<quint16>(maxAt / width);
    s.maxCol = static_cast<quint16>(maxAt % width);
    s.minRow = static_cast<quint16>(minAt / width);
    s.minCol = static_cast<quint16>(minAt % width);
    s.centreTemp = temps[(height / 2) * width + width / 2];
    if (!s.hasExtremes()) {
        // no number at all: the start values say so
        s.maxTemp = FrameStats().maxTemp;
        s.minTemp = FrameStats().minTemp;
        return s;
    }
    const float span = s.maxTemp - s.minTemp;
    if (span < 2.0f) {
        const float g = (1.0f - span * 0.5f) * 250.0f;
        // in int, then kept inside the 16-bit raw scale
        const int low = static_cast<int>(static_cast<float>(s.rawLow) - g);
        const int high = static_cast<int>(static_cast<float>(s.rawHigh) + g);
        s.rawLow = static_cast<quint16>(std::clamp(low, 0, 65535));
        s.rawHigh = static_cast<quint16>(std::clamp(high, 0, 65535));
    }
    return s;
}
