// ToolOutline: the band of a tool's outline that texts keep clear of.
#include "tooloutline.h"

#include "graphicscircleitem.h"
#include "graphicslineitem.h"
#include "graphicspointitem.h"

#include <QPainterPathStroker>

// The item's class picks the kind of band. Points and circles are shape items too, so their casts
// have to come before the general one, or a point would get a box and a circle the band of its
// bounding rectangle.
ToolOutline ToolOutline::of(QGraphicsObject *item)
{
    ToolOutline outline;
    if (!item || !item->isVisible())
        return outline;
    const QTransform toScene = item->sceneTransform();
    // Moving and scaling keep the sides parallel to the axes and allow the cheap forms. A quarter
    // turn already counts as a rotation and ends as a stroke.
    const bool upright = toScene.type() <= QTransform::TxScale;
    const double half = kEdgeWidth / 2;
    QPainterPath drawn;
    if (auto *line = qobject_cast<GraphicsLineItem *>(item)) {
        if (upright) {
            outline.kind = Segment;
            outline.segment = toScene.map(line->line());
            outline.reach = QRectF(outline.segment.p1(), outline.segment.p2()).normalized().adjusted(-half, -half,
                                                                                                    half, half);
            return outline;
        }
        drawn.moveTo(line->line().p1());
        drawn.lineTo(line->line().p2());
    } else if (qobject_cast<GraphicsPointItem *>(item)) {
        return outline;
    } else if (auto *circle = qobject_cast<GraphicsCircleItem *>(item)) {
        if (upright) {
            outline.kind = Ellipse;
            outline.figure = toScene.mapRect(circle->rect());
            outline.reach = outline.figure.adjusted(-half, -half, half, half);
            return outline;
        }
        drawn.addEllipse(circle->rect());
    } else if (auto *shape = qobject_cast<GraphicsShapeItem *>(item)) {
        if (upright) {
            outline.kind = Box;
            outline.figure = toScene.mapRect(shape->rect());
            outline.reach = outline.figure.adjusted(-half, -half, half, half);
            // A text wholly within this box is clear of the band: a figure from 0 to 40 leaves 2.5
            // to 37.5.
            outline.inside = outline.figure.adjusted(half, half, -half, -half);
            return outline;
        }
        drawn.addRect(shape->rect());
    } else {
        return outline;
    }
    QPainterPathStroker stroker;
    stroker.setWidth(kEdgeWidth);
    outline.kind = Stroke;
    outline.band = toScene.map(stroker.createStroke(drawn));
    outline.reach = outline.band.boundingRect();
    return outline;
}

// Asks neither whether the item is shown nor whether it is a point, so both get bounds here though
// of() gives them none. The margin is the full 5 units, against 2.5 in of().
QRectF ToolOutline::reachOf(QGraphicsObject *item)
{
    QRectF r;
    if (auto *line = qobject_cast<GraphicsLineItem *>(item))
        r = QRectF(line->line().p1(), line->line().p2()).normalized();
    else if (auto *shape = qobject_cast<GraphicsShapeItem *>(item))
        r = shape->rect();
    else
        return r;
    return item->sceneTransform().mapRect(r).adjusted(-kEdgeWidth, -kEdgeWidth, kEdgeWidth, kEdgeWidth);
}
