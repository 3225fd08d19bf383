#pragma once

#include "graphicsshapeitem.h"

// Rectangle tool.
class SHAREDUI_EXPORT GraphicsRectItem : public GraphicsShapeItem
{
    Q_OBJECT
public:
    GraphicsRectItem(qreal x, qreal y, qreal width, qreal height, int sceneWidth, int sceneHeight, int margin,
                     QGraphicsItem *parent = nullptr);

    enum { Type = UserType + 3 };
    int type() const override { return Type; }

protected:
    void drawShape(QPainter *painter, const QRectF &rect, bool selected) override;
};
