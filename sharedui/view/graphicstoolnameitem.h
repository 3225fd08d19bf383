#pragma once

#include "graphicstextitem.h"

#include <QLineF>

// A tool's name, as white text with a dark outline and no box. Alignment
// 4 or 132 (horizontal centre, centre) centres the text; anything else keeps
// it at the left. A name set further from its tool than it plainly belongs
// is joined to it by a leader, a line drawn as the name is (scene units).
class SHAREDUI_EXPORT GraphicsToolNameItem : public GraphicsTextItem
{
    Q_OBJECT
public:
    explicit GraphicsToolNameItem(QGraphicsItem *parent = nullptr);

    void setAlignment(int alignment);
    int alignment() const { return m_alignment; }
    bool isCentred() const;
    void setLeader(const QLineF &leader);
    QLineF leader() const { return m_leader; }

    QRectF boundingRect() const override;

protected:
    void drawItemText(QPainter *painter, const QRectF &rect, const QString &text) override;
    void drawItemBackground(QPainter *painter, const QRectF &rect) override;

private:
    int m_alignment = 1;
    QLineF m_leader;
};
