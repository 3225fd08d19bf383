#pragma once

#include "temptoolrecords.h"

#include <QPointF>
#include <QPolygonF>
#include <QString>
#include <QVector>

class GraphicsPointItem;
class GraphicsTempLabelItem;
class GraphicsToolNameItem;

// A point tool of the thermal view. Items belong to the view's scene.
struct PointToolRecord
{
    int number = 0;
    QString name;
    GraphicsPointItem *item = nullptr;
    GraphicsTempLabelItem *label = nullptr;
    GraphicsToolNameItem *nameItem = nullptr;
    QPointF p1; // the item's top-left corner (scene units)
    QPointF p2; // the item's bottom-right corner
    QPolygonF polygon; // [p1, p2]
    // A stored tool the view had to pull inside the picture: the place it
    // was stored at ([p1, p2] as saved), kept for saving while the tool
    // still stands where it was put (polygon == placedPolygon). Empty when
    // nothing was pulled in.
    QPolygonF storedPolygon;
    QPolygonF placedPolygon;
    float temp = 0.0f; // last reading (Celsius); 0 while hasReading is false
    bool hasReading = false; // false until a result, and after a result without a value
    QVector<STempDataStruct> tempDatas;
};
