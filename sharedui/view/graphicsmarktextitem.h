#pragma once

#include "graphicstextitem.h"

// Value text beside a global maximum, minimum or centre mark: white text on
// a faint dark box.
class SHAREDUI_EXPORT GraphicsMarkTextItem : public GraphicsTextItem
{
    Q_OBJECT
public:
    explicit GraphicsMarkTextItem(const QString &text, QGraphicsItem *parent = nullptr);

protected:
    void drawItemText(QPainter *painter, const QRectF &rect, const QString &text) override;
    void drawItemBackground(QPainter *painter, const QRectF &rect) override;
};
