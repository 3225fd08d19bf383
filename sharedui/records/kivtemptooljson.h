#pragma once

#include "qpolygonfjson.h"
#include "sharedui_global.h"

#include <QJsonObject>
#include <QObject>

// One measurement tool with its last results (Celsius). The polygon holds the
// tool's defining points as the thermal view hands them out for saving.
// toolType: 0 point, 1 line, 2 circle, 3 rectangle; toolIndex: the tool's
// number within its type.
class SHAREDUI_EXPORT KivTempToolJson
{
    Q_GADGET

public:
    QPolygonFJson rectF() const;
    void setRectF(const QPolygonFJson &rectF);
    int toolType() const;
    void setToolType(int toolType);
    int toolIndex() const;
    void setToolIndex(int toolIndex);
    float minTemp() const;
    void setMinTemp(float minTemp);
    float maxTemp() const;
    void setMaxTemp(float maxTemp);
    float avgTemp() const;
    void setAvgTemp(float avgTemp);

    // Keys: "rect" (object holding "polygon"), "toolType", "toolIndex",
    // "minTemp", "maxTemp", "avgTemp". A figure that is no number (NaN: the
    // tool had no reading) is written as null and null reads back as NaN.
    // Any other key that is missing or of the wrong JSON type keeps the
    // field's value.
    void read(const QJsonObject &json);
    void write(QJsonObject &json) const;

    // The figures as the stored element holds them: read() keeps a field's
    // value for a figure the element lacks (0 in a new tool), which is a
    // reading the camera never made. Every figure the element does not
    // hold as a number (no key, null, another type, or no object at all) becomes
    // NaN, no reading; the others stay.
    void keepHeldFigures(const QJsonValue &element);

private:
    QPolygonFJson m_rectF;
    qint32 m_toolType = 0;
    qint32 m_toolIndex = 0;
    float m_minTemp = 0.0f;
    float m_maxTemp = 0.0f;
    float m_avgTemp = 0.0f;
};
