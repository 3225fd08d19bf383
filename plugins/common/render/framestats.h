#pragma once

#include <QtGlobal>

// Statistics of one render tick: the temperature extremes and centre
// (Celsius) with positions, and the raw range the picture spans.
struct FrameStats
{
    float minTemp = 10000.0f;
    float maxTemp = -100.0f;
    float centreTemp = 0.0f;
    quint16 maxRow = 0;
    quint16 maxCol = 0;
    quint16 minRow = 0;
    quint16 minCol = 0;
    quint16 rawLow = 65535;
    quint16 rawHigh = 0;

    // false when no pixel held a usable temperature (an all-NaN frame):
    // the values are then the start values above
    bool hasExtremes() const { return minTemp <= maxTemp; }
};
