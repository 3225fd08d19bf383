#pragma once

#include <QPoint>
#include <QSize>
#include <QTransform>

#include <functional>

class QGraphicsView;
class ViewFrame;

// Zoom, rotation and mirroring of the thermal view: the one writer of the
// view's transform. Rotations and mirrors change the transform only; scene
// coordinates stay. It keeps the orientation (the linear entries after the
// last rotation or mirroring and the code 0..7 derived from them) and the
// fitted scale; what follows a change on screen (the drawing overlay, the
// labels, the alarm marks) is the view's to do. GUI thread only.
class ViewTransformer
{
public:
    // room gives the viewport's room without scroll bars.
    ViewTransformer(QGraphicsView &view, const ViewFrame &frame, std::function<QSize()> room);

    // On: the picture is scaled to fill the room with its aspect kept; the
    // user's zoom multiplies that fitted size. Off: one scene unit is one
    // pixel at zoom 1.
    void setFitToView(bool on);
    // Fits the scale to the room again (after a resize or a turn).
    void applyFitScale();
    qreal fitScale() const { return m_fitScale; }

    // Sets the zoom factors, keeping rotation and mirroring; false (and
    // nothing changed) for a zero or undefined factor. sx and sy come back
    // as the factors set.
    bool scaleManual(double &sx, double &sy);
    // One zoom step (0.1) about a viewport point, within 0.5 to 4.0; false
    // when the step is ignored. zx and zy come back as the new zoom.
    bool zoomStep(bool isAmplify, QPoint mousePos, double &zx, double &zy);
    // Zoom back to 1, keeping rotation, mirroring and translation; false
    // when the transform is degenerate.
    bool restoreZoom();

    // A quarter turn clockwise (or anticlockwise) on the screen.
    void turnQuarter(bool clockwise);
    // Mirror left-right on the screen.
    void mirror();
    // Sets the orientation as given at zoom 1 (a saved orientation).
    void setOrientation(const QTransform &transform);

    // The orientation alone: entries -1, 0 or 1, no zoom, no translation.
    QTransform orientation() const;
    // 0 to 7, derived from the kept transform entries; the reference
    // follows every change.
    const int &orientationCode() const { return m_orientation; }
    bool isQuarterTurned() const;

private:
    bool isMirrored() const;
    void keepOrientation(const QTransform &t);
    void applyOrientationChange(const QTransform &t);

    QGraphicsView &m_view;
    const ViewFrame &m_frame;
    std::function<QSize()> m_room;

    qreal m_m11 = 1.0;
    qreal m_m12 = 0.0;
    qreal m_m21 = 0.0;
    qreal m_m22 = 1.0;
    int m_orientation = 0;
    bool m_fitToView = false;
    qreal m_fitScale = 1.0; // the transform's factor at zoom 1
};
