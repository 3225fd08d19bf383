#include "graphicsbgwidget.h"

#include "pictureops.h"
#include <QPainter>

GraphicsBgWidget::GraphicsBgWidget(QGraphicsItem *parent)
    : QGraphicsObject(parent)
{
}

void GraphicsBgWidget::setImage(const QImage &image)
{
    m_image = image;
    update();
}

void GraphicsBgWidget::setRect(const QRectF &rect)
{
    prepareGeometryChange();
    m_rect = rect;
    update();
}

void GraphicsBgWidget::setScale(qreal sx, qreal sy)
{
    m_scaleX = sx;
    m_scaleY = sy;
    if (!m_image.isNull()) {
        const int w = int(m_image.width() * sx);
        const int h = int(m_image.height() * sy);
        m_drawn = (w > 0 && h > 0) ? PictureOps::smoothScaled(m_image, w, h, Qt::KeepAspectRatio) : QImage();
    }
    update();
}

QRectF GraphicsBgWidget::boundingRect() const
{
    return m_rect;
}

QPainterPath GraphicsBgWidget::shape() const
{
    QPainterPath path;
    path.addRect(m_rect);
    return path;
}

void GraphicsBgWidget::paint(QPainter *painter, const QStyleOptionGraphicsItem *, QWidget *)
{
    if (m_drawn.isNull())
        return;
    painter->drawImage(m_rect, m_drawn);
}
