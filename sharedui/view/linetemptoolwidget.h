#pragma once

#include "sharedui_global.h"

#include <QColor>
#include <QLine>
#include <QList>
#include <QPoint>
#include <QRect>
#include <QWidget>

// A transparent overlay over a plain picture widget that draws one measuring
// line. It covers its parent, never takes the mouse, tests whether a point
// lies near the line and lists the pixels along a line. GUI thread only.
class SHAREDUI_EXPORT LineTempToolWidget : public QWidget
{
    Q_OBJECT

public:
    LineTempToolWidget(QPoint p1, QPoint p2, QWidget *parent);

    void drawLine(int x1, int y1, int x2, int y2);
    void setColor(QColor color);
    QPoint getP1() const;
    QPoint getP2() const;
    // The rectangle spanned by the ends: the smaller x and y, and the
    // distances between the x's and between the y's (no +1).
    QRect getLeftTopRect() const;
    void setLineDis(QRect rect);  // geometry (0, 0, rect's width, rect's height)
    // Whether (x, y) lies along the line within a band 30 pixels wide (15 on
    // either side); a line of length 0 contains no point.
    bool containPoint(int x, int y) const;
    // Replaces points with the pixels from p1 to p2, one per step along the
    // longer axis (ends included); p1 alone when p1 equals p2. Does not use or
    // change the widget's own line.
    void getLinePoints(QPoint p1, QPoint p2, QList<QPoint> &points) const;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    static int max(int a, int b);
    static int min(int a, int b);

    QLine m_line;
    QColor m_color = Qt::green;
};
