#include "viewtransformer.h"

#include "vieworientation.h"
#include "viewframe.h"

#include <QGraphicsView>
#include <QScrollBar>

#include <cmath>

ViewTransformer::ViewTransformer(QGraphicsView &view, const ViewFrame &frame, std::function<QSize()> room)
    : m_view(view)
    , m_frame(frame)
    , m_room(std::move(room))
{
}

void ViewTransformer::setFitToView(bool on)
{
    m_fitToView = on;
    applyFitScale();
}

void ViewTransformer::applyFitScale()
{
    const QRectF &sceneRect = m_frame.sceneRect();
    qreal fit = 1.0;
    if (m_fitToView && sceneRect.width() > 0 && sceneRect.height() > 0) {
        // the room without scroll bars; a quarter-turned picture lies across it
        const QSize room = m_room() - QSize(2, 2);
        const bool across = isQuarterTurned();
        const qreal w = across ? sceneRect.height() : sceneRect.width();
        const qreal h = across ? sceneRect.width() : sceneRect.height();
        fit = qMin(room.width() / w, room.height() / h);
        if (!(fit > 0.05))
            fit = 0.05;
    }
    if (qFuzzyCompare(fit, m_fitScale))
        return;
    // Each entry is its zoom (relative to the fitted size) times the new
    // fit, the zoom cleared of the rounding the divisions leave: a window
    // resized and back (a maximize and a restore) has the very transform it
    // had, not one a rounding off that draws the picture a pixel aside.
    const qreal old = m_fitScale;
    const auto refit = [old, fit](qreal v) {
        const qreal zoom = std::round(v / old * 1e9) / 1e9;
        return zoom * fit;
    };
    const QTransform t = m_view.transform();
    m_fitScale = fit;
    m_view.setTransform(ViewOrientation::withLinear(t, refit(t.m11()), refit(t.m12()), refit(t.m21()), refit(t.m22())));
}

bool ViewTransformer::isQuarterTurned() const
{
    return m_orientation == 2 || m_orientation == 3 || m_orientation == 6 || m_orientation == 7;
}

bool ViewTransformer::isMirrored() const
{
    return m_orientation == 1 || m_orientation == 3 || m_orientation == 5 || m_orientation == 7;
}

bool ViewTransformer::scaleManual(double &sx, double &sy)
{
    // A zero or undefined factor would collapse the view beyond inversion.
    if (!std::isfinite(sx) || !std::isfinite(sy) || sx == 0 || sy == 0)
        return false;
    const QTransform t = m_view.transform();
    sx *= m_fitScale;
    sy *= m_fitScale;
    auto withSignOf = [](qreal old, double given) {
        return old > 0 ? std::abs(given) : (old < 0 ? -std::abs(given) : given);
    };
    if (t.m12() == 0 || t.m21() == 0)
        m_view.setTransform(
            ViewOrientation::withLinear(t, withSignOf(t.m11(), sx), t.m12(), t.m21(), withSignOf(t.m22(), sy)));
    else
        m_view.setTransform(
            ViewOrientation::withLinear(t, t.m11(), withSignOf(t.m12(), sx), withSignOf(t.m21(), sy), t.m22()));
    return true;
}

bool ViewTransformer::zoomStep(bool isAmplify, QPoint mousePos, double &zx, double &zy)
{
    const QPointF scenePoint = m_view.mapToScene(mousePos);
    const QTransform t = m_view.transform();
    const bool quarterTurned = !(t.m12() == 0 || t.m21() == 0);
    if (!quarterTurned && (t.m11() == 0 || t.m22() == 0))
        return false;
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
        return false;
    if (!isAmplify && (std::abs(nf) < 0.5 || std::abs(ng) < 0.5))
        return false;

    const qreal sf = nf * m_fitScale;
    const qreal sg = ng * m_fitScale;
    const QTransform nt = quarterTurned ? ViewOrientation::withLinear(t, t.m11(), sf, sg, t.m22())
                                        : ViewOrientation::withLinear(t, sf, t.m12(), t.m21(), sg);
    m_view.setTransform(nt);

    // Keep the noted scene point under the mouse. Its place in the zoomed
    // contents is the transform's image of it; this also holds when the
    // view is turned a quarter, where scene x runs along the screen's y.
    const QPointF contents = nt.map(scenePoint);
    m_view.horizontalScrollBar()->setValue(int(contents.x() - mousePos.x()));
    m_view.verticalScrollBar()->setValue(int(contents.y() - mousePos.y()));
    zx = nf;
    zy = ng;
    return true;
}

bool ViewTransformer::restoreZoom()
{
    const QTransform t = m_view.transform();
    const bool quarterTurned = !(t.m12() == 0 || t.m21() == 0);
    if (!quarterTurned && (t.m11() == 0 || t.m22() == 0))
        return false;
    auto unit = [this](qreal v) { return v >= 0 ? m_fitScale : -m_fitScale; };
    if (quarterTurned)
        m_view.setTransform(ViewOrientation::withLinear(t, t.m11(), unit(t.m12()), unit(t.m21()), t.m22()));
    else
        m_view.setTransform(ViewOrientation::withLinear(t, unit(t.m11()), t.m12(), t.m21(), unit(t.m22())));
    return true;
}

void ViewTransformer::keepOrientation(const QTransform &t)
{
    m_m11 = t.m11();
    m_m12 = t.m12();
    m_m21 = t.m21();
    m_m22 = t.m22();
    const int code = ViewOrientation::fromEntries(m_m11, m_m12, m_m21, m_m22);
    if (code >= 0)
        m_orientation = code;
}

void ViewTransformer::applyOrientationChange(const QTransform &t)
{
    m_view.setTransform(t);
    keepOrientation(t);
    // a quarter turn lays the picture across its room: fitted again
    applyFitScale();
}

void ViewTransformer::turnQuarter(bool clockwise)
{
    QTransform t = m_view.transform();
    // rotate() turns in scene coordinates; a mirrored view turns the other
    // way round on the screen.
    if (clockwise)
        t.rotate(isMirrored() ? 270 : 90);
    else
        t.rotate(isMirrored() ? 90 : -90);
    applyOrientationChange(t);
}

void ViewTransformer::mirror()
{
    // A half turn about a scene axis is that axis's mirror. It is applied
    // as an exact scale in scene coordinates: a turn about an axis in the
    // plane would leave rounding noise in the projective entries.
    QTransform t = m_view.transform();
    if (m_m11 == 0 && m_m22 == 0)
        t.scale(1, -1); // quarter-turned: about the horizontal scene axis
    else
        t.scale(-1, 1); // about the vertical scene axis
    applyOrientationChange(t);
}

void ViewTransformer::setOrientation(const QTransform &transform)
{
    // an orientation given at zoom 1 is shown at the fitted size
    const QTransform t = transform;
    applyOrientationChange(ViewOrientation::withLinear(t, t.m11() * m_fitScale, t.m12() * m_fitScale,
                                                       t.m21() * m_fitScale, t.m22() * m_fitScale));
}

QTransform ViewTransformer::orientation() const
{
    return QTransform(ViewOrientation::signOf(m_m11), ViewOrientation::signOf(m_m12), ViewOrientation::signOf(m_m21),
                      ViewOrientation::signOf(m_m22), 0, 0);
}
