#pragma once

// The automatic levels of the renderer's 320 x 240 path: the equalisation
// of RawFrameEqualizer::equalize over the values float(raw[i]), followed by
// the palette-index clamp, made through a table of the frame's distinct raw
// values (the same edges, counts and levels as the per-pixel form). Inline
// and included by the renderer's translation unit only, so that it is
// compiled into the render path; nothing here is part of the library's
// interface.

#include "rawframepixelmap.h"

#include <kernels/equalize_common.h>

#include <QtGlobal>

#include <algorithm>
#include <cmath>
#include <vector>

namespace rawframe {

// hist and table are the caller's work buffers. False (nothing written)
// when the raw range is wider than the frame. Always inlined: its one
// caller passes the frame's size as a constant, which its loops are
// compiled for (a call costs the 320 x 240 automatic render about a tenth
// more instructions).
Q_ALWAYS_INLINE bool equalizeRawToIndices(const quint16 *raw, int n, double clipPercent, quint8 *out,
                                          std::vector<int> &hist, std::vector<quint8> &table)
{
    if (n <= 0)
        return true;
    int rmin = 65535, rmax = 0;
    for (int i = 0; i < n; ++i) {
        rmin = std::min(rmin, int(raw[i]));
        rmax = std::max(rmax, int(raw[i]));
    }
    const int span = rmax - rmin;
    if (span + 1 > n)
        return false;
    hist.assign(size_t(span) + 1, 0);
    for (int i = 0; i < n; ++i)
        ++hist[size_t(raw[i] - rmin)];

    using T = float;
    const T lo = T(rmin), hi = T(rmax);
    T edges[11];
    for (int k = 0; k <= 10; ++k)
        edges[k] = (hi - lo) / T(10) * T(k) + lo;
    const bool empty = !(hi > lo);
    const double step = double(hi - lo) / 10.0;
    auto binOf = [&](T v) -> int {
        if (empty)
            return -1;
        const double x = double(v - lo) / step;
        int b = x >= 9.0 ? 9 : (x > 0.0 ? static_cast<int>(x) : 0);
        while (b > 0 && v < edges[b])
            --b;
        while (b < 9 && v >= edges[b + 1])
            ++b;
        return (edges[b] <= v && v < edges[b + 1]) ? b : -1;
    };
    double count[10] = {};
    table.resize(size_t(span) + 1);
    for (int d = 0; d <= span; ++d) {
        if (!hist[size_t(d)])
            continue;
        const T v = T(rmin + d);
        const int b = binOf(v);
        table[size_t(d)] = static_cast<quint8>(b + 1); // kept for the second pass
        if (b >= 0)
            count[b] += hist[size_t(d)];
        else if (v == hi)
            count[9] += hist[size_t(d)];
    }
    double levels[11];
    rawproc::kernels::equalizedLevels(count, n, clipPercent, levels);
    for (int d = 0; d <= span; ++d) {
        if (!hist[size_t(d)])
            continue;
        const T v = T(rmin + d);
        const int b = int(table[size_t(d)]) - 1;
        const T level = b >= 0 ? static_cast<T>(std::floor((levels[b + 1] - levels[b]) * double(v - edges[b])
                                                               / double(edges[b + 1] - edges[b])
                                                           + levels[b]))
                               : T(255);
        table[size_t(d)] = static_cast<quint8>(clampIndex(level));
    }
    for (int i = 0; i < n; ++i)
        out[i] = table[size_t(raw[i] - rmin)];
    return true;
}

} // namespace rawframe
