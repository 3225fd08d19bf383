/*
 * Paints a text box in two steps: the background under the view's transform, then the text with
 * that transform reset, each through a virtual method. The setters store state and request a
 * repaint; paint works out the font size anew.
 */
#include "graphicstextitem.h"

#include <QPainter>
#include <QPainterPathStroker>

#include <algorithm>
#include <cmath>

GraphicsTextItem::GraphicsTextItem(const QString &text, QGraphicsItem *parent)
    : QGraphicsObject(parent)
    , m_text(text)
{
}

GraphicsTextItem::GraphicsTextItem(QGraphicsItem *parent)
    : QGraphicsObject(parent)
{
}

void GraphicsTextItem::setText(const QString &text)
{
    m_text = text;
    update();
}

void GraphicsTextItem::setRect(const QRectF &rect)
{
    if (rect == m_rect)
        return;
    prepareGeometryChange();
    m_rect = rect;
    update();
}

void GraphicsTextItem::setTextScale(double scale)
{
    if (scale == m_textScale)
        return;
    // The bounds depend on m_rect alone, so a new scale needs only a repaint.
    m_textScale = scale;
    update();
}

QPainterPath GraphicsTextItem::shape() const
{
    QPainterPath path;
    path.addRect(m_rect);
    QPainterPathStroker stroker;
    // Half the width falls outside the rectangle, which the margin of 2 in boundingRect covers.
    stroker.setWidth(4);
    QPainterPath hit = stroker.createStroke(path);
    hit.addPath(path);
    return hit;
}

QRectF GraphicsTextItem::boundingRect() const
{
    return m_rect.adjusted(-2, -2, 2, 2);
}

void GraphicsTextItem::paint(QPainter *painter, const QStyleOptionGraphicsItem *, QWidget *)
{
    painter->save();
    drawItemBackground(painter, m_rect);
    const QTransform t = painter->transform();
    const QRectF mapped = t.mapRect(m_rect);
    // After a quarter turn m11 and m22 are 0 and the zoom sits in m12 and m21; at zoom 2 this
    // gives 2, so 28 px at text scale 1.
    const qreal scale = std::max({std::abs(t.m11()), std::abs(t.m12()), std::abs(t.m21()), std::abs(t.m22())});
    painter->resetTransform();
    QFont font = painter->font();
    font.setPixelSize(std::max(1, int(14 * m_textScale * scale)));
    painter->setFont(font);
    drawItemText(painter, mapped, m_text);
    painter->restore();
}

void GraphicsTextItem::drawItemText(QPainter *painter, const QRectF &rect, const QString &text)
{
    painter->setPen(QColor(Qt::black));
    painter->drawText(rect, Qt::AlignCenter, text);
}

void GraphicsTextItem::drawItemBackground(QPainter *painter, const QRectF &rect)
{
    painter->setPen(Qt::NoPen);
    painter->setBrush(QColor(255, 255, 255, 100));
    // The corner radius follows the text scale, the box does not.
    painter->drawRoundedRect(rect, 4 * m_textScale, 4 * m_textScale);
}
