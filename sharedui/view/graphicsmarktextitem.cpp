#include "graphicsmarktextitem.h"

#include <QPainter>

GraphicsMarkTextItem::GraphicsMarkTextItem(const QString &text, QGraphicsItem *parent)
    : GraphicsTextItem(text, parent)
{
}

void GraphicsMarkTextItem::drawItemText(QPainter *painter, const QRectF &rect, const QString &text)
{
    painter->setPen(QColor(Qt::white));
    painter->drawText(rect, Qt::AlignCenter, text);
}

void GraphicsMarkTextItem::drawItemBackground(QPainter *painter, const QRectF &rect)
{
    painter->setPen(Qt::NoPen);
    painter->setBrush(QColor(0, 0, 0, 30));
    painter->drawRoundedRect(rect, 4, 4);
}
