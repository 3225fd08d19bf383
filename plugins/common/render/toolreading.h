#pragma once

#include "temptoolrecords.h"

#include <QPolygonF>
#include <QVector>

// The last result of one measurement tool as an analysis window keeps it
// (keyed by the tool's name). Temperatures in Celsius as received; the
// polygon in scene units as the view reported it.
struct ToolReading
{
    float maxTemp = 0.0f;
    float minTemp = 0.0f;
    float avgTemp = 0.0f;
    QPolygonF polygon;
    QVector<STempDataStruct> tempDatas;
};
