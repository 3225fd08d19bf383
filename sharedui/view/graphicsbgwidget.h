#pragma once

#include "sharedui_global.h"

#include <QGraphicsObject>
#include <QImage>

// A picture item (the live page's alarm marks). The drawn copy is rebuilt
// only by setScale, so callers set the picture first, then the scale.
class SHAREDUI_EXPORT GraphicsBgWidget : public QGraphicsObject
{
    Q_OBJECT
public:
    explicit GraphicsBgWidget(QGraphicsItem *parent = nullptr);

    void setImage(const QImage &image);
    QImage image() const { return m_image; }
    void setRect(const QRectF &rect);
    QRectF rect() const { return m_rect; }
    // Rebuilds the drawn copy as the picture scaled by (sx, sy), keeping its
    // aspect ratio.
    void setScale(qreal sx, qreal sy);
    QImage drawnImage() const { return m_drawn; }

    QRectF boundingRect() const override;
    QPainterPath shape() const override;
    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget) override;

private:
    QImage m_image;
    QImage m_drawn;
    QRectF m_rect;
    double m_scaleX = 1.0;
    double m_scaleY = 1.0;
};
