#include "qpointfjson.h"

QPointFJson::QPointFJson(const QPointF &point)
    : m_point(point)
{
}

QPointF QPointFJson::point() const
{
    return m_point;
}

void QPointFJson::setPoint(const QPointF &point)
{
    m_point = point;
}

void QPointFJson::read(const QJsonObject &json)
{
    const QJsonValue x = json.value(QLatin1String("x"));
    if (x.isDouble())
        m_point.setX(x.toDouble());
    const QJsonValue y = json.value(QLatin1String("y"));
    if (y.isDouble())
        m_point.setY(y.toDouble());
}

void QPointFJson::write(QJsonObject &json) const
{
    json.insert(QLatin1String("x"), m_point.x());
    json.insert(QLatin1String("y"), m_point.y());
}
