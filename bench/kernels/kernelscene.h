#pragma once

// The 320 x 240 scene both kernel benchmarks measure on.

#include <QtGlobal>

#include <cmath>
#include <vector>

namespace kernelscene {

constexpr int W = 320, H = 240;

inline quint32 nextRandom(quint32 &seed)
{
    seed = seed * 1664525u + 1013904223u;
    return seed >> 8;
}

// A warm object on a cooler background with sensor noise, in Celsius.
inline const std::vector<float> &sceneTemperatures()
{
    static const std::vector<float> t = [] {
        std::vector<float> v(size_t(W) * H);
        quint32 seed = 11;
        for (int y = 0; y < H; ++y)
            for (int x = 0; x < W; ++x) {
                const double d = std::hypot(x - 170.0, y - 110.0);
                v[size_t(y) * W + x] = float(22.0 + 45.0 * std::exp(-d * d / 3000.0)
                                             + double(nextRandom(seed) % 100) * 0.003);
            }
        return v;
    }();
    return t;
}

} // namespace kernelscene
