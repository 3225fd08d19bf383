#pragma once

#include "commonutil_global.h"
#include "temptoolrecords.h"

// Per-tool temperature statistics over a row-major Celsius frame.
class COMMONUTIL_EXPORT TempToolCountUtil
{
public:
    static void temperatureCalculate(const float *frame, int w, int h, int toolType, int toolIndex,
                                     const QPolygonF &polygon, SendTempToolResult &result);
    static void allTemperatureCalculate(const float *frame, int w, int h,
                                        const QVector<SendTempToolInfo> &tools,
                                        QVector<SendTempToolResult> &results);
};
