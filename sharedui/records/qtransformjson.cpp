#include "qtransformjson.h"

#include <cmath>

namespace {

float component(const QJsonObject &json, const char *key, float identity)
{
    const QJsonValue value = json.value(QLatin1String(key));
    return value.isDouble() ? float(value.toDouble()) : identity;
}

} // namespace

QTransformJson::QTransformJson(const QTransform &transform)
    : m_transform(transform)
{
}

const QTransform &QTransformJson::transform() const
{
    return m_transform;
}

void QTransformJson::setTransform(const QTransform &transform)
{
    m_transform = transform;
}

bool QTransformJson::read(const QJsonObject &json)
{
    const float m[6] = {component(json, "m11", 1.0f), component(json, "m12", 0.0f),
                        component(json, "m21", 0.0f), component(json, "m22", 1.0f),
                        component(json, "dx", 0.0f),  component(json, "dy", 0.0f)};
    for (const float v : m) {
        if (!std::isfinite(v)) {
            m_transform = QTransform();
            return false;
        }
    }
    m_transform = QTransform(m[0], m[1], m[2], m[3], m[4], m[5]);
    return true;
}

void QTransformJson::write(QJsonObject &json) const
{
    json.insert(QLatin1String("m11"), m_transform.m11());
    json.insert(QLatin1String("m12"), m_transform.m12());
    json.insert(QLatin1String("m21"), m_transform.m21());
    json.insert(QLatin1String("m22"), m_transform.m22());
    json.insert(QLatin1String("dx"), m_transform.dx());
    json.insert(QLatin1String("dy"), m_transform.dy());
}
