#pragma once

#include "sharedui_global.h"

#include <QPixmap>
#include <QRect>
#include <QWidget>

class QTimer;

// The circular direction pad of the alignment panel: four ring sectors (up,
// left, down, right) around a centre button "保存". A click on a direction
// sends its id once, on release; a held direction repeats every 100 ms and
// sends once more on release; the centre sends 4 once, on release. A press
// while a button is held is ignored.
class SHAREDUI_EXPORT MoveBtn : public QWidget
{
    Q_OBJECT

public:
    enum Button { NoButton = -1, Up = 0, Left = 1, Down = 2, Right = 3, Centre = 4 };

    explicit MoveBtn(QWidget *parent = nullptr);

    void setActiveBtn(int id);
    int activeBtn() const { return m_active; }
    // The button a press at pos would activate (no state change).
    int buttonAt(const QPoint &pos) const;

    // Fills one ring sector with the painter's brush: the disc sector of
    // radius from startAngle over spanAngle (degrees, counter-clockwise)
    // minus the inner disc of radius - width.
    void gradientArc(QPainter *painter, int radius, int startAngle, int spanAngle, int width);

signals:
    void sendActiveBtnId(int id);

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    QPixmap m_activeArrow;
    QPixmap m_idleArrow;
    QRect m_outer;
    QRect m_centre;
    int m_radius = 0;
    int m_ringWidth = 0;
    int m_active = NoButton;
    QTimer *m_repeat;
};
