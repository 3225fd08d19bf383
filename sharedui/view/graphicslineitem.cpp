#include "graphicslineitem.h"

#include "graphicsshapeitem.h"

#include <QGraphicsSceneMouseEvent>
#include <QPainter>
#include <QPainterPathStroker>

#include <algorithm>
#include <cmath>

GraphicsLineItem::GraphicsLineItem(const QLineF &line, int sceneWidth, int sceneHeight, int margin)
    : m_pen(QBrush(Qt::yellow, Qt::SolidPattern), 2)
    , m_outlinePen(QColor(32, 33, 36), 3.0)
    , m_sceneWidth(sceneWidth)
    , m_sceneHeight(sceneHeight)
    , m_margin(margin)
{
    setFlag(QGraphicsItem::ItemIsSelectable, true);
    setAcceptHoverEvents(true);
    setLine(line);
}

GraphicsLineItem::GraphicsLineItem(qreal x1, qreal y1, qreal x2, qreal y2, int sceneWidth,
                                   int sceneHeight, int margin)
    : GraphicsLineItem(QLineF(x1, y1, x2, y2), sceneWidth, sceneHeight, margin)
{
}

void GraphicsLineItem::setLine(const QLineF &line)
{
    if (line == m_line)
        return;
    prepareGeometryChange();
    m_line = line;
    update();
    m_box = QRectF(std::min(line.x1(), line.x2()), std::min(line.y1(), line.y2()),
                   std::abs(line.x2() - line.x1()), std::abs(line.y2() - line.y1()));
    emit tempToolRectChange(toolName(), endPolygon());
}

void GraphicsLineItem::setColor(const QColor &color)
{
    m_pen.setColor(color);
    update();
}

void GraphicsLineItem::setToolName(const QString &name)
{
    setData(GraphicsShapeItem::ToolNameKey, name);
    update();
}

QString GraphicsLineItem::toolName() const
{
    return data(GraphicsShapeItem::ToolNameKey).toString();
}

QPolygonF GraphicsLineItem::endPolygon() const
{
    return QPolygonF() << m_line.p1() << m_line.p2();
}

QRectF GraphicsLineItem::boundingRect() const
{
    return m_box.adjusted(-20, -20, 20, 20);
}

QPainterPath GraphicsLineItem::shape() const
{
    QPainterPath path;
    path.moveTo(m_line.p1());
    path.lineTo(m_line.p2());
    QPainterPathStroker stroker;
    stroker.setWidth(20);
    stroker.setCapStyle(Qt::SquareCap);
    stroker.setJoinStyle(Qt::MiterJoin);
    QPainterPath hit = stroker.createStroke(path);
    hit.addPath(path);
    return hit;
}

void GraphicsLineItem::paint(QPainter *painter, const QStyleOptionGraphicsItem *, QWidget *)
{
    if (!isVisible())
        return;
    painter->save();
    painter->setPen(m_outlinePen);
    painter->drawLine(m_line);
    painter->setPen(m_pen);
    painter->drawLine(m_line);
    painter->restore();
    if (isSelected()) {
        painter->save();
        painter->setBrush(QBrush(Qt::green, Qt::SolidPattern));
        const qreal r = m_endDiameter / 2.0;
        painter->drawEllipse(m_line.p1(), r, r);
        painter->drawEllipse(m_line.p2(), r, r);
        painter->restore();
    }
}

void GraphicsLineItem::mousePressEvent(QGraphicsSceneMouseEvent *event)
{
    QGraphicsObject::mousePressEvent(event);
    const QPointF p = event->scenePos();
    const double t = m_grabTolerance;
    auto near = [&](const QPointF &end) {
        return std::abs(p.x() - end.x()) <= t && std::abs(p.y() - end.y()) <= t;
    };
    if (near(m_line.p1())) {
        m_dragMode = 2;
    } else if (near(m_line.p2())) {
        m_dragMode = 3;
    } else {
        m_dragMode = 1;
        m_pressOffsetX = p.x() - m_box.x();
        m_pressOffsetY = p.y() - m_box.y();
    }
    setSelected(true);
    emit tempToolMovePress(toolName());
}

void GraphicsLineItem::mouseMoveEvent(QGraphicsSceneMouseEvent *event)
{
    QGraphicsObject::mouseMoveEvent(event);
    const QPointF p = event->scenePos();
    const double m = m_margin;
    const double W = m_sceneWidth;
    const double H = m_sceneHeight;
    const QPointF clamped(std::max(m, std::min(W - m, p.x())), std::max(m, std::min(H - m, p.y())));
    switch (m_dragMode) {
    case 1: {
        const QPointF topLeft(std::max(m, std::min(W - m_box.width() - m, p.x() - m_pressOffsetX)),
                              std::max(m, std::min(H - m_box.height() - m, p.y() - m_pressOffsetY)));
        setLine(m_line.translated(topLeft - m_box.topLeft()));
        break;
    }
    case 2:
        setLine(QLineF(clamped, m_line.p2()));
        break;
    case 3:
        setLine(QLineF(m_line.p1(), clamped));
        break;
    default:
        break;
    }
}

void GraphicsLineItem::mouseReleaseEvent(QGraphicsSceneMouseEvent *event)
{
    m_dragMode = 0;
    QGraphicsObject::mouseReleaseEvent(event);
    emit tempToolMoveRelease(toolName(), endPolygon());
}

QVariant GraphicsLineItem::itemChange(GraphicsItemChange change, const QVariant &value)
{
    return QGraphicsObject::itemChange(change, value);
}
