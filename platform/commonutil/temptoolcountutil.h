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
// - 2 circle: of the pixels of that box (edges included, as a rectangle's),
//   those with (x - cx)^2 / a^2 + (y - cy)^2 / b^2 <= 1, exactly, (cx, cy)
//   the box centre, a^2 and b^2 a quarter of its width^2 and height^2; a
//   box of zero width or height (an ellipse without area) covers none.
//
// These are the only rules of which pixels a tool covers, and this is the
// only code that measures a tool: the windows (and so their cards and
// reports) call temperatureCalculate and the multi-image page, which keeps
// no pixel list, temperatureFigures, the same walk: a tool reads alike
// everywhere.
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
    // Whether the circle of the box spanned by polygon covers pixel (x, y),
    // frame or not.
    static bool circleCovers(const QPolygonF &polygon, qint64 x, qint64 y);

    // The scale from infrared pixels to scene units of a view whose scene is
    // scene units wide (or high) over frame pixels, as views keep it (a
    // float); 1 without a frame.
    static float sceneRatio(double scene, int frame);
    // The infrared column (row) of a scene coordinate under that ratio:
    // v / ratio rounded, halves upward (below 0 too). Every reader of a
    // stored tool maps its coordinates with this, so that a tool covers the
    // same pixels in its window and on every page.
    static double sceneToPixel(double v, float ratio);

    static void temperatureCalculate(const float *frame, int w, int h, int toolType, int toolIndex,
                                     const QPolygonF &polygon, SendTempToolResult &result);
    // temperatureCalculate's figures alone, for a caller that reads no
    // pixel list: the same pixels by the same walk, the same extremes,
    // positions and mean, but no pixel is stored (tempDatas is left empty,
    // so hasReading() does not apply). Returns the number of pixels the
    // tool covers; 0 is "no reading", the caller's presets staying.
    static int temperatureFigures(const float *frame, int w, int h, int toolType, int toolIndex,
                                  const QPolygonF &polygon, SendTempToolResult &result);
    // Appends one result per tool, in the tools' order, each preset as
    // SendTempToolResult's defaults before it is computed.
    static void allTemperatureCalculate(const float *frame, int w, int h,
                                        const QVector<SendTempToolInfo> &tools,
                                        QVector<SendTempToolResult> &results);
};
