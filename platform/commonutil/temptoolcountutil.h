#pragma once

#include "commonutil_global.h"
#include "temptoolrecords.h"

// Per-tool temperature statistics over a row-major Celsius frame of w x h
// floats. Reentrant: the workers call it on their own threads; it only reads
// the frame.
//
// Pixels of a tool (polygon in infrared pixels; pixels outside the frame are
// skipped, so are NaN and infinite values):
// - 0 point: the pixel at the first polygon point (rounded);
// - 1 line: per segment one pixel per step along its longer axis, from start
//   to end, the other coordinate rounded; a joint of two segments counts once;
//   a polygon of one point is that pixel;
// - 3 rectangle and 4 region: the pixels of the polygon's bounding box, its
//   edges included;
// - 2 circle: of the pixels strictly inside that box, those with (x - cx)^2 / a^2 + (y - cy)^2 / b^2 <= 1,
//   (cx, cy) the box centre, a^2 and b^2 a quarter of its width^2 and height^2.
// Any other type, an empty polygon, a polygon with a non-finite or absurdly
// large coordinate, a null frame or w, h <= 0 cover no pixel.
//
// The result gets the tool's type and index and its pixel list (tempDatas,
// in visiting order). With at least one pixel it also gets maxTemp, minTemp
// (the first pixel wins a tie), their positions and avgTemp = sum / count;
// without any, the caller's preset values stay and tempDatas is empty, which
// is "no reading" (SendTempToolResult::hasReading).
class COMMONUTIL_EXPORT TempToolCountUtil
{
public:
    static void temperatureCalculate(const float *frame, int w, int h, int toolType, int toolIndex,
                                     const QPolygonF &polygon, SendTempToolResult &result);
    // Appends one result per tool, in the tools' order, each preset as
    // SendTempToolResult's defaults before it is computed.
    static void allTemperatureCalculate(const float *frame, int w, int h,
                                        const QVector<SendTempToolInfo> &tools,
                                        QVector<SendTempToolResult> &results);
};
