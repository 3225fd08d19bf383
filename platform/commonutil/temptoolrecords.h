#pragma once

#include <QMetaType>
#include <QTypeInfo>
#include <QPoint>
#include <QPolygonF>
#include <QRectF>
#include <QString>
#include <QVector>

// One pixel of a measurement tool: frame column, row and its temperature (Celsius).
struct STempDataStruct
{
    int x = 0;
    int y = 0;
    float temp = 0.0f;
};
// All-zero bytes are a default value and copies are plain memory copies, so
// pixel lists of hundreds of thousands of entries are sized and copied in bulk.
Q_DECLARE_TYPEINFO(STempDataStruct, Q_PRIMITIVE_TYPE);

// One measurement tool as the thermal view hands it out.
// toolType: 0 point, 1 line, 2 circle, 3 rectangle, 4 region.
struct SendTempToolInfo
{
    int toolType = 0;
    int toolIndex = 0;
    QPolygonF polygon;
    QRectF labelRect;
    QString toolName;
    float maxTemp = 0.0f;
    float minTemp = 0.0f;
    float avgTemp = 0.0f;
};

// Statistics of one tool. Callers preset positions to (-1, -1), maxTemp to
// -100, minTemp to 1000 and avgTemp to 0 before computing; a tool that covers
// no pixel keeps those values and an empty tempDatas ("no reading").
struct SendTempToolResult
{
    int toolType = 0;
    int toolIndex = 0;
    QPoint maxPos = QPoint(-1, -1);
    QPoint minPos = QPoint(-1, -1);
    float maxTemp = -100.0f;
    float minTemp = 1000.0f;
    float avgTemp = 0.0f;
    QVector<STempDataStruct> tempDatas;

    bool hasReading() const { return !tempDatas.isEmpty(); }
};

Q_DECLARE_METATYPE(STempDataStruct)
Q_DECLARE_METATYPE(SendTempToolInfo)
Q_DECLARE_METATYPE(SendTempToolResult)
Q_DECLARE_METATYPE(QVector<STempDataStruct>)
Q_DECLARE_METATYPE(QVector<SendTempToolInfo>)
Q_DECLARE_METATYPE(QVector<SendTempToolResult>)
