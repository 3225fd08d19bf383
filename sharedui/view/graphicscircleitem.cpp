#include "graphicscircleitem.h"

#include <QPainter>

GraphicsCircleItem::GraphicsCircleItem(qreal x, qreal y, qreal width, qreal height, int sceneWidth,
                                       int sceneHeight, int margin, QGraphicsItem *parent)
    : GraphicsShapeItem(x, y, width, height, sceneWidth, sceneHeight, margin, parent)
{
}

GraphicsCircleItem::~GraphicsCircleItem() = default;

void GraphicsCircleItem::drawShape(QPainter *painter, const QRectF &rect, bool)
{
    painter->drawEllipse(rect);
}
