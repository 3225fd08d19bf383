#pragma once

#include "graphicstextitem.h"

// A tool's name, as white text with a dark outline and no box. Alignment
// 4 or 132 (horizontal centre, centre) centres the text; anything else keeps
// it at the left.
class SHAREDUI_EXPORT GraphicsToolNameItem : public GraphicsTextItem
{
    Q_OBJECT
public:
    explicit GraphicsToolNameItem(QGraphicsItem *parent = nullptr);

    void setAlignment(int alignment);
    int alignment() const { return m_alignment; }
    bool isCentred() const;

protected:
    void drawItemText(QPainter *painter, const QRectF &rect, const QString &text) override;
    void drawItemBackground(QPainter *painter, const QRectF &rect) override;

private:
    int m_alignment = 1;
};
