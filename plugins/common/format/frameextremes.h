#pragma once

#include "cameraformat_global.h"

// The hottest and the coldest pixel of a temperature frame, as every reader
// and window takes them: what a scan in order keeps (t > max and t < min,
// started at -infinity and +infinity, so that a scene of any temperature has
// its own extremes); NaN and infinite pixels are no reading and never taken;
// the first pixel wins a tie, with its own bits (of -0 and +0 the first).
struct FrameExtremes
{
    float maxTemp = 0.0f;
    float minTemp = 0.0f;
    int maxAt = -1;   // index of the hottest pixel, -1: the frame holds no number
    int minAt = -1;

    bool found() const { return maxAt >= 0; }

    // The extremes of the first n values of t.
    CAMERAFORMAT_EXPORT static FrameExtremes of(const float *t, int n);
    // The same when the largest and smallest value were already taken in
    // lanes (t > max and t < min from -infinity and +infinity, NaN never
    // taken, as a converting codec takes them): only the rest is done.
    CAMERAFORMAT_EXPORT static FrameExtremes of(const float *t, int n, float laneMax, float laneMin);
};
