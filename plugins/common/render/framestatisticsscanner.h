#pragma once

#include "framestats.h"
#include "plugincommon_global.h"

#include <QtGlobal>

// The statistics a render needs of a frame: its extremes, where they are,
// the centre's temperature and the raw range to map. Stateless; any thread.
class PLUGINCOMMON_EXPORT FrameStatisticsScanner
{
public:
    FrameStatisticsScanner() = delete;

    // Walks the frame in row-major order; the first pixel of an extreme
    // wins and NaN never becomes one. A span below 2 degrees widens the raw
    // range by g = (1 - span x 0.5) x 250 on each side, computed in int and
    // kept within 0..65535. An all-NaN frame keeps the start values.
    static FrameStats scan(const float *temps, const quint16 *raw, int width, int height);
};
