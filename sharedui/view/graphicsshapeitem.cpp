#include "graphicsshapeitem.h"

#include <QCursor>
#include <QGraphicsSceneMouseEvent>
#include <QPainter>
#include <QPainterPathStroker>

#include <algorithm>

namespace {

bool inRange(double v, double lo, double hi)
{
    return v >= lo && v <= hi;
}

} // namespace

GraphicsShapeItem::GraphicsShapeItem(qreal x, qreal y, qreal width, qreal height, int sceneWidth,
                                     int sceneHeight, int margin, QGraphicsItem *parent)
    : QGraphicsObject(parent)
    , m_pen(QColor(Qt::black), 2)
    , m_outlinePen(QColor(32, 33, 36), 3.0)
    , m_margin(margin)
    , m_sceneWidth(sceneWidth)
    , m_sceneHeight(sceneHeight)
{
    setFlag(QGraphicsItem::ItemIsSelectable, true);
    setAcceptHoverEvents(true);
    setRect(QRectF(x, y, width, height));
}

void GraphicsShapeItem::setRect(const QRectF &rect)
{
    if (qFuzzyCompare(rect.x(), m_rect.x()) && qFuzzyCompare(rect.y(), m_rect.y())
        && qFuzzyCompare(rect.width(), m_rect.width()) && qFuzzyCompare(rect.height(), m_rect.height()))
        return;
    prepareGeometryChange();
    m_rect = rect;
    update();
    emit tempToolRectChange(toolName(), cornerPolygon());
}

QRectF GraphicsShapeItem::rect() const
{
    return m_rect.normalized();
}

void GraphicsShapeItem::setColor(const QColor &color)
{
    m_pen.setColor(color);
    m_pen.setBrush(QBrush(color, Qt::SolidPattern));
    update();
}

void GraphicsShapeItem::setMoveOnly(bool moveOnly)
{
    m_moveOnly = moveOnly;
}

void GraphicsShapeItem::setToolName(const QString &name)
{
    setData(ToolNameKey, name);
    update();
}

QString GraphicsShapeItem::toolName() const
{
    return data(ToolNameKey).toString();
}

void GraphicsShapeItem::setHandlesHidden(bool hidden)
{
    m_handlesHidden = hidden;
    update();
}

QPolygonF GraphicsShapeItem::cornerPolygon() const
{
    const QRectF r = rect();
    return QPolygonF() << r.topLeft() << r.bottomRight();
}

QPainterPath GraphicsShapeItem::shape() const
{
    QPainterPath path;
    path.addRect(rect());
    QPainterPathStroker stroker;
    stroker.setWidth(20);
    stroker.setCapStyle(Qt::SquareCap);
    stroker.setJoinStyle(Qt::MiterJoin);
    QPainterPath hit = stroker.createStroke(path);
    hit.addPath(path);
    return hit;
}

QRectF GraphicsShapeItem::boundingRect() const
{
    return shape().boundingRect();
}

void GraphicsShapeItem::paint(QPainter *painter, const QStyleOptionGraphicsItem *, QWidget *)
{
    if (!isVisible())
        return;
    const QRectF r = rect();
    const QPen entryPen = painter->pen();
    painter->save();
    painter->setBrush(Qt::NoBrush);
    painter->setPen(m_outlinePen);
    drawShape(painter, r, isSelected());
    painter->setPen(m_pen);
    drawShape(painter, r, isSelected());
    painter->restore();

    if (isSelected() && !m_handlesHidden) {
        painter->save();
        painter->setPen(entryPen);
        painter->setBrush(QBrush(Qt::green, Qt::SolidPattern));
        const qreal d = m_handleDiameter;
        for (const QPointF &c : {r.topLeft(), r.topRight(), r.bottomLeft(), r.bottomRight()})
            painter->drawEllipse(QRectF(c.x() - d / 2, c.y() - d / 2, d, d));
        painter->restore();
    }
}

void GraphicsShapeItem::hoverMoveEvent(QGraphicsSceneHoverEvent *event)
{
    setCursor(Qt::ArrowCursor);
    QGraphicsObject::hoverMoveEvent(event);
}

void GraphicsShapeItem::mousePressEvent(QGraphicsSceneMouseEvent *event)
{
    QGraphicsObject::mousePressEvent(event);
    const QPointF p = event->scenePos();
    const QRectF r = rect();
    m_pressWidth = r.width();
    m_pressHeight = r.height();
    m_pressX = r.x();
    m_pressY = r.y();
    m_pressOffsetX = p.x() - r.x();
    m_pressOffsetY = p.y() - r.y();
    setSelected(true);

    if (m_moveOnly) {
        m_dragMode = 1;
    } else {
        const double t = m_grabTolerance;
        const double w = r.width();
        const double h = r.height();
        const double dx = m_pressOffsetX;
        const double dy = m_pressOffsetY;
        // Order matters where zones overlap on small rectangles.
        if (inRange(dx, -t, t) && inRange(dy, -t, t))
            m_dragMode = 2;
        else if (inRange(dx, w - t, w + t) && inRange(dy, -t, t))
            m_dragMode = 3;
        else if (inRange(dx, -t, t) && inRange(dy, h - t, h + t))
            m_dragMode = 4;
        else if (inRange(dx, w - t, w + t) && inRange(dy, h - t, h + t))
            m_dragMode = 5;
        else if (inRange(dx, t, w - t) && inRange(dy, -t, t))
            m_dragMode = 6;
        else if (inRange(dx, t, w - t) && inRange(dy, h - t, h + t))
            m_dragMode = 7;
        else if (inRange(dx, -t, t) && inRange(dy, t, h - t))
            m_dragMode = 9;
        else if (inRange(dx, w - t, w + t) && inRange(dy, t, h - t))
            m_dragMode = 8;
        else
            m_dragMode = 1;
    }
    emit tempToolMovePress(toolName());
}

void GraphicsShapeItem::mouseMoveEvent(QGraphicsSceneMouseEvent *event)
{
    QGraphicsObject::mouseMoveEvent(event);
    if (m_dragMode == 0)
        return;

    const QPointF p = event->scenePos();
    const double m = m_margin;
    const double W = m_sceneWidth;
    const double H = m_sceneHeight;
    const double xLeft = p.x() - m_pressOffsetX;
    const double yTop = p.y() - m_pressOffsetY;
    const double xRight = xLeft + m_pressWidth;
    const double yBottom = yTop + m_pressHeight;
    QRectF r = rect();

    if (m_dragMode == 1) {
        r.moveTopLeft(QPointF(std::max(m, std::min(W - r.width() - m, xLeft)),
                              std::max(m, std::min(H - r.height() - m, yTop))));
        setRect(r);
        return;
    }

    const bool corner = m_dragMode >= 2 && m_dragMode <= 5;
    const bool left = m_dragMode == 2 || m_dragMode == 4 || m_dragMode == 9;
    const bool top = m_dragMode == 2 || m_dragMode == 3 || m_dragMode == 6;
    const bool right = m_dragMode == 3 || m_dragMode == 5 || m_dragMode == 8;
    const bool bottom = m_dragMode == 4 || m_dragMode == 5 || m_dragMode == 7;

    if (left) {
        double v = xLeft < m ? m : std::max(m, std::min(r.right() - m_minWidth, xLeft));
        if (corner)
            v = std::min(v, W - m);
        r.setLeft(v);
    }
    if (top) {
        double v = yTop < m ? m : std::max(m, std::min(r.bottom() - m_minHeight, yTop));
        if (corner)
            v = std::min(v, H - m);
        r.setTop(v);
    }
    if (right) {
        double v = xRight < r.left() + m_minWidth ? r.left() + m_minWidth : std::min(W - m, xRight);
        v = std::min(v, W - m);
        if (corner)
            v = std::max(v, m);
        r.setRight(v);
    }
    if (bottom) {
        double v = yBottom < r.top() + m_minHeight ? r.top() + m_minHeight : std::min(H - m, yBottom);
        v = std::min(v, H - m);
        if (corner)
            v = std::max(v, m);
        r.setBottom(v);
    }
    setRect(r);
}

void GraphicsShapeItem::mouseReleaseEvent(QGraphicsSceneMouseEvent *event)
{
    m_dragMode = 0;
    QGraphicsObject::mouseReleaseEvent(event);
    emit tempToolMoveRelease(toolName(), cornerPolygon());
}
