#pragma once

#include "sharedui_global.h"

#include <QJsonObject>
#include <QObject>
#include <QPointF>

// A point as the JSON object {"x", "y"}.
class SHAREDUI_EXPORT QPointFJson
{
    Q_GADGET

public:
    QPointFJson() = default;
    QPointFJson(const QPointF &point);

    QPointF point() const;
    void setPoint(const QPointF &point);

    // Takes "x" and "y" when they are numbers; anything else keeps the old value.
    void read(const QJsonObject &json);
    void write(QJsonObject &json) const;

private:
    QPointF m_point;
};
