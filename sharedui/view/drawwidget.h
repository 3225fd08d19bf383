#pragma once

#include "sharedui_global.h"

#include <QPen>
#include <QPolygonF>
#include <QWidget>

// Kind of tool the drawing overlay draws next.
enum AddTempToolType : int {
    AddToolNone = -1,
    AddToolPoint = 0,
    AddToolLine = 1,
    AddToolCircle = 2,
    AddToolRect = 3,
};

// Transparent overlay laid over the thermal view's viewport while a new
// tool is drawn with the mouse. Only the drawing area (the picture's area,
// in widget coordinates) accepts presses and moves, so a drag that leaves
// the picture ends at the last position inside it. A point is sent at the
// press; a line, ellipse or rectangle at the release, but only after a real
// drag: a click without a drag, or a drag back onto its start, sends
// nothing and the overlay waits for the next press.
class SHAREDUI_EXPORT DrawWidget : public QWidget
{
    Q_OBJECT
public:
    explicit DrawWidget(QWidget *parent = nullptr);

    // Forgets any half-drawn shape.
    void setToolType(int type);
    int toolType() const { return m_toolType; }
    void setDrawRect(QPoint topLeft, QPoint bottomRight);
    QRect drawRect() const { return m_drawRect; }

signals:
    // polygon in widget coordinates: one point for a point tool, start and
    // end for the others.
    void sendToolPos(int type, QPolygonF polygon);
    void scrollStep(bool upFlag, QPoint pos);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    void resetShape();

    QPen m_pen;
    bool m_pressed = false;
    bool m_dragged = false;
    int m_toolType = AddToolNone;
    QPolygonF m_points;
    QPoint m_startPoint;
    QPoint m_endPoint;
    QRect m_drawRect;
};
