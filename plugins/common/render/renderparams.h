#pragma once

#include <QtGlobal>

// What the colour-scale bar and the palette menu tell a renderer.
struct RenderParams
{
    float seekMax = 0.0f;   // upper isotherm limit, Celsius
    float seekMin = 0.0f;   // lower isotherm limit, Celsius
    bool enUp = false;      // the lower raw bound follows seekMin
    bool enDown = false;    // the upper raw bound follows seekMax
    qint8 scaleMode = 0;    // 0 automatic .. 5 manual
    quint8 colorIndex = 0;  // PC palette index
};
