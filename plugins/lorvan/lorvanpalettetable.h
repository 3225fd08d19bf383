#pragma once

#include "imageanalysislorvan_global.h"

#include <array>
#include <QtGlobal>

// The 256 RGB565 colours a Lorvan file carries for its palette (PC
// numbering 0 WhiteHot .. 6 RainBow, any other index Iron): the renderer's
// table with the camera's own values at the entries 0, 1, 64, 128, 192,
// 254 and 255, so that a camera reading the block finds the colours it
// expects at its reference points.
IMAGEANALYSISLORVAN_EXPORT std::array<quint16, 256> lorvanPaletteTable(int colorIndex);
