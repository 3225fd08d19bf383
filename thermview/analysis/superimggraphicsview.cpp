#include "superimggraphicsview.h"

#include <materialscrollbar.h>

#include <QGraphicsScene>
#include <QPainter>
#include <QScrollBar>
#include <QTransform>
#include <QWheelEvent>

#include <cmath>

namespace {

// The scale pair moved one step away from zero (in) or towards it (out).
double stepped(double value, bool in)
{
    const double away = value < 0 ? -SuperImgGraphicsView::ZoomStep : SuperImgGraphicsView::ZoomStep;
    return in ? value + away : value - away;
}

bool withinLimits(double value)
{
    const double m = std::fabs(value);
    return m <= SuperImgGraphicsView::ZoomMax + SuperImgGraphicsView::ZoomTolerance
           && m >= SuperImgGraphicsView::ZoomMin - SuperImgGraphicsView::ZoomTolerance;
}

} // namespace

SuperImgGraphicsView::SuperImgGraphicsView(QSize size)
    : QGraphicsView(static_cast<QWidget *>(nullptr))
{
    auto *scene = new QGraphicsScene(this);
    scene->setSceneRect(0, 0, size.width(), size.height());
    setScene(scene);
    setVerticalScrollBar(new MaterialScrollBar(this));
    setHorizontalScrollBar(new MaterialScrollBar(this));
}

void SuperImgGraphicsView::setImg(const QImage &image)
{
    // Shared, not copied: the picture is an owned QImage that copies on
    // write, and a deep copy of a 960 x 1280 picture is a thousand freshly
    // touched pages on every preview.
    m_image = image;
    // Setting the brush again invalidates the cached background.
    setBackgroundBrush(backgroundBrush());
    resetCachedContent();
    viewport()->update();
}

void SuperImgGraphicsView::setScale(float factor)
{
    const QTransform t = transform();
    const double f = double(factor);
    if (t.m12() != 0 && t.m21() != 0)
        setTransform(QTransform(t.m11(), f, t.m13(), f, t.m22(), t.m23(), t.m31(), t.m32(), t.m33()));
    else
        setTransform(QTransform(f, t.m12(), t.m13(), t.m21(), f, t.m23(), t.m31(), t.m32(), t.m33()));
}

void SuperImgGraphicsView::drawBackground(QPainter *painter, const QRectF &rect)
{
    QGraphicsView::drawBackground(painter, rect);
    if (m_image.isNull() || !scene())
        return;
    painter->setPen(Qt::NoPen);
    painter->drawImage(scene()->sceneRect(), m_image);
}

void SuperImgGraphicsView::wheelEvent(QWheelEvent *event)
{
    event->accept();
    const bool in = event->angleDelta().y() / 8 > 0;
    const QPointF pos = event->position();
    const QPointF scenePos = mapToScene(pos.toPoint());
    const QTransform t = transform();

    const bool turned = t.m12() != 0 && t.m21() != 0;
    double a = turned ? t.m12() : t.m11();
    double b = turned ? t.m21() : t.m22();
    if (!turned && (a == 0 || b == 0))
        return;
    a = stepped(a, in);
    b = stepped(b, in);
    if (!withinLimits(a) || !withinLimits(b))
        return;

    if (turned)
        setTransform(QTransform(t.m11(), a, t.m13(), b, t.m22(), t.m23(), t.m31(), t.m32(), t.m33()));
    else
        setTransform(QTransform(a, t.m12(), t.m13(), t.m21(), b, t.m23(), t.m31(), t.m32(), t.m33()));
    horizontalScrollBar()->setValue(int(scenePos.x() * a - pos.x()));
    verticalScrollBar()->setValue(int(scenePos.y() * b - pos.y()));
}
