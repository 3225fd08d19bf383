#pragma once

#include "sharedui_global.h"

#include <QJsonObject>
#include <QObject>

// Palette and colour-scale state of an image; temperatures in Celsius.
class SHAREDUI_EXPORT KivIsoInfoJson
{
    Q_GADGET

public:
    int scaleIndex() const;
    void setScaleIndex(int scaleIndex);
    int colorIndex() const;
    void setColorIndex(int colorIndex);
    float imgMaxTemp() const;
    void setImgMaxTemp(float imgMaxTemp);
    float imgMinTemp() const;
    void setImgMinTemp(float imgMinTemp);
    float seekMax() const;
    void setSeekMax(float seekMax);
    float seekMin() const;
    void setSeekMin(float seekMin);

    // Keys "scaleIndex", "colorIndex", "imgMaxTemp", "imgMinTemp", "seekMax",
    // "seekMin" (numbers). A key that is missing or not a number keeps the
    // field's value.
    void read(const QJsonObject &json);
    void write(QJsonObject &json) const;

private:
    qint32 m_scaleIndex = 0;
    qint32 m_colorIndex = 0;
    float m_imgMaxTemp = 0.0f;
    float m_imgMinTemp = 0.0f;
    float m_seekMax = 0.0f;
    float m_seekMin = 0.0f;
};
