#pragma once

#include <QRect>

#include <array>

// The colour-scale bar's state as a camera file stores it (FunScaleState
// without its palette index). Temperatures in Celsius.
struct ScaleStateRecord
{
    qint32 scaleIndex = 0;
    // upper beacon, upper label, upper cover, lower beacon, lower label,
    // lower cover, palette strip
    std::array<QRect, 7> widgetRects;
    float seekMax = 0.0f;
    float seekMin = 0.0f;
    float imgMinTemp = 0.0f;
    float imgMaxTemp = 0.0f;
};
