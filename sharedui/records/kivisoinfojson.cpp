#include "kivisoinfojson.h"

int KivIsoInfoJson::scaleIndex() const { return m_scaleIndex; }
void KivIsoInfoJson::setScaleIndex(int scaleIndex) { m_scaleIndex = scaleIndex; }
int KivIsoInfoJson::colorIndex() const { return m_colorIndex; }
void KivIsoInfoJson::setColorIndex(int colorIndex) { m_colorIndex = colorIndex; }
float KivIsoInfoJson::imgMaxTemp() const { return m_imgMaxTemp; }
void KivIsoInfoJson::setImgMaxTemp(float imgMaxTemp) { m_imgMaxTemp = imgMaxTemp; }
float KivIsoInfoJson::imgMinTemp() const { return m_imgMinTemp; }
void KivIsoInfoJson::setImgMinTemp(float imgMinTemp) { m_imgMinTemp = imgMinTemp; }
float KivIsoInfoJson::seekMax() const { return m_seekMax; }
void KivIsoInfoJson::setSeekMax(float seekMax) { m_seekMax = seekMax; }
float KivIsoInfoJson::seekMin() const { return m_seekMin; }
void KivIsoInfoJson::setSeekMin(float seekMin) { m_seekMin = seekMin; }

void KivIsoInfoJson::read(const QJsonObject &json)
{
    const QJsonValue scaleIndex = json.value(QLatin1String("scaleIndex"));
    if (scaleIndex.isDouble())
        m_scaleIndex = scaleIndex.toInt();
    const QJsonValue colorIndex = json.value(QLatin1String("colorIndex"));
    if (colorIndex.isDouble())
        m_colorIndex = colorIndex.toInt();
    const QJsonValue imgMaxTemp = json.value(QLatin1String("imgMaxTemp"));
    if (imgMaxTemp.isDouble())
        m_imgMaxTemp = float(imgMaxTemp.toDouble());
    const QJsonValue imgMinTemp = json.value(QLatin1String("imgMinTemp"));
    if (imgMinTemp.isDouble())
        m_imgMinTemp = float(imgMinTemp.toDouble());
    const QJsonValue seekMax = json.value(QLatin1String("seekMax"));
    if (seekMax.isDouble())
        m_seekMax = float(seekMax.toDouble());
    const QJsonValue seekMin = json.value(QLatin1String("seekMin"));
    if (seekMin.isDouble())
        m_seekMin = float(seekMin.toDouble());
}

void KivIsoInfoJson::write(QJsonObject &json) const
{
    json.insert(QLatin1String("scaleIndex"), m_scaleIndex);
    json.insert(QLatin1String("colorIndex"), m_colorIndex);
    json.insert(QLatin1String("imgMaxTemp"), double(m_imgMaxTemp));
    json.insert(QLatin1String("imgMinTemp"), double(m_imgMinTemp));
    json.insert(QLatin1String("seekMax"), double(m_seekMax));
    json.insert(QLatin1String("seekMin"), double(m_seekMin));
}
