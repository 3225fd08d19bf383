#pragma once

#include "plugincommon_global.h"

#include <QtGlobal>

// The histogram equalisation of the raw-frame renderer's automatic modes:
// levels 0..255 over 10 bins with a clip limit in percent. Stateless; any
// thread. (Its form over a 320 x 240 raw frame, through a table of the
// frame's raw values, is rawframe::equalizeRawToIndices, rawlevelequalizer.h.)
class PLUGINCOMMON_EXPORT RawFrameEqualizer
{
public:
    RawFrameEqualizer() = delete;

    // NaN values stay NaN.
    static void equalize(const double *in, double *out, int n, double clipPercent);
    static void equalize(const float *in, float *out, int n, double clipPercent);
};
