#include "kivtemptooljson.h"

#include <cmath>
#include <limits>

namespace {

// A figure as the record holds it: a number, or NaN for null, the figure of
// a tool without a reading. Any other value keeps the field as it is.
void readFigure(const QJsonValue &value, float *figure)
{
    if (value.isDouble())
        *figure = float(value.toDouble());
    else if (value.isNull())
        *figure = std::numeric_limits<float>::quiet_NaN();
}

// JSON has no number for "no reading": such a figure is written as null.
QJsonValue figureValue(float figure)
{
    return std::isfinite(figure) ? QJsonValue(double(figure)) : QJsonValue(QJsonValue::Null);
}

} // namespace

QPolygonFJson KivTempToolJson::rectF() const { return m_rectF; }
void KivTempToolJson::setRectF(const QPolygonFJson &rectF) { m_rectF = rectF; }
int KivTempToolJson::toolType() const { return m_toolType; }
void KivTempToolJson::setToolType(int toolType) { m_toolType = toolType; }
int KivTempToolJson::toolIndex() const { return m_toolIndex; }
void KivTempToolJson::setToolIndex(int toolIndex) { m_toolIndex = toolIndex; }
float KivTempToolJson::minTemp() const { return m_minTemp; }
void KivTempToolJson::setMinTemp(float minTemp) { m_minTemp = minTemp; }
float KivTempToolJson::maxTemp() const { return m_maxTemp; }
void KivTempToolJson::setMaxTemp(float maxTemp) { m_maxTemp = maxTemp; }
float KivTempToolJson::avgTemp() const { return m_avgTemp; }
void KivTempToolJson::setAvgTemp(float avgTemp) { m_avgTemp = avgTemp; }

void KivTempToolJson::read(const QJsonObject &json)
{
    const QJsonValue rect = json.value(QLatin1String("rect"));
    if (rect.isObject())
        m_rectF.read(rect.toObject());
    const QJsonValue toolType = json.value(QLatin1String("toolType"));
    if (toolType.isDouble())
        m_toolType = toolType.toInt();
    const QJsonValue toolIndex = json.value(QLatin1String("toolIndex"));
    if (toolIndex.isDouble())
        m_toolIndex = toolIndex.toInt();
    readFigure(json.value(QLatin1String("minTemp")), &m_minTemp);
    readFigure(json.value(QLatin1String("maxTemp")), &m_maxTemp);
    readFigure(json.value(QLatin1String("avgTemp")), &m_avgTemp);
}

void KivTempToolJson::write(QJsonObject &json) const
{
    QJsonObject rect;
    m_rectF.write(rect);
    json.insert(QLatin1String("rect"), rect);
    json.insert(QLatin1String("toolType"), m_toolType);
    json.insert(QLatin1String("toolIndex"), m_toolIndex);
    json.insert(QLatin1String("minTemp"), figureValue(m_minTemp));
    json.insert(QLatin1String("maxTemp"), figureValue(m_maxTemp));
    json.insert(QLatin1String("avgTemp"), figureValue(m_avgTemp));
}

void KivTempToolJson::keepHeldFigures(const QJsonValue &element)
{
    const QJsonObject object = element.toObject();
    const auto held = [&object](const char *key) { return object.value(QLatin1String(key)).isDouble(); };
    const float none = std::numeric_limits<float>::quiet_NaN();
    if (!held("minTemp"))
        m_minTemp = none;
    if (!held("maxTemp"))
        m_maxTemp = none;
    if (!held("avgTemp"))
        m_avgTemp = none;
}
