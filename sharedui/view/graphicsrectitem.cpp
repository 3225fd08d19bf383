#include "graphicsrectitem.h"

#include <QPainter>

GraphicsRectItem::GraphicsRectItem(qreal x, qreal y, qreal width, qreal height, int sceneWidth,
                                   int sceneHeight, int margin, QGraphicsItem *parent)
    : GraphicsShapeItem(x, y, width, height, sceneWidth, sceneHeight, margin, parent)
{
}

void GraphicsRectItem::drawShape(QPainter *painter, const QRectF &rect, bool)
{
    painter->drawRect(rect);
}
