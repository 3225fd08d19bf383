#include "kivtemptooljson.h"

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
    const QJsonValue minTemp = json.value(QLatin1String("minTemp"));
    if (minTemp.isDouble())
        m_minTemp = float(minTemp.toDouble());
    const QJsonValue maxTemp = json.value(QLatin1String("maxTemp"));
    if (maxTemp.isDouble())
        m_maxTemp = float(maxTemp.toDouble());
    const QJsonValue avgTemp = json.value(QLatin1String("avgTemp"));
    if (avgTemp.isDouble())
        m_avgTemp = float(avgTemp.toDouble());
}

void KivTempToolJson::write(QJsonObject &json) const
{
    QJsonObject rect;
    m_rectF.write(rect);
    json.insert(QLatin1String("rect"), rect);
    json.insert(QLatin1String("toolType"), m_toolType);
    json.insert(QLatin1String("toolIndex"), m_toolIndex);
    json.insert(QLatin1String("minTemp"), double(m_minTemp));
    json.insert(QLatin1String("maxTemp"), double(m_maxTemp));
    json.insert(QLatin1String("avgTemp"), double(m_avgTemp));
}
