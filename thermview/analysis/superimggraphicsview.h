#pragma once

#include <QGraphicsView>
#include <QImage>
#include <QSize>

// The super-resolution preview's picture: drawn as the background of a
// scene of the picture's size, zoomed with the mouse wheel in steps of 0.1
// between ZoomMin and ZoomMax (the wheel never scrolls).
//
// Zoom steps add or subtract 0.1 in double precision, so after twenty steps
// from 0.5 the scale is 2.5000000000000004, not 2.5. The limits are
// therefore compared with a tolerance (ZoomTolerance, far below a step):
// the twentieth step in still lands on the upper limit and the way back
// ends on the lower one.
class SuperImgGraphicsView : public QGraphicsView
{
    Q_OBJECT

public:
    static constexpr double ZoomMin = 0.5;
    static constexpr double ZoomMax = 2.5;
    static constexpr double ZoomStep = 0.1;
    static constexpr double ZoomTolerance = 1e-9;

    // A view without parent (the dialog's layout adopts it) over a new scene
    // of (0, 0, size).
    explicit SuperImgGraphicsView(QSize size);

    // Keeps the picture (an owned QImage, shared as QImage copies are) and
    // repaints the background.
    void setImg(const QImage &image);
    QImage image() const { return m_image; }

    // Sets the transform's scale pair (see wheelEvent) to factor, keeping
    // the other entries.
    void setScale(float factor);

protected:
    void drawBackground(QPainter *painter, const QRectF &rect) override;
    // One zoom step: in when the vertical angle delta is at least one step
    // of 8 eighths of a degree, out otherwise. The scale pair is (m11, m22)
    // while m12 or m21 is 0 (a transform with m11 or m22 at 0 is left
    // alone), and (m12, m21) for a turned view. A step that would leave the
    // limits is refused and changes nothing; otherwise the scene point under
    // the pointer stays under it.
    void wheelEvent(QWheelEvent *event) override;

private:
    QImage m_image;
};
