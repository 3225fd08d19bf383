#include "graphicspointitem.h"

#include <QPainter>

GraphicsPointItem::GraphicsPointItem(qreal x, qreal y, qreal width, qreal height, int sceneWidth,
                                     int sceneHeight, int margin, QGraphicsItem *parent)
    : GraphicsShapeItem(x, y, width, height, sceneWidth, sceneHeight, margin, parent)
{
    setMoveOnly(true);
}

void GraphicsPointItem::drawShape(QPainter *painter, const QRectF &rect, bool)
{
    // The figure ignores the pen handed in: both passes draw the same dark
    // outline under a white figure.
    const QRectF inner = rect.adjusted(2, 2, -2, -2);
    const QPointF c = inner.center();
    auto figure = [&](qreal width, const QColor &color) {
        QPen pen = painter->pen();
        pen.setWidthF(width);
        pen.setColor(color);
        pen.setCapStyle(Qt::RoundCap);
        painter->setPen(pen);
        painter->setBrush(Qt::NoBrush);
        painter->drawEllipse(c, 4.0, 4.0);
        painter->drawLine(QPointF(c.x() - 11, c.y()), QPointF(c.x() - 6, c.y()));
        painter->drawLine(QPointF(c.x() + 6, c.y()), QPointF(c.x() + 11, c.y()));
        painter->drawLine(QPointF(c.x(), c.y() - 11), QPointF(c.x(), c.y() - 6));
        painter->drawLine(QPointF(c.x(), c.y() + 6), QPointF(c.x(), c.y() + 11));
    };
    painter->save();
    figure(3, QColor(32, 33, 36));
    figure(2, QColor(Qt::white));
    painter->restore();
}
