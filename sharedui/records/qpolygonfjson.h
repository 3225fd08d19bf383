#pragma once

#include "sharedui_global.h"

#include <QJsonObject>
#include <QObject>
#include <QPolygonF>

// A polygon as {"polygon": [{"x", "y"}, ...]} in point order.
class SHAREDUI_EXPORT QPolygonFJson
{
    Q_GADGET

public:
    QPolygonFJson() = default;
    QPolygonFJson(const QPolygonF &polygon);

    QPolygonF polygon() const;
    void setPolygon(const QPolygonF &polygon);

    // "polygon" must be an array, otherwise the polygon stays as it was. Each
    // element becomes a point that starts at (0, 0) and takes the element's
    // numeric "x" and "y"; an element that is not an object gives (0, 0).
    void read(const QJsonObject &json);
    void write(QJsonObject &json) const;

private:
    QPolygonF m_polygon;
};
