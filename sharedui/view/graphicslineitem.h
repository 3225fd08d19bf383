#pragma once

#include "sharedui_global.h"

#include <QGraphicsObject>
#include <QLineF>
#include <QPen>
#include <QPolygonF>

// Line tool. A press near an end drags that end, elsewhere moves the line;
// ends and the moved line stay inside the scene minus the margin. The
// signals are those of GraphicsShapeItem, with [first end, second end] as
// the polygon. GUI thread only.
class SHAREDUI_EXPORT GraphicsLineItem : public QGraphicsObject
{
    Q_OBJECT
public:
    GraphicsLineItem(const QLineF &line, int sceneWidth, int sceneHeight, int margin);
    GraphicsLineItem(qreal x1, qreal y1, qreal x2, qreal y2, int sceneWidth, int sceneHeight, int margin);

    enum { Type = UserType + 2 };
    int type() const override { return Type; }

    // Stores the line and emits tempToolRectChange when it really changed.
    void setLine(const QLineF &line);
    QLineF line() const { return m_line; }
    void setColor(const QColor &color);
    void setToolName(const QString &name);
    QString toolName() const;
    int dragMode() const { return m_dragMode; }

    QRectF boundingRect() const override;
    QPainterPath shape() const override;
    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget) override;

signals:
    void tempToolMovePress(QString toolName);
    void tempToolRectChange(QString toolName, QPolygonF polygon);
    void tempToolMoveRelease(QString toolName, QPolygonF polygon);

protected:
    void mousePressEvent(QGraphicsSceneMouseEvent *event) override;
    void mouseMoveEvent(QGraphicsSceneMouseEvent *event) override;
    void mouseReleaseEvent(QGraphicsSceneMouseEvent *event) override;
    QVariant itemChange(GraphicsItemChange change, const QVariant &value) override;

private:
    QPolygonF endPolygon() const;

    QLineF m_line;
    QRectF m_box;
    QPen m_pen;
    QPen m_outlinePen;
    int m_dragMode = 0; // 0 none, 1 move, 2 first end, 3 second end
    double m_pressOffsetX = 0.0;
    double m_pressOffsetY = 0.0;
    int m_endDiameter = 8;
    int m_grabTolerance = 10;
    int m_sceneWidth = 640;
    int m_sceneHeight = 480;
    int m_margin = 4;
};
