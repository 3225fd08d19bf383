#include "graphicstoolnameitem.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPen>

GraphicsToolNameItem::GraphicsToolNameItem(QGraphicsItem *parent)
    : GraphicsTextItem(parent)
{
}

void GraphicsToolNameItem::setAlignment(int alignment)
{
    m_alignment = alignment;
    update();
}

void GraphicsToolNameItem::setLeader(const QLineF &leader)
{
    if (leader == m_leader)
        return;
    prepareGeometryChange();
    m_leader = leader;
    update();
}

QRectF GraphicsToolNameItem::boundingRect() const
{
    const QRectF box = GraphicsTextItem::boundingRect();
    if (m_leader.isNull())
        return box;
    return box.united(QRectF(m_leader.p1(), m_leader.p2()).normalized().adjusted(-3, -3, 3, 3));
}

bool GraphicsToolNameItem::isCentred() const
{
    return m_alignment == Qt::AlignHCenter || m_alignment == Qt::AlignCenter;
}

void GraphicsToolNameItem::drawItemText(QPainter *painter, const QRectF &rect, const QString &text)
{
    const QFontMetricsF metrics(painter->font());
    const int x = isCentred() ? int(rect.x() + (rect.width() - metrics.horizontalAdvance(text)) / 2)
                              : int(rect.x());
    const int baseline = int(rect.y() + metrics.ascent());
    // The dark outline is the text drawn one pixel off in the eight
    // directions, the white text over it. Text drawn as glyphs gives the
    // same pixels every time; a text outline taken from the font engine
    // moves by fractions of a pixel once other text has been drawn, so the
    // picture a save writes would change from one save to the next.
    painter->setRenderHint(QPainter::Antialiasing, true);
    painter->setPen(QColor(32, 33, 36));
    for (int dx = -1; dx <= 1; ++dx) {
        for (int dy = -1; dy <= 1; ++dy) {
            if (dx != 0 || dy != 0)
                painter->drawText(QPointF(x + dx, baseline + dy), text);
        }
    }
    painter->setPen(Qt::white);
    painter->drawText(QPointF(x, baseline), text);
}

void GraphicsToolNameItem::drawItemBackground(QPainter *painter, const QRectF &)
{
    if (m_leader.isNull())
        return;
    // white on a dark outline, as the text
    painter->setRenderHint(QPainter::Antialiasing, true);
    QPen pen(QColor(32, 33, 36), 3);
    pen.setCosmetic(true);
    painter->setPen(pen);
    painter->drawLine(m_leader);
    pen.setColor(Qt::white);
    pen.setWidth(1);
    painter->setPen(pen);
    painter->drawLine(m_leader);
}
