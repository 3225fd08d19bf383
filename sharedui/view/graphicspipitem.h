#pragma once

#include "graphicsshapeitem.h"

// Picture-in-picture frame: a dashed green outline shown only while
// selected, without corner handles.
class SHAREDUI_EXPORT GraphicsPipItem : public GraphicsShapeItem
{
    Q_OBJECT
public:
    GraphicsPipItem(qreal x, qreal y, qreal width, qreal height, int sceneWidth, int sceneHeight, int margin,
                    QGraphicsItem *parent = nullptr);

    enum { Type = UserType + 6 };
    int type() const override { return Type; }

protected:
    void drawShape(QPainter *painter, const QRectF &rect, bool selected) override;
};
