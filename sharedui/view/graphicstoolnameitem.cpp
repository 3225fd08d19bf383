#include "graphicstoolnameitem.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <QPainterPathStroker>

GraphicsToolNameItem::GraphicsToolNameItem(QGraphicsItem *parent)
    : GraphicsTextItem(parent)
{
}

void GraphicsToolNameItem::setAlignment(int alignment)
{
    m_alignment = alignment;
    update();
}

bool GraphicsToolNameItem::isCentred() const
{
    return m_alignment == Qt::AlignHCenter || m_alignment == Qt::AlignCenter;
}

void GraphicsToolNameItem::drawItemText(QPainter *painter, const QRectF &rect, const QString &text)
{
    const QFont font = painter->font();
    const QFontMetricsF metrics(font);
    const int x = isCentred() ? int(rect.x() + (rect.width() - metrics.horizontalAdvance(text)) / 2)
                              : int(rect.x());
    const int baseline = int(rect.y() + metrics.ascent());
    QPainterPath textPath;
    textPath.addText(x, baseline, font, text);
    QPainterPathStroker stroker;
    stroker.setWidth(2);
    painter->setRenderHint(QPainter::Antialiasing, true);
    painter->setPen(QPen(QColor(32, 33, 36), 1));
    painter->setBrush(Qt::NoBrush);
    painter->drawPath(stroker.createStroke(textPath));
    painter->setPen(Qt::NoPen);
    painter->setBrush(Qt::white);
    painter->drawPath(textPath);
}

void GraphicsToolNameItem::drawItemBackground(QPainter *, const QRectF &)
{
}
