#pragma once

#include <QMetaType>
#include <QRect>

#include <array>

// The colour-scale bar's state as the analysis windows save it with a file or
// a report and hand it back when they open one. Temperatures are Celsius.
struct FunScaleState
{
    // Palette in the PC numbering: 0 white hot, 1 red hot, 2 iron, 3 black hot,
    // 4 rainbow high-contrast, 5 lava, 6 rainbow.
    qint32 colorIndex = 0;
    // Scale mode 0 to 5 (FunScale::ScaleMenuSignal).
    qint32 scaleIndex = 0;
    float seekMax = 0.0f;    // upper beacon
    float seekMin = 0.0f;    // lower beacon
    float imgMinTemp = 0.0f; // bottom of the range shown
    float imgMaxTemp = 0.0f; // top of the range shown
    // In this order: upper beacon, upper value label, upper cover, lower
    // beacon, lower value label, lower cover, palette strip; bar coordinates,
    // or the fixed 360-unit layout in the manual mode.
    std::array<QRect, 7> widgetRects;
};

Q_DECLARE_METATYPE(FunScaleState)
