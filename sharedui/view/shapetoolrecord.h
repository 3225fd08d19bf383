#pragma once

#include "temptoolrecords.h"

#include <QPointF>
#include <QPolygonF>
#include <QString>
#include <QVector>

class QGraphicsObject;
class GraphicsMarkItem;
class GraphicsTempLabelItem;
class GraphicsToolNameItem;

// A line, circle, rectangle or fixed region of the thermal view. Items
// belong to the view's scene.
struct ShapeToolRecord
{
    int number = 0;
    QString name;
    QGraphicsObject *item = nullptr; // GraphicsLineItem, GraphicsCircleItem or GraphicsRectItem
    GraphicsToolNameItem *nameItem = nullptr;
    GraphicsMarkItem *maxMark = nullptr;
    GraphicsMarkItem *minMark = nullptr;
    GraphicsTempLabelItem *minLabel = nullptr;
    GraphicsTempLabelItem *maxLabel = nullptr;
    QPointF p1; // a line's first end, or the box's top-left corner (scene units)
    QPointF p2; // a line's second end, or the box's bottom-right corner
    QPolygonF polygon; // [p1, p2]
    // A stored tool the view had to pull inside the picture: the place it
    // was stored at ([p1, p2] as saved), kept for saving while the tool
    // still stands where it was put (polygon == placedPolygon). Empty when
    // nothing was pulled in.
    QPolygonF storedPolygon;
    QPolygonF placedPolygon;
    // Last reading (Celsius); all 0 while hasReading is false.
    float maxTemp = 0.0f;
    float minTemp = 0.0f;
    float avgTemp = 0.0f;
    bool hasReading = false; // false until a result, and after one that covered no pixel
    QVector<STempDataStruct> tempDatas;
};
