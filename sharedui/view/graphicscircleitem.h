#pragma once

#include "graphicsshapeitem.h"

// Ellipse tool, drawn inside its rectangle.
class SHAREDUI_EXPORT GraphicsCircleItem : public GraphicsShapeItem
{
    Q_OBJECT
public:
    GraphicsCircleItem(qreal x, qreal y, qreal width, qreal height, int sceneWidth, int sceneHeight, int margin,
                       QGraphicsItem *parent = nullptr);
    ~GraphicsCircleItem() override;

    enum { Type = UserType + 4 };
    int type() const override { return Type; }

protected:
    void drawShape(QPainter *painter, const QRectF &rect, bool selected) override;
};
