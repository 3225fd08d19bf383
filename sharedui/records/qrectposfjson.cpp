#include "qrectposfjson.h"

QRectPosFJson::QRectPosFJson(const QRectF &rect)
    : m_rect(rect)
{
}

QRectF QRectPosFJson::rect() const
{
    return m_rect;
}

void QRectPosFJson::setRect(const QRectF &rect)
{
    m_rect = rect;
}

void QRectPosFJson::read(const QJsonObject &json)
{
    const QJsonValue x = json.value(QLatin1String("x"));
    if (x.isDouble())
        m_rect.setLeft(x.toDouble());
    const QJsonValue y = json.value(QLatin1String("y"));
    if (y.isDouble())
        m_rect.setTop(y.toDouble());
    const QJsonValue w = json.value(QLatin1String("w"));
    if (w.isDouble())
        m_rect.setWidth(w.toDouble());
    const QJsonValue h = json.value(QLatin1String("h"));
    if (h.isDouble())
        m_rect.setHeight(h.toDouble());
}

void QRectPosFJson::write(QJsonObject &json) const
{
    json.insert(QLatin1String("x"), m_rect.x());
    json.insert(QLatin1String("y"), m_rect.y());
    json.insert(QLatin1String("w"), m_rect.width());
    json.insert(QLatin1String("h"), m_rect.height());
}
