#pragma once

#include <QPointF>

// Frame size and the extreme and centre temperatures of a frame (Celsius),
// with their positions in infrared pixels.
struct MaxMinCenterInfo
{
    qint32 irWidth = 0;
    qint32 irHeight = 0;
    float minTemp = 0.0f;
    float maxTemp = 0.0f;
    float centreTemp = 0.0f;
    QPointF minPos;
    QPointF maxPos;
    QPointF centrePos;
};
