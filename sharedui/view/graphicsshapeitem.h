#pragma once

#include "sharedui_global.h"

#include <QGraphicsObject>
#include <QPen>
#include <QPolygonF>

// Base of the rectangle-based tool items (point, rectangle, ellipse and the
// picture-in-picture frame). The item is selectable but not movable through
// Qt: presses pick a drag mode (move, a corner or an edge) and drags change
// the rectangle, kept inside the scene minus the margin. All coordinates are
// scene units. GUI thread only.
//
// Signals carry the tool's name (item data 256) and, where given, the
// polygon [top-left, bottom-right] of the rectangle.
class SHAREDUI_EXPORT GraphicsShapeItem : public QGraphicsObject
{
    Q_OBJECT
public:
    // Item data key under which the view stores a tool's name.
    static constexpr int ToolNameKey = 256;

    GraphicsShapeItem(qreal x, qreal y, qreal width, qreal height, int sceneWidth, int sceneHeight,
                      int margin, QGraphicsItem *parent = nullptr);

    // Stores the rectangle as given (not normalised) and emits
    // tempToolRectChange when it really changed; no limits apply here.
    void setRect(const QRectF &rect);
    // The rectangle normalised (non-negative width and height).
    QRectF rect() const;

    void setColor(const QColor &color);
    void setMoveOnly(bool moveOnly);
    bool isMoveOnly() const { return m_moveOnly; }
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
    // Draws the tool's figure in rect with the painter's current pen; called
    // twice per paint, first with the dark outline pen, then with the tool pen.
    virtual void drawShape(QPainter *painter, const QRectF &rect, bool selected) = 0;

    void setHandlesHidden(bool hidden);
    QPolygonF cornerPolygon() const;

    void hoverMoveEvent(QGraphicsSceneHoverEvent *event) override;
    void mousePressEvent(QGraphicsSceneMouseEvent *event) override;
    void mouseMoveEvent(QGraphicsSceneMouseEvent *event) override;
    void mouseReleaseEvent(QGraphicsSceneMouseEvent *event) override;

private:
    QRectF m_rect;
    int m_dragMode = 0; // 0 none, 1 move, 2..5 corners TL TR BL BR, 6 top, 7 bottom, 8 right, 9 left
    QPen m_pen;
    QPen m_outlinePen;
    bool m_moveOnly = false;
    bool m_handlesHidden = false;
    double m_pressOffsetX = 0.0;
    double m_pressOffsetY = 0.0;
    double m_pressWidth = 0.0;
    double m_pressHeight = 0.0;
    double m_pressX = 0.0;
    double m_pressY = 0.0;
    int m_margin = 4;
    int m_sceneWidth = 640;
    int m_sceneHeight = 480;
    int m_handleDiameter = 8;
    int m_grabTolerance = 6;
    int m_minWidth = 50;
    int m_minHeight = 50;
};
