#include "frameextremes.h"

#include "endianarray.h"

#include <limits>

namespace {

// The first of n values that equals v (as floats compare), or -1.
int firstEqualValue(const float *t, int n, float v)
{
    if (const auto kernel = EndianArray::kernels().firstEqual)
        return kernel(t, n, v);
    for (int i = 0; i < n; ++i) {
        if (t[i] == v)
            return i;
    }
    return -1;
}

} // namespace

FrameExtremes FrameExtremes::of(const float *t, int n)
{
    FrameExtremes e;
    if (!t || n <= 0)
        return e;
    // The values are taken in independent lanes, then the first pixel equal
    // to each is looked up: the one a scan keeps, as every pixel before it
    // is smaller (or larger).
    constexpr float inf = std::numeric_limits<float>::infinity();
    float maxT = -inf, minT = inf;
    if (const auto kernel = EndianArray::kernels().frameMinMax) {
        kernel(t, n, &maxT, &minT);
    } else {
        for (int i = 0; i < n; ++i) {
            maxT = t[i] > maxT ? t[i] : maxT;
            minT = t[i] < minT ? t[i] : minT;
        }
    }
    return of(t, n, maxT, minT);
}

FrameExtremes FrameExtremes::of(const float *t, int n, float laneMax, float laneMin)
{
    FrameExtremes e;
    if (!t || n <= 0)
        return e;
    constexpr float inf = std::numeric_limits<float>::infinity();
    float maxT = laneMax, minT = laneMin;
    // taken again without the infinities: a second pass only for such a frame
    if (maxT == inf || minT == -inf) {
        maxT = -inf;
        minT = inf;
        for (int i = 0; i < n; ++i) {
            if (t[i] == inf || t[i] == -inf)
                continue;
            maxT = t[i] > maxT ? t[i] : maxT;
            minT = t[i] < minT ? t[i] : minT;
        }
    }
    if (maxT == -inf)
        return e;
    e.maxAt = firstEqualValue(t, n, maxT);
    e.minAt = firstEqualValue(t, n, minT);
    // extremes handed in that the frame does not hold: taken anew
    if (e.maxAt < 0 || e.minAt < 0)
        return of(t, n);
    e.maxTemp = t[e.maxAt];
    e.minTemp = t[e.minAt];
    return e;
}
