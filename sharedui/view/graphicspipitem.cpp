#include "graphicspipitem.h"

#include <QPainter>

GraphicsPipItem::GraphicsPipItem(qreal x, qreal y, qreal width, qreal height, int sceneWidth,
                                 int sceneHeight, int margin, QGraphicsItem *parent)
    : GraphicsShapeItem(x, y, width, height, sceneWidth, sceneHeight, margin, parent)
{
    setHandlesHidden(true);
}

void GraphicsPipItem::drawShape(QPainter *painter, const QRectF &rect, bool selected)
{
    if (!selected)
        return;
    QPen pen(QBrush(Qt::green, Qt::SolidPattern), 4, Qt::DashLine);
    painter->save();
    painter->setPen(pen);
    painter->setBrush(Qt::NoBrush);
    painter->drawRect(rect);
    painter->restore();
}
