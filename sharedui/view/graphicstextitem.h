#pragma once

#include "sharedui_global.h"

#include <QGraphicsObject>

// Text in a box. The box is drawn in scene units; the text is drawn in
// device units, so it stays upright on screen whatever the view's rotation
// or mirroring, and its size follows the view's zoom (14 px at zoom 1,
// times the text scale).
// The plain class is the view's hover readout: black text on translucent
// white.
class SHAREDUI_EXPORT GraphicsTextItem : public QGraphicsObject
{
    Q_OBJECT
public:
    GraphicsTextItem(const QString &text, QGraphicsItem *parent = nullptr);
    explicit GraphicsTextItem(QGraphicsItem *parent = nullptr);

    void setText(const QString &text);
    QString text() const { return m_text; }
    void setRect(const QRectF &rect);
    QRectF rect() const { return m_rect; }
    // The scene units one unit of the text's own size takes
    // (ViewFrame::textScale()); the box is the placer's to size with it.
    void setTextScale(double scale);
    double textScale() const { return m_textScale; }

    QRectF boundingRect() const override;
    QPainterPath shape() const override;
    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget) override;

protected:
    // rect is in device units, the painter's transform reset.
    virtual void drawItemText(QPainter *painter, const QRectF &rect, const QString &text);
    // rect is in scene units.
    virtual void drawItemBackground(QPainter *painter, const QRectF &rect);

private:
    QRectF m_rect;
    QString m_text;
    double m_textScale = 1.0;
};
