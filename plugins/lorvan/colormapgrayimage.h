#pragma once

#include "imageanalysislorvan_global.h"

#include <QImage>
#include <QtGlobal>

#include <array>

// What the colour-scale bar tells the Lorvan colouring, and the linear map
// from temperature to gray level that the isotherm modes compare against:
// (rangeMinTemp, stretchGrayMin) .. (rangeMaxTemp, stretchGrayMax).
struct IMAGEANALYSISLORVAN_EXPORT IsothermParams
{
    float seekMax = 0.0f;         // upper marker, Celsius
    float seekMin = 0.0f;         // lower marker, Celsius
    bool enableUp = false;        // stored, not consulted by the colouring
    bool enableDown = false;
    qint8 scaleMode = 0;          // 0 automatic .. 5 manual
    float rangeMaxTemp = 0.0f;    // the frame's range, Celsius
    float rangeMinTemp = 0.0f;
    quint16 stretchGrayMax = 0;   // the gray image's range
    quint16 stretchGrayMin = 0;
};

// The gray level of a temperature on the map above, truncated toward zero
// and held within 0..65535 (a temperature far outside the range saturates
// instead of wrapping). A range without width (a uniform frame) or a
// temperature that is not a number puts the level at the top of the gray
// range for a temperature at or above the range, else at its bottom.
IMAGEANALYSISLORVAN_EXPORT quint16 grayThreshold(float t, const IsothermParams &params);

// The colour of each of the 256 gray levels for a palette index (PC
// numbering: 0 WhiteHot, 1 RedHot, 2 Iron, 3 BlackHot, 4 RainBowHC, 5 Lava,
// 6 RainBow; any other index Iron) and the isotherm modes: 2 palette below
// the upper marker, 3 palette above the lower marker, 4 palette between the
// markers, 5 the palette stretched between the manual limits, 0, 1 and any
// other mode the palette throughout. Outside the coloured band the pixels
// take the WhiteHot table. Entries are RGB888 triples.
IMAGEANALYSISLORVAN_EXPORT std::array<uchar, 256 * 3> isothermLookup(int colorIndex, const IsothermParams &params);

// The gray picture (width x height bytes, row-major, no padding) coloured
// through isothermLookup into out, which must be RGB888 of that size (any
// other picture is left alone). Allocates nothing.
IMAGEANALYSISLORVAN_EXPORT void colorMapGrayInto(const uchar *gray, int width, int height, int colorIndex,
                                                 const IsothermParams &params, QImage *out);

// As colorMapGrayInto, into a new RGB888 picture; null for an empty frame.
IMAGEANALYSISLORVAN_EXPORT QImage colorMapGrayImage(const uchar *gray, int width, int height, int colorIndex,
                                                    const IsothermParams &params);
