// GraphicsView: zoom, rotation and mirroring.
#include "graphicsview.h"

#include "graphicsmarkitem.h"
#include "vieworientation.h"

#include <QScrollBar>
#include <QWheelEvent>

#include <cmath>

void GraphicsView::wheelEvent(QWheelEvent *event)
{
    // The wheel zooms; it never scrolls.
    scaleThis(event->angleDelta().y() / 8 > 0, event->position().toPoint());
    event->accept();
}

void GraphicsView::scaleThis(bool isAmplify, QPoint mousePos)
{
    const QPointF scenePoint = mapToScene(mousePos);
    const QTransform t = transform();
    const bool quarterTurned = !(t.m12() == 0 || t.m21() == 0);
    if (!quarterTurned && (t.m11() == 0 || t.m22() == 0))
        return;
    // the zoom is counted relative to the fitted size
    const qreal f = (quarterTurned ? t.m12() : t.m11()) / m_fitScale;
    const qreal g = (quarterTurned ? t.m21() : t.m22()) / m_fitScale;

    // In: the size grows by 0.1 keeping the sign; out: it shrinks by 0.1.
    auto step = [isAmplify](qreal v) {
        const bool addTenth = isAmplify == (v >= 0);
        return addTenth ? v + 0.1 : v - 0.1;
    };
    const qreal nf = step(f);
    const qreal ng = step(g);
    if (isAmplify && (std::abs(nf) > 4.0 || std::abs(ng) > 4.0))
        return;
    if (!isAmplify && (std::abs(nf) < 0.5 || std::abs(ng) < 0.5))
        return;

    const qreal sf = nf * m_fitScale;
    const qreal sg = ng * m_fitScale;
    const QTransform nt = quarterTurned ? ViewOrientation::withLinear(t, t.m11(), sf, sg, t.m22()) : ViewOrientation::withLinear(t, sf, t.m12(), t.m21(), sg);
    setTransform(nt);

    // Keep the noted scene point under the mouse. Its place in the zoomed
    // contents is the transform's image of it; this also holds when the
    // view is turned a quarter, where scene x runs along the screen's y.
    const QPointF contents = nt.map(scenePoint);
    horizontalScrollBar()->setValue(int(contents.x() - mousePos.x()));
    verticalScrollBar()->setValue(int(contents.y() - mousePos.y()));

    fitDrawWidget();
    scaleAlarmMarks(std::abs(nf), std::abs(ng));
}

void GraphicsView::restoreView()
{
    const QTransform t = transform();
    const bool quarterTurned = !(t.m12() == 0 || t.m21() == 0);
    if (!quarterTurned && (t.m11() == 0 || t.m22() == 0))
        return;
    auto unit = [this](qreal v) { return v >= 0 ? m_fitScale : -m_fitScale; };
    if (quarterTurned)
        setTransform(ViewOrientation::withLinear(t, t.m11(), unit(t.m12()), unit(t.m21()), t.m22()));
    else
        setTransform(ViewOrientation::withLinear(t, unit(t.m11()), t.m12(), t.m21(), unit(t.m22())));
    // The drawing area follows the picture.
    fitDrawWidget();
}

void GraphicsView::keepOrientation(const QTransform &t)
{
    m_m11 = t.m11();
    m_m12 = t.m12();
    m_m21 = t.m21();
    m_m22 = t.m22();
    const int code = ViewOrientation::fromEntries(m_m11, m_m12, m_m21, m_m22);
    if (code >= 0)
        m_orientation = code;
}

void GraphicsView::applyOrientationChange(const QTransform &t)
{
    setTransform(t);
    keepOrientation(t);
    // a quarter turn lays the picture across its room: fitted again
    applyFitScale();
    itemPosAdjust();
}

void GraphicsView::trun90()
{
    const bool mirrored = m_orientation == 1 || m_orientation == 3 || m_orientation == 5 || m_orientation == 7;
    QTransform t = transform();
    // rotate() turns in scene coordinates; a mirrored view turns the other
    // way round on the screen, hence 270 there.
    t.rotate(mirrored ? 270 : 90);
    applyOrientationChange(t);
}

void GraphicsView::trunNeg90()
{
    const bool mirrored = m_orientation == 1 || m_orientation == 3 || m_orientation == 5 || m_orientation == 7;
    QTransform t = transform();
    t.rotate(mirrored ? 90 : -90);
    applyOrientationChange(t);
}

void GraphicsView::level180()
{
    // A half turn about a scene axis is that axis's mirror. It is applied
    // as an exact scale in scene coordinates: a turn about an axis in the
    // plane would leave rounding noise in the projective entries.
    QTransform t = transform();
    if (m_m11 == 0 && m_m22 == 0)
        t.scale(1, -1); // quarter-turned: about the horizontal scene axis
    else
        t.scale(-1, 1); // about the vertical scene axis
    applyOrientationChange(t);
}

void GraphicsView::levelNeg180()
{
    // -180 degrees about the same axis is the same mirror.
    level180();
}

void GraphicsView::initTransform(const QTransform &transform)
{
    // an orientation given at zoom 1 is shown at the fitted size
    const QTransform t = transform;
    applyOrientationChange(ViewOrientation::withLinear(t, t.m11() * m_fitScale, t.m12() * m_fitScale, t.m21() * m_fitScale,
                                      t.m22() * m_fitScale));
}

QTransform GraphicsView::getTransform() const
{
    return QTransform(ViewOrientation::signOf(m_m11), ViewOrientation::signOf(m_m12), ViewOrientation::signOf(m_m21), ViewOrientation::signOf(m_m22), 0, 0);
}

void GraphicsView::itemPosAdjust()
{
    fitDrawWidget();
    // the marker values first: the tools' labels keep off where they are now
    for (MarkerRecord &marker : m_markers) {
        if (marker.mark && marker.text)
            setMarkItemPos(marker.text, marker.mark->rect());
    }
    placeToolLabels();
}
