#pragma once

#include "graphicsshapeitem.h"

// Point tool: a ring with four ticks around its centre. It can only be moved,
// never resized.
class SHAREDUI_EXPORT GraphicsPointItem : public GraphicsShapeItem
{
    Q_OBJECT
public:
    GraphicsPointItem(qreal x, qreal y, qreal width, qreal height, int sceneWidth, int sceneHeight, int margin,
                      QGraphicsItem *parent = nullptr);

    enum { Type = UserType + 1 };
    int type() const override { return Type; }

protected:
    void drawShape(QPainter *painter, const QRectF &rect, bool selected) override;
};
