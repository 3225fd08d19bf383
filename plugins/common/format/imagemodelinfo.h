#pragma once

#include <QRect>

#include <array>

// Image mode and picture-in-picture state as a camera file stores it.
struct ImageModelInfo
{
    qint32 imageMode = 0;              // 0 thermal, 1 visible, 2 fusion, 3 picture-in-picture
    QRect pipRect;                     // the frame in view pixels (inset grown by 4 on every side)
    std::array<quint32, 4> reserved{}; // carried through unchanged
    float fusionTransparency = 0.0f;   // 0.0 to 1.0
};
