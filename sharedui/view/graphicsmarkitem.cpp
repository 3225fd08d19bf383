#include "graphicsmarkitem.h"

#include <QPainter>
#include <QPainterPath>

GraphicsMarkItem::GraphicsMarkItem(const QRectF &rect, int kind, QGraphicsItem *parent)
    : QGraphicsObject(parent)
    , m_rect(rect)
    , m_kind(kind)
{
}

GraphicsMarkItem::GraphicsMarkItem(QGraphicsItem *parent)
    : QGraphicsObject(parent)
{
}

void GraphicsMarkItem::setKind(int kind)
{
    m_kind = kind;
    update();
}

void GraphicsMarkItem::moveCenterTo(qreal x, qreal y)
{
    QRectF r = m_rect;
    r.moveCenter(QPointF(x, y));
    setRect(r);
}

void GraphicsMarkItem::setRect(const QRectF &rect)
{
    if (rect == m_rect)
        return;
    prepareGeometryChange();
    m_rect = rect;
    update();
}

QRectF GraphicsMarkItem::boundingRect() const
{
    return m_rect;
}

QPainterPath GraphicsMarkItem::shape() const
{
    QPainterPath path;
    path.addRect(m_rect);
    return path;
}

void GraphicsMarkItem::paint(QPainter *painter, const QStyleOptionGraphicsItem *, QWidget *)
{
    const QRectF r = m_rect;
    const QRectF inner = r.adjusted(6, 6, -6, -6);
    const QPointF c = inner.center();
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing, true);
    QPen pen(QColor(Qt::black), 1);
    painter->setPen(pen);

    switch (m_kind) {
    case GlobalMax:
    case GlobalMin: {
        const QColor color = m_kind == GlobalMax ? QColor(Qt::red) : QColor(Qt::blue);
        QPen corner = pen;
        corner.setWidthF(3.0);
        corner.setJoinStyle(Qt::RoundJoin);
        corner.setCapStyle(Qt::RoundCap);
        corner.setColor(color);
        painter->setPen(corner);
        const int aw = int(r.width() * 0.25);
        const int ah = int(r.height() * 0.25);
        const QRectF k = r.adjusted(2, 2, -2, -2);
        // Each corner: one stroke along x, one along y, both pointing inwards.
        const struct { QPointF p; int sx; int sy; } corners[] = {
            {k.topLeft(), 1, 1}, {k.topRight(), -1, 1}, {k.bottomLeft(), 1, -1}, {k.bottomRight(), -1, -1}};
        for (const auto &cn : corners) {
            painter->drawLine(cn.p, cn.p + QPointF(cn.sx * aw, 0));
            painter->drawLine(cn.p, cn.p + QPointF(0, cn.sy * ah));
        }
        QPainterPath horizontal;
        horizontal.addRoundedRect(QRectF(inner.left(), c.y() - 2, inner.width(), 4), 2, 2);
        QPainterPath vertical;
        vertical.addRoundedRect(QRectF(c.x() - 2, inner.top(), 4, inner.height()), 2, 2);
        painter->setPen(pen);
        painter->setBrush(color);
        painter->drawPath(horizontal.united(vertical));
        break;
    }
    case ToolMax:
    case ToolMin: {
        const QColor color = m_kind == ToolMax ? QColor(Qt::red) : QColor(14, 156, 255);
        const int w = int(r.width());
        painter->translate(c);
        painter->setBrush(color);
        const QRectF bar(-w / 2.0, -2, w, 4);
        const QRectF upright(-2, -w / 2.0, 4, w);
        painter->drawRect(bar);
        painter->drawRect(upright);
        painter->drawRect(QRectF(-6, -6, 12, 12));
        painter->setPen(Qt::NoPen);
        painter->drawRect(bar.adjusted(0.5, 0.5, -0.5, -0.5));
        painter->drawRect(upright.adjusted(0.5, 0.5, -0.5, -0.5));
        break;
    }
    case Center: {
        const QRectF reach = r.adjusted(2.5, 2.5, -2.5, -2.5);
        QPainterPath plus;
        plus.addRect(QRectF(reach.left(), c.y() - 2.5, reach.width(), 5));
        QPainterPath vertical;
        vertical.addRect(QRectF(c.x() - 2.5, reach.top(), 5, reach.height()));
        QPen outline(QColor(Qt::black), 1.5);
        painter->setPen(outline);
        painter->setBrush(Qt::white);
        painter->drawPath(plus.united(vertical));
        break;
    }
    default:
        break;
    }
    painter->restore();
}
