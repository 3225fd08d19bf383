// ToolLabelPlacer: where the tools' value and name labels go, and keeping them apart.
#include "toollabelplacer.h"

#include "graphicscircleitem.h"
#include "graphicslineitem.h"
#include "graphicsmarkitem.h"
#include "graphicsmarktextitem.h"
#include "graphicsmitdataitem.h"
#include "graphicspointitem.h"
#include "graphicstemplabelitem.h"
#include "graphicstextitem.h"
#include "graphicstoolnameitem.h"
#include "globalmarkers.h"
#include "viewframe.h"

#include <QPainterPath>
#include <QPainterPathStroker>

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

namespace {

// One room a value label may take beside its mark, with the pointer's side.
struct LabelRoom
{
    QRectF box;
    int placement = 0;
    bool flipped = false;
};

// The two rooms beside a mark the orientation allows, the usual one first:
// the other side of the mark is the usual one where the first would leave
// the scene.
std::array<LabelRoom, 2> labelRooms(int orientation, const QRectF &r, double W, double H)
{
    LabelRoom first;
    LabelRoom second;
    bool swap = false;
    switch (orientation) {
    case 1:
        first = {QRectF(r.x() - 100, r.y() + r.height() / 2 - 10, 100, 20), 0, true};
        second = {first.box, 1, true};
        second.box.moveLeft(r.right());
        swap = first.box.x() < 0;
        break;
    case 4:
        first = {QRectF(r.x() - 100, r.y() + r.height() / 2 - 10, 100, 20), 1, false};
        second = {first.box, 0, false};
        second.box.moveLeft(r.right());
        swap = first.box.x() < 0;
        break;
    case 2:
    case 7:
        first = {QRectF(r.x() + r.width() / 2 - 10, r.y() - 100, 20, 100), 2, false};
        second = {first.box, 3, false};
        second.box.moveTop(r.bottom());
        swap = first.box.y() < 0;
        break;
    case 3:
    case 6:
        first = {QRectF(r.x() + r.width() / 2 - 10, r.y() + 26, 20, 100), 3, false};
        second = {first.box, 2, false};
        second.box.moveTop(r.top() - 100);
        swap = first.box.y() > H - 100;
        break;
    default: // 0, 5
        first = {QRectF(r.right(), r.y() + r.height() / 2 - 10, 100, 20), 0, false};
        second = {first.box, 1, false};
        second.box.moveLeft(r.left() - 100);
        swap = first.box.x() > W - 100;
        break;
    }
    if (swap)
        std::swap(first, second);
    return {first, second};
}

void putInRoom(GraphicsTempLabelItem *label, const LabelRoom &room)
{
    label->setRect(room.box);
    label->setPlacement(room.placement, room.flipped);
}

} // namespace

ToolLabelPlacer::ToolLabelPlacer(const ViewFrame &frame, const ViewTransformer &transformer, ToolStore &tools,
                                 const GlobalMarkers &markers)
    : m_transformer(transformer)
    , m_tools(tools)
    , m_orientation(transformer.orientationCode())
    , m_sceneRect(frame.sceneRect())
    , m_points(tools.points())
    , m_lines(tools.lines())
    , m_rects(tools.rects())
    , m_circles(tools.circles())
    , m_regions(tools.regions())
    , m_toolNames(tools.toolNames())
    , m_mitItems(tools.mitItems())
    , m_markers(markers.markers())
{
}

void ToolLabelPlacer::setPointTempPos(GraphicsTempLabelItem *label, const QRectF &r) const
{
    if (!label)
        return;
    putInRoom(label, labelRooms(m_orientation, r, m_sceneRect.width(), m_sceneRect.height()).front());
}

void ToolLabelPlacer::setMarkItemPos(GraphicsMarkTextItem *text, const QRectF &r) const
{
    if (!text)
        return;
    const double W = m_sceneRect.width();
    const double H = m_sceneRect.height();
    auto clampTo = [](double v, double extent) { return std::min(std::max(v, 0.0), extent - 70); };
    QRectF box;
    switch (m_orientation) {
    case 2:
    case 3: {
        const double x = r.right() + 22 > W ? r.x() - 22 : r.right();
        box = QRectF(x, clampTo(r.y() - (70 - r.height()) / 2, H), 22, 70);
        break;
    }
    case 4:
    case 5: {
        double y = r.y() - 22;
        if (y < 0)
            y = r.bottom();
        box = QRectF(clampTo(r.x() - (70 - r.width()) / 2, W), y, 70, 22);
        break;
    }
    case 6:
    case 7: {
        double x = r.x() - 22;
        if (x < 0)
            x = r.right();
        box = QRectF(x, clampTo(r.y() - (70 - r.height()) / 2, H), 22, 70);
        break;
    }
    default: { // 0, 1
        const double y = r.bottom() + 22 > H ? r.y() - 22 : r.bottom();
        box = QRectF(clampTo(r.x() - (70 - r.width()) / 2, W), y, 70, 22);
        break;
    }
    }
    text->setRect(box);
}

void ToolLabelPlacer::setToolNamePos(GraphicsToolNameItem *item, const QPointF &tl, const QPointF &br) const
{
    if (!item)
        return;
    const double W = m_sceneRect.width();
    const double H = m_sceneRect.height();
    QRectF box;
    switch (m_orientation) {
    case 1:
        box = QRectF(br.x() - 30, tl.y() - 25, 30, 22);
        if (box.y() < 0)
            box.moveTop(br.y() + 3);
        break;
    case 2:
        box = QRectF(tl.x() - 25, br.y() - 30, 22, 30);
        if (box.x() < 0)
            box.moveLeft(br.x() + 3);
        break;
    case 3:
        box = QRectF(tl.x() - 25, tl.y(), 22, 30);
        if (box.x() < 0)
            box.moveLeft(br.x() + 3);
        break;
    case 4:
        box = QRectF(br.x() - 30, br.y() + 3, 30, 22);
        if (box.y() + 22 > H)
            box.moveTop(tl.y() - 25);
        break;
    case 5:
        box = QRectF(tl.x(), br.y() + 3, 30, 22);
        if (box.y() + 22 > H)
            box.moveTop(tl.y() - 25);
        break;
    case 6:
        box = QRectF(br.x() + 3, tl.y(), 22, 30);
        if (box.x() + 22 > W)
            box.moveLeft(tl.x() - 25);
        break;
    case 7:
        box = QRectF(br.x() + 3, br.y() - 30, 22, 30);
        if (box.x() + 22 > W)
            box.moveLeft(tl.x() - 25);
        break;
    default:
        box = QRectF(tl.x(), tl.y() - 25, 30, 22);
        if (box.y() < 0)
            box.moveTop(br.y() + 3);
        break;
    }
    item->setRect(box);
}

void ToolLabelPlacer::setLineNamePos(GraphicsToolNameItem *item, const QPointF &p1, const QPointF &p2) const
{
    if (!item)
        return;
    QRectF box;
    if (isQuarterTurned()) {
        const double x = p2.x() >= p1.x() ? p1.x() - 25 : p1.x() + 3;
        box = QRectF(x, p1.y() - 15, 22, 30);
    } else {
        const double y = p2.y() >= p1.y() ? p1.y() - 25 : p1.y() + 3;
        box = QRectF(p1.x() - 15, y, 30, 22);
    }
    box.moveLeft(std::max(0.0, std::min(m_sceneRect.width() - box.width(), box.x())));
    box.moveTop(std::max(0.0, std::min(m_sceneRect.height() - box.height(), box.y())));
    item->setRect(box);
}

void ToolLabelPlacer::setToolNameContext(GraphicsToolNameItem *item, const QString &text, float, float, float,
                                         bool) const
{
    if (!item)
        return;
    item->setText(text);
    item->show();
}

void ToolLabelPlacer::placeToolLabels()
{
    for (PointToolRecord &rec : m_points) {
        setPointTempPos(rec.label, rec.item->rect());
        setToolNamePos(rec.nameItem, rec.p1, rec.p2);
    }
    auto placeLabels = [this](ShapeToolRecord &rec) {
        setPointTempPos(rec.maxLabel, rec.maxMark->rect());
        setPointTempPos(rec.minLabel, rec.minMark->rect());
    };
    for (ShapeToolRecord &rec : m_lines) {
        setLineNamePos(rec.nameItem, rec.p1, rec.p2);
        placeLabels(rec);
    }
    for (QVector<ShapeToolRecord> *list : {&m_rects, &m_circles, &m_regions}) {
        for (ShapeToolRecord &rec : *list) {
            setToolNamePos(rec.nameItem, rec.p1, rec.p2);
            placeLabels(rec);
        }
    }
    separateToolLabels();
}

namespace {

// The scene rectangle a tool label's text covers; empty when not shown.
QRectF labelTextRect(QGraphicsObject *item)
{
    if (!item || !item->isVisible())
        return QRectF();
    if (auto *label = qobject_cast<GraphicsTempLabelItem *>(item))
        return label->mapRectToScene(label->textRect());
    if (auto *name = qobject_cast<GraphicsTextItem *>(item))
        return name->text().isEmpty() ? QRectF() : name->mapRectToScene(name->rect());
    return QRectF();
}

bool coversAny(const QRectF &r, const QVector<QRectF> &taken)
{
    return std::any_of(taken.begin(), taken.end(), [&r](const QRectF &t) { return t.intersects(r); });
}

// QRectF::intersects for rectangles of positive size, inline: the value
// labels' search tries it some hundred thousand times in a crowded picture.
inline bool overlaps(const QRectF &a, const QRectF &b)
{
    return a.left() < b.right() && b.left() < a.right() && a.top() < b.bottom() && b.top() < a.bottom();
}

bool overlapsAny(const QRectF &r, const QVector<QRectF> &taken)
{
    return std::any_of(taken.begin(), taken.end(), [&r](const QRectF &t) { return overlaps(t, r); });
}

// How wide a tool's edge counts: its outline pen with a unit to spare on
// either side.
constexpr double kEdgeWidth = 5.0;

// How far a value label may go from its mark: steps of half its width away
// from the mark, and of its height up and down the screen.
constexpr int kAwaySteps = 6;
constexpr int kAcrossSteps = 8;

// The band a tool's outline is drawn in (scene units); empty for a tool
// without an outline of its own (a point is its mark).
QPainterPath toolEdge(QGraphicsObject *item)
{
    QPainterPath outline;
    if (!item || !item->isVisible())
        return outline;
    if (auto *line = qobject_cast<GraphicsLineItem *>(item)) {
        outline.moveTo(line->line().p1());
        outline.lineTo(line->line().p2());
    } else if (qobject_cast<GraphicsPointItem *>(item)) {
        return outline;
    } else if (auto *circle = qobject_cast<GraphicsCircleItem *>(item)) {
        outline.addEllipse(circle->rect());
    } else if (auto *shape = qobject_cast<GraphicsShapeItem *>(item)) {
        outline.addRect(shape->rect());
    } else {
        return outline;
    }
    QPainterPathStroker stroker;
    stroker.setWidth(kEdgeWidth);
    return item->sceneTransform().map(stroker.createStroke(outline));
}

double area(const QRectF &r)
{
    return r.isEmpty() ? 0.0 : r.width() * r.height();
}

// A value label, the mark it points at and the outline of its own tool.
struct ValueLabel
{
    GraphicsTempLabelItem *label;
    QRectF mark;
    int tool;
};

} // namespace

void ToolLabelPlacer::separateToolLabels()
{
    // each tool's name, value labels and outline, earliest tool first;
    // regions after the tools
    QVector<GraphicsToolNameItem *> names;
    QVector<ValueLabel> values;
    QVector<QPainterPath> edges;
    const auto addShape = [&](ShapeToolRecord &rec) {
        const int tool = edges.size();
        names.append(rec.nameItem);
        edges.append(toolEdge(rec.item));
        if (rec.maxLabel && rec.maxMark)
            values.append({rec.maxLabel, rec.maxMark->rect(), tool});
        if (rec.minLabel && rec.minMark)
            values.append({rec.minLabel, rec.minMark->rect(), tool});
    };
    for (const QString &name : qAsConst(m_toolNames)) {
        if (PointToolRecord *point = findPoint(name)) {
            values.append({point->label, point->item->rect(), edges.size()});
            names.append(point->nameItem);
            edges.append(QPainterPath());
        } else if (ShapeToolRecord *shape = findShape(name)) {
            addShape(*shape);
        }
    }
    for (ShapeToolRecord &rec : m_regions)
        addShape(rec);
    QVector<QRectF> edgeBounds;
    for (const QPainterPath &edge : qAsConst(edges))
        edgeBounds.append(edge.boundingRect());
    const auto crosses = [&](int tool, const QRectF &text) {
        return edgeBounds.at(tool).intersects(text) && edges.at(tool).intersects(text);
    };

    // The screen's right and down in scene units. Whatever the orientation,
    // a name sits above its tool and slides only along the tool's edge or
    // further up; a value label first tries its usual side of the mark,
    // sliding up and down beside it, and only then the other side.
    const QTransform o = getTransform();
    const QPointF right(o.m11(), o.m21());
    const QPointF down(o.m12(), o.m22());
    const auto extent = [](const QRectF &r, const QPointF &direction) {
        return std::abs(direction.x()) * r.width() + std::abs(direction.y()) * r.height();
    };

    // What no text goes over: the frame's markers and their values, the
    // meter panels, the points and the tools' hottest and coldest spots.
    QVector<QRectF> fixed;
    for (const MarkerRecord &marker : m_markers) {
        const QRectF text = labelTextRect(marker.text);
        if (!text.isEmpty())
            fixed.append(text);
    }
    const auto markRect = [](QGraphicsItem *item, const QRectF &rect) {
        return item && item->isVisible() ? item->mapRectToScene(rect) : QRectF();
    };
    for (const MarkerRecord &marker : m_markers)
        if (marker.mark)
            fixed.append(markRect(marker.mark, marker.mark->rect()));
    for (GraphicsMitDataItem *meter : qAsConst(m_mitItems))
        fixed.append(markRect(meter, meter->rect()));
    for (const PointToolRecord &rec : qAsConst(m_points))
        fixed.append(markRect(rec.item, rec.item->rect()));
    for (const QVector<ShapeToolRecord> *list : {&m_lines, &m_rects, &m_circles, &m_regions})
        for (const ShapeToolRecord &rec : *list)
            for (GraphicsMarkItem *mark : {rec.maxMark, rec.minMark})
                if (mark)
                    fixed.append(markRect(mark, mark->rect()));
    fixed.erase(std::remove_if(fixed.begin(), fixed.end(), [](const QRectF &r) { return r.isEmpty(); }),
                fixed.end());

    // Names first: each takes the nearest free place along its tool's edge
    // or above it, off the marks and the names already placed.
    QVector<QRectF> placedNames;
    for (GraphicsToolNameItem *item : qAsConst(names)) {
        const QRectF text = labelTextRect(item);
        if (text.isEmpty())
            continue;
        if (!coversAny(text, fixed) && !coversAny(text, placedNames)) {
            placedNames.append(text);
            continue;
        }
        // in steps of the text's whole height across and half its width
        // along the screen
        const QPointF across = down * (extent(text, down) + 2);
        const QPointF along = right * ((extent(text, right) + 2) / 2);
        QVector<QPointF> steps;
        for (int j = 1; j <= 6; ++j) {
            steps << along * j << along * -j << across * -j;
            for (int i = 1; i <= j; ++i)
                steps << across * -j + along * i << across * -j - along * i;
        }
        std::stable_sort(steps.begin(), steps.end(), [](const QPointF &a, const QPointF &b) {
            return a.x() * a.x() + a.y() * a.y() < b.x() * b.x() + b.y() * b.y();
        });
        QRectF placed = text;
        for (const QPointF &step : qAsConst(steps)) {
            const QRectF moved = text.translated(step);
            if (m_sceneRect.contains(moved) && !coversAny(moved, fixed) && !coversAny(moved, placedNames)) {
                item->setRect(item->rect().translated(step));
                placed = moved;
                break;
            }
        }
        placedNames.append(placed);
    }

    // Then the values: each takes the first place, in a fixed order, whose
    // text lies inside the picture and clear of every mark, name and value
    // placed so far and of the other tools' outlines; with none free, the
    // least covered one. The same tools give the same places, so a report
    // shows the labels where the window does.
    QVector<QRectF> placedValues;
    for (const ValueLabel &value : qAsConst(values)) {
        GraphicsTempLabelItem *label = value.label;
        if (!label || !label->isVisible())
            continue;
        const std::array<LabelRoom, 2> rooms =
            labelRooms(m_orientation, value.mark, m_sceneRect.width(), m_sceneRect.height());
        // Beside the mark on the usual side, then nearest first: steps of
        // the text's whole height up or down the screen and of half its
        // width away from the mark, the pointer still ending at the mark;
        // then the same on the other side.
        // Most labels are free where they usually go, beside the mark.
        putInRoom(label, rooms[0]);
        const QRectF home = labelTextRect(label);
        if (!home.isEmpty() && m_sceneRect.contains(home) && !overlapsAny(home, fixed)
            && !overlapsAny(home, placedNames) && !overlapsAny(home, placedValues)) {
            bool crossed = false;
            for (int tool = 0; tool < edges.size() && !crossed; ++tool)
                crossed = tool != value.tool && crosses(tool, home);
            if (!crossed) {
                placedValues.append(home);
                continue;
            }
        }

        struct Place
        {
            int room;
            int column; // the room's places at the same distance from the mark
            QPointF step;
            QRectF text;
        };
        // What each column of places must keep clear of: only what comes
        // near it is tried.
        struct Column
        {
            QRectF reach;
            QVector<QRectF> taken;
            QVector<int> edges;
        };
        QVector<Column> columns(2 * (kAwaySteps + 1));
        QVector<Place> places;
        places.reserve(2 * (kAwaySteps + 1) * (2 * kAcrossSteps + 1));
        for (int r = 0; r < 2; ++r) {
            putInRoom(label, rooms[size_t(r)]);
            const QRectF text = labelTextRect(label);
            if (text.isEmpty())
                continue;
            const QPointF across = down * (extent(text, down) + 2);
            const QPointF offMark = text.center() - value.mark.center();
            const double side = offMark.x() * right.x() + offMark.y() * right.y() < 0 ? -1.0 : 1.0;
            const QPointF away = right * (side * (extent(text, right) + 2) / 2);
            // nearest first; equally near ones in the order they are made
            struct Order
            {
                double distance;
                int index;
            };
            std::array<Order, (kAwaySteps + 1) * (2 * kAcrossSteps + 1)> order;
            for (int i = 0; i <= kAwaySteps; ++i) {
                const int column = r * (kAwaySteps + 1) + i;
                columns[column].reach = text.translated(away * i - across * kAcrossSteps)
                                      | text.translated(away * i + across * kAcrossSteps);
                for (int j = 0; j <= 2 * kAcrossSteps; ++j) {
                    const int index = i * (2 * kAcrossSteps + 1) + j;
                    const QPointF step = away * i + across * (j % 2 ? -(j + 1) / 2 : j / 2);
                    order[size_t(index)] = {step.x() * step.x() + step.y() * step.y(), index};
                }
            }
            std::sort(order.begin(), order.end(), [](const Order &a, const Order &b) {
                return a.distance < b.distance || (a.distance == b.distance && a.index < b.index);
            });
            for (const Order &o : order) {
                const int i = o.index / (2 * kAcrossSteps + 1);
                const int j = o.index % (2 * kAcrossSteps + 1);
                const QPointF step = away * i + across * (j % 2 ? -(j + 1) / 2 : j / 2);
                places.append({r, r * (kAwaySteps + 1) + i, step, text.translated(step)});
            }
        }
        if (places.isEmpty())
            continue;

        for (Column &column : columns) {
            if (column.reach.isNull())
                continue;
            for (const QVector<QRectF> *list : {&fixed, &placedNames, &placedValues})
                for (const QRectF &t : *list)
                    if (overlaps(t, column.reach))
                        column.taken.append(t);
            for (int tool = 0; tool < edges.size(); ++tool)
                if (tool != value.tool && edgeBounds.at(tool).intersects(column.reach))
                    column.edges.append(tool);
        }
        const auto isFree = [&](const Place &place) {
            const Column &column = columns.at(place.column);
            return m_sceneRect.contains(place.text) && !overlapsAny(place.text, column.taken)
                && std::none_of(column.edges.cbegin(), column.edges.cend(),
                                [&](int tool) { return crosses(tool, place.text); });
        };
        // How much of a text lies outside the picture or under what it
        // should keep clear of, an outline crossing it counting as a band
        // of the outline's width; counted no further than `bound`.
        const auto covered = [&](const Place &place, double bound) {
            const QRectF &text = place.text;
            const Column &column = columns.at(place.column);
            double sum = area(text) - area(text.intersected(m_sceneRect));
            for (const QRectF &t : column.taken) {
                if (sum >= bound)
                    return sum;
                if (overlaps(t, text))
                    sum += area(t.intersected(text));
            }
            for (int tool : column.edges) {
                if (sum >= bound)
                    return sum;
                if (crosses(tool, text))
                    sum += kEdgeWidth * std::min(text.width(), text.height());
            }
            return sum;
        };

        auto best = std::find_if(places.cbegin(), places.cend(), isFree);
        if (best == places.cend()) {
            best = places.cbegin();
            double leastCovered = covered(*best, std::numeric_limits<double>::infinity());
            for (auto p = places.cbegin() + 1; p != places.cend(); ++p) {
                const double c = covered(*p, leastCovered);
                if (c < leastCovered) {
                    best = p;
                    leastCovered = c;
                }
            }
        }
        putInRoom(label, rooms[size_t(best->room)]);
        label->moveBox(best->step);
        placedValues.append(best->text);
    }
}
