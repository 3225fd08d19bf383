#pragma once

#include "sharedui_global.h"

#include <QJsonObject>
#include <QObject>
#include <QRectF>

// A rectangle as {"x", "y", "w", "h"}: top-left corner and size.
class SHAREDUI_EXPORT QRectPosFJson
{
    Q_GADGET

public:
    QRectPosFJson() = default;
    QRectPosFJson(const QRectF &rect);

    QRectF rect() const;
    void setRect(const QRectF &rect);

    // "x" and "y" move the left and top edges (right and bottom stay), then
    // "w" and "h" set the size; each only when it is a number. With all four
    // keys the result is exactly (x, y, w, h).
    void read(const QJsonObject &json);
    void write(QJsonObject &json) const;

private:
    QRectF m_rect;
};
