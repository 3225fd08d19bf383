#include "qpolygonfjson.h"

#include "qpointfjson.h"

#include <QJsonArray>

QPolygonFJson::QPolygonFJson(const QPolygonF &polygon)
    : m_polygon(polygon)
{
}

QPolygonF QPolygonFJson::polygon() const
{
    return m_polygon;
}

void QPolygonFJson::setPolygon(const QPolygonF &polygon)
{
    m_polygon = polygon;
}

void QPolygonFJson::read(const QJsonObject &json)
{
    const QJsonValue value = json.value(QLatin1String("polygon"));
    if (!value.isArray())
        return;
    const QJsonArray points = value.toArray();
    m_polygon.clear();
    m_polygon.reserve(points.size());
    for (const QJsonValue &element : points) {
        QPointFJson point;
        point.read(element.toObject());
        m_polygon.append(point.point());
    }
}

void QPolygonFJson::write(QJsonObject &json) const
{
    QJsonArray points;
    for (const QPointF &p : m_polygon) {
        QJsonObject object;
        QPointFJson(p).write(object);
        points.append(object);
    }
    json.insert(QLatin1String("polygon"), points);
}
