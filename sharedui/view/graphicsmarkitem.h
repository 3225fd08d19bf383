#pragma once

#include "sharedui_global.h"

#include <QGraphicsObject>

// Mark of a temperature extreme drawn over the picture. Kinds: 0 global
// maximum, 1 global minimum, 2 centre, 3 tool maximum, 4 tool minimum; any
// other kind draws nothing.
class SHAREDUI_EXPORT GraphicsMarkItem : public QGraphicsObject
{
    Q_OBJECT
public:
    enum Kind { GlobalMax = 0, GlobalMin = 1, Center = 2, ToolMax = 3, ToolMin = 4 };

    GraphicsMarkItem(const QRectF &rect, int kind, QGraphicsItem *parent = nullptr);
    explicit GraphicsMarkItem(QGraphicsItem *parent = nullptr);

    void setKind(int kind);
    int kind() const { return m_kind; }
    // Moves the rectangle so that its centre is (x, y).
    void moveCenterTo(qreal x, qreal y);
    void setRect(const QRectF &rect);
    QRectF rect() const { return m_rect; }

    QRectF boundingRect() const override;
    QPainterPath shape() const override;
    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget) override;

private:
    QRectF m_rect;
    int m_kind = 0;
};
