// GraphicsView: where the tools' value and name labels go, and keeping them apart.
#include "graphicsview.h"

#include "graphicscircleitem.h"
#include "graphicslineitem.h"
#include "graphicsmarkitem.h"
#include "graphicsmarktextitem.h"
#include "graphicsmitdataitem.h"
#include "graphicspointitem.h"
#include "graphicstemplabelitem.h"
#include "graphicstextitem.h"
#include "graphicstoolnameitem.h"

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

// QRectF::intersects for rectangles of positive size, inline: the value
// labels' search tries it many thousand times in a crowded picture.
inline bool overlaps(const QRectF &a, const QRectF &b)
{
    return a.left() < b.right() && b.left() < a.right() && a.top() < b.bottom() && b.top() < a.bottom();
}

// How wide a tool's edge counts: its outline pen with a unit to spare on
// either side.
constexpr double kEdgeWidth = 5.0;

// The band a tool's outline is drawn in (scene units). An upright
// rectangle's band is the ring between two boxes, tested without a path;
// a line's or circle's is its stroke. A tool without an outline of its own
// (a point is its mark) has a null reach and crosses nothing.
struct Outline
{
    QRectF reach;      // the band's bounds
    QRectF inside;     // a rectangle's inside clear of the band
    QPainterPath band; // empty for a rectangle

    bool crosses(const QRectF &text) const
    {
        if (reach.isNull() || !overlaps(reach, text))
            return false;
        return band.isEmpty() ? !inside.contains(text) : band.intersects(text);
    }
};

Outline outlineOf(QGraphicsObject *item)
{
    Outline outline;
    if (!item || !item->isVisible())
        return outline;
    const QTransform toScene = item->sceneTransform();
    QPainterPath drawn;
    if (auto *line = qobject_cast<GraphicsLineItem *>(item)) {
        drawn.moveTo(line->line().p1());
        drawn.lineTo(line->line().p2());
    } else if (qobject_cast<GraphicsPointItem *>(item)) {
        return outline;
    } else if (auto *circle = qobject_cast<GraphicsCircleItem *>(item)) {
        drawn.addEllipse(circle->rect());
    } else if (auto *shape = qobject_cast<GraphicsShapeItem *>(item)) {
        if (toScene.type() <= QTransform::TxScale) {
            const QRectF r = toScene.mapRect(shape->rect());
            const double half = kEdgeWidth / 2;
            outline.reach = r.adjusted(-half, -half, half, half);
            outline.inside = r.adjusted(half, half, -half, -half);
            return outline;
        }
        drawn.addRect(shape->rect());
    } else {
        return outline;
    }
    QPainterPathStroker stroker;
    stroker.setWidth(kEdgeWidth);
    outline.band = toScene.map(stroker.createStroke(drawn));
    outline.reach = outline.band.boundingRect();
    return outline;
}

// Bounds of what outlineOf gives, cheaply: for passing by the tools far
// from a text without making their strokes.
QRectF outlineReach(QGraphicsObject *item)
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

bool crossesAny(const QVector<Outline> &outlines, const QRectF &text)
{
    return std::any_of(outlines.begin(), outlines.end(), [&text](const Outline &o) { return o.crosses(text); });
}

// What moves a rectangle over the picture's edge back inside; nothing for
// one inside or larger than the picture.
QPointF pulledIn(const QRectF &r, const QRectF &picture)
{
    QPointF by;
    if (r.width() <= picture.width())
        by.rx() = std::max(picture.left() - r.left(), 0.0) - std::max(r.right() - picture.right(), 0.0);
    if (r.height() <= picture.height())
        by.ry() = std::max(picture.top() - r.top(), 0.0) - std::max(r.bottom() - picture.bottom(), 0.0);
    return by;
}

// How far a marker's value may go round its usual place, in steps of
// half its length along it and of its height across.
constexpr int kMarkerValueSteps = 4;

// Where a marker's value may go, the orientation's usual place first (on
// the screen below the marker, or beside it when the view is quarter
// turned, on the other side where that leaves the picture), then the
// other side, the two sides across and the first two slid half their
// length along; every later one inside the picture.
QVector<QRectF> markerValueBoxes(int orientation, const QRectF &r, double W, double H)
{
    const auto clampTo = [](double v, double length, double extent) {
        return std::min(std::max(v, 0.0), extent - length);
    };
    constexpr double kLong = 70;
    constexpr double kShort = 22;
    QVector<QRectF> boxes;
    const bool upright = orientation == 0 || orientation == 1 || orientation == 4 || orientation == 5;
    if (upright) {
        const double x = clampTo(r.x() - (kLong - r.width()) / 2, kLong, W);
        const QRectF below(x, r.bottom(), kLong, kShort);
        const QRectF above(x, r.y() - kShort, kLong, kShort);
        if (orientation == 0 || orientation == 1)
            boxes << (below.bottom() > H ? above : below) << (below.bottom() > H ? below : above);
        else
            boxes << (above.y() < 0 ? below : above) << (above.y() < 0 ? above : below);
        const double y = clampTo(r.center().y() - kShort / 2, kShort, H);
        boxes << QRectF(r.right(), y, kLong, kShort) << QRectF(r.x() - kLong, y, kLong, kShort);
    } else {
        const double y = clampTo(r.y() - (kLong - r.height()) / 2, kLong, H);
        const QRectF right(r.right(), y, kShort, kLong);
        const QRectF left(r.x() - kShort, y, kShort, kLong);
        if (orientation == 2 || orientation == 3)
            boxes << (right.right() > W ? left : right) << (right.right() > W ? right : left);
        else
            boxes << (left.x() < 0 ? right : left) << (left.x() < 0 ? left : right);
        const double x = clampTo(r.center().x() - kShort / 2, kShort, W);
        boxes << QRectF(x, r.bottom(), kShort, kLong) << QRectF(x, r.y() - kLong, kShort, kLong);
    }
    const QRectF picture(0, 0, W, H);
    for (int i = boxes.size() - 1; i > 0; --i)
        if (!picture.contains(boxes.at(i)))
            boxes.remove(i);
    // then round the usual place, nearest first, in steps of half the
    // text's length along it and of its height across, pulled inside the
    // picture and off the marker
    const QRectF usual = boxes.front();
    const double stepX = upright ? kLong / 2 : kShort;
    const double stepY = upright ? kShort : kLong / 2;
    QVector<QPointF> steps;
    for (int i = -kMarkerValueSteps; i <= kMarkerValueSteps; ++i)
        for (int j = -kMarkerValueSteps; j <= kMarkerValueSteps; ++j)
            if (i != 0 || j != 0)
                steps << QPointF(i * stepX, j * stepY);
    std::stable_sort(steps.begin(), steps.end(), [](const QPointF &a, const QPointF &b) {
        return a.x() * a.x() + a.y() * a.y() < b.x() * b.x() + b.y() * b.y();
    });
    for (const QPointF &step : qAsConst(steps)) {
        QRectF box = usual.translated(step);
        box.translate(pulledIn(box, picture));
        if (picture.contains(box) && !overlaps(box, r))
            boxes << box;
    }
    return boxes;
}

// The first of the boxes no outline crosses; the first box when each is
// crossed.
QRectF clearOfOutlines(const QVector<QRectF> &boxes, const QVector<Outline> &outlines)
{
    const auto free = std::find_if(boxes.begin(), boxes.end(),
                                   [&outlines](const QRectF &box) { return !crossesAny(outlines, box); });
    return free == boxes.end() ? boxes.front() : *free;
}

} // namespace

void GraphicsView::setPointTempPos(GraphicsTempLabelItem *label, const QRectF &r)
{
    if (!label)
        return;
    putInRoom(label, labelRooms(m_orientation, r, m_sceneRect.width(), m_sceneRect.height()).front());
}

void GraphicsView::setMarkItemPos(GraphicsMarkTextItem *text, const QRectF &r)
{
    if (!text)
        return;
    // A marker's value keeps clear of the tools' outlines: where one crosses
    // the usual place, the value goes to the nearest place none crosses.
    const QVector<QRectF> boxes = markerValueBoxes(m_orientation, r, m_sceneRect.width(), m_sceneRect.height());
    QRectF reach;
    for (const QRectF &box : boxes)
        reach |= box;
    QVector<Outline> outlines;
    for (const QVector<ShapeToolRecord> *list : {&m_lines, &m_rects, &m_circles, &m_regions})
        for (const ShapeToolRecord &rec : *list)
            if (rec.item && rec.item->isVisible() && outlineReach(rec.item).intersects(reach))
                outlines.append(outlineOf(rec.item));
    text->setRect(clearOfOutlines(boxes, outlines));
}

void GraphicsView::setToolNamePos(GraphicsToolNameItem *item, const QPointF &tl, const QPointF &br)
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

void GraphicsView::setLineNamePos(GraphicsToolNameItem *item, const QPointF &p1, const QPointF &p2)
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

void GraphicsView::setToolNameContext(GraphicsToolNameItem *item, const QString &text, float, float, float, bool)
{
    if (!item)
        return;
    item->setText(text);
    item->show();
}

void GraphicsView::placeToolLabels()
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

bool overlapsAny(const QRectF &r, const QVector<QRectF> &taken)
{
    return std::any_of(taken.begin(), taken.end(), [&r](const QRectF &t) { return overlaps(t, r); });
}

// How far a value label may go from its mark: steps of half its width away
// from the mark (and one back, over the mark's side), and of its height up
// and down the screen. Enough to get past a neighbour's text, while the
// pointer still plainly belongs to its mark; in a small picture a text is a
// quarter of the picture wide, so a wider search would carry labels to the
// other end of it.
constexpr int kBackSteps = 1;
constexpr int kAwaySteps = 3;
constexpr int kAcrossSteps = 4;
constexpr int kColumns = kBackSteps + kAwaySteps + 1;
// and no further than one and a half text lengths from the spot it marks
constexpr double kReach = 1.5;
constexpr int kRows = 2 * kAcrossSteps + 1;

// What a unit of area costs a value that finds no free place: a name
// costs least, as it moves off the value afterwards; leaving the picture
// costs most.
constexpr double kNameCost = 0.25;
constexpr double kOutsideCost = 100.0;

double area(const QRectF &r)
{
    return r.isEmpty() ? 0.0 : r.width() * r.height();
}

// How far a point lies from a rectangle; 0 inside it.
double gapTo(const QPointF &p, const QRectF &r)
{
    const double dx = std::max({r.left() - p.x(), 0.0, p.x() - r.right()});
    const double dy = std::max({r.top() - p.y(), 0.0, p.y() - r.bottom()});
    return std::hypot(dx, dy);
}

// A value label, the mark it points at and the outline of its own tool.
struct ValueLabel
{
    GraphicsTempLabelItem *label;
    QRectF mark;
    int tool;
};

// The places a name tries, nearest first: in steps of the text's whole
// height across and half its width along the screen, along its tool's edge
// or further up, never down over its tool.
QVector<QPointF> nameSteps(const QPointF &along, const QPointF &across)
{
    QVector<QPointF> steps;
    for (int j = 1; j <= 6; ++j) {
        steps << along * j << along * -j << across * -j;
        for (int i = 1; i <= j; ++i)
            steps << across * -j + along * i << across * -j - along * i;
    }
    std::stable_sort(steps.begin(), steps.end(), [](const QPointF &a, const QPointF &b) {
        return a.x() * a.x() + a.y() * a.y() < b.x() * b.x() + b.y() * b.y();
    });
    return steps;
}

} // namespace

void GraphicsView::separateToolLabels()
{
    // each tool's name, value labels and outline, earliest tool first;
    // regions after the tools
    QVector<GraphicsToolNameItem *> names;
    QVector<ValueLabel> values;
    QVector<Outline> edges;
    const auto addShape = [&](ShapeToolRecord &rec) {
        const int tool = edges.size();
        names.append(rec.nameItem);
        edges.append(outlineOf(rec.item));
        if (rec.maxLabel && rec.maxMark)
            values.append({rec.maxLabel, rec.maxMark->rect(), tool});
        if (rec.minLabel && rec.minMark)
            values.append({rec.minLabel, rec.minMark->rect(), tool});
    };
    for (const QString &name : qAsConst(m_toolNames)) {
        if (PointToolRecord *point = findPoint(name)) {
            values.append({point->label, point->item->rect(), edges.size()});
            names.append(point->nameItem);
            edges.append(Outline());
        } else if (ShapeToolRecord *shape = findShape(name)) {
            addShape(*shape);
        }
    }
    for (ShapeToolRecord &rec : m_regions)
        addShape(rec);

    // The markers' values first keep clear of the outlines (the tools may
    // have moved since the markers were placed), as setMarkItemPos places
    // them.
    for (MarkerRecord &marker : m_markers)
        if (marker.text && marker.mark)
            marker.text->setRect(clearOfOutlines(
                markerValueBoxes(m_orientation, marker.mark->rect(), m_sceneRect.width(), m_sceneRect.height()),
                edges));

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

    // Names next: each takes the nearest free place along its tool's edge
    // or above it, off the marks and the names already placed.
    QVector<QRectF> placedNames;
    QVector<GraphicsToolNameItem *> placedNameItems;
    const auto nameStepsFor = [&](const QRectF &text) {
        return nameSteps(right * ((extent(text, right) + 2) / 2), down * (extent(text, down) + 2));
    };
    for (GraphicsToolNameItem *item : qAsConst(names)) {
        const QRectF text = labelTextRect(item);
        if (text.isEmpty())
            continue;
        QRectF placed = text;
        if (coversAny(text, fixed) || coversAny(text, placedNames)) {
            for (const QPointF &step : nameStepsFor(text)) {
                const QRectF moved = text.translated(step);
                if (m_sceneRect.contains(moved) && !coversAny(moved, fixed) && !coversAny(moved, placedNames)) {
                    item->setRect(item->rect().translated(step));
                    placed = moved;
                    break;
                }
            }
        }
        placedNames.append(placed);
        placedNameItems.append(item);
    }

    // Then the values: each takes the first place, nearest its mark first,
    // whose text lies inside the picture and clear of every mark, name and
    // value placed so far and of the other tools' outlines; with none free,
    // the first one a name alone is in the way of (the name moves off it
    // below); else the least covered place near the mark. The same tools
    // give the same places, so a report shows the labels where the window
    // does.
    QVector<QRectF> placedValues;
    for (const ValueLabel &value : qAsConst(values)) {
        GraphicsTempLabelItem *label = value.label;
        if (!label || !label->isVisible())
            continue;
        const std::array<LabelRoom, 2> rooms =
            labelRooms(m_orientation, value.mark, m_sceneRect.width(), m_sceneRect.height());
        // Most labels are free where they usually go, beside the mark.
        putInRoom(label, rooms[0]);
        const QRectF home = labelTextRect(label);
        if (!home.isEmpty() && m_sceneRect.contains(home) && !overlapsAny(home, fixed)
            && !overlapsAny(home, placedNames) && !overlapsAny(home, placedValues)) {
            bool crossed = false;
            for (int tool = 0; tool < edges.size() && !crossed; ++tool)
                crossed = tool != value.tool && edges.at(tool).crosses(home);
            if (!crossed) {
                placedValues.append(home);
                continue;
            }
        }

        // Beside the mark on the usual side, then nearest first: steps of
        // the text's whole height up or down the screen and of half its
        // width away from the mark (or one back over it), the pointer still
        // ending at the mark; a place over the picture's edge pulled in;
        // only places near the mark; then the same on the other side.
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
            QVector<QRectF> names;
            QVector<int> edges;
        };
        QVector<Column> columns(2 * kColumns);
        QVector<Place> places;
        places.reserve(2 * kColumns * kRows);
        for (int r = 0; r < 2; ++r) {
            putInRoom(label, rooms[size_t(r)]);
            const QRectF text = labelTextRect(label);
            if (text.isEmpty())
                continue;
            const QPointF tip = label->mapToScene(label->pointerTip());
            const double reach = kReach * std::max(text.width(), text.height());
            const QPointF across = down * (extent(text, down) + 2);
            const QPointF offMark = text.center() - value.mark.center();
            const double side = offMark.x() * right.x() + offMark.y() * right.y() < 0 ? -1.0 : 1.0;
            const QPointF away = right * (side * (extent(text, right) + 2) / 2);
            const int first = places.size();
            for (int c = 0; c < kColumns; ++c) {
                for (int j = 0; j < kRows; ++j) {
                    QPointF step = away * (c - kBackSteps) + across * (j % 2 ? -(j + 1) / 2 : j / 2);
                    step += pulledIn(text.translated(step), m_sceneRect);
                    const QRectF moved = text.translated(step);
                    if (gapTo(tip, moved) > reach)
                        continue;
                    places.append({r, r * kColumns + c, step, moved});
                    columns[r * kColumns + c].reach |= moved;
                }
            }
            // nearest first; equally near ones in the order they are made
            std::stable_sort(places.begin() + first, places.end(), [](const Place &a, const Place &b) {
                return a.step.x() * a.step.x() + a.step.y() * a.step.y()
                     < b.step.x() * b.step.x() + b.step.y() * b.step.y();
            });
        }
        if (places.isEmpty())
            continue;

        for (Column &column : columns) {
            if (column.reach.isNull())
                continue;
            for (const QVector<QRectF> *list : {&fixed, &placedValues})
                for (const QRectF &t : *list)
                    if (overlaps(t, column.reach))
                        column.taken.append(t);
            for (const QRectF &t : qAsConst(placedNames))
                if (overlaps(t, column.reach))
                    column.names.append(t);
            for (int tool = 0; tool < edges.size(); ++tool)
                if (tool != value.tool && edges.at(tool).crosses(column.reach))
                    column.edges.append(tool);
        }
        const auto isFreeButNames = [&](const Place &place) {
            const Column &column = columns.at(place.column);
            return m_sceneRect.contains(place.text) && !overlapsAny(place.text, column.taken)
                && std::none_of(column.edges.cbegin(), column.edges.cend(),
                                [&](int tool) { return edges.at(tool).crosses(place.text); });
        };
        const auto isFree = [&](const Place &place) {
            return isFreeButNames(place) && !overlapsAny(place.text, columns.at(place.column).names);
        };
        // How much of a text lies outside the picture or under what it
        // should keep clear of, an outline crossing it counting as a band
        // of the outline's width; counted no further than `bound`.
        const auto covered = [&](const Place &place, double bound) {
            const QRectF &text = place.text;
            const Column &column = columns.at(place.column);
            double sum = kOutsideCost * (area(text) - area(text.intersected(m_sceneRect)));
            for (const QRectF &t : column.taken) {
                if (sum >= bound)
                    return sum;
                if (overlaps(t, text))
                    sum += area(t.intersected(text));
            }
            for (const QRectF &t : column.names) {
                if (sum >= bound)
                    return sum;
                if (overlaps(t, text))
                    sum += kNameCost * area(t.intersected(text));
            }
            for (int tool : column.edges) {
                if (sum >= bound)
                    return sum;
                if (edges.at(tool).crosses(text))
                    sum += kEdgeWidth * std::min(text.width(), text.height());
            }
            return sum;
        };

        auto best = std::find_if(places.cbegin(), places.cend(), isFree);
        if (best == places.cend())
            best = std::find_if(places.cbegin(), places.cend(), isFreeButNames);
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

    // Last, a name a value had to take moves off it to the nearest place
    // clear of the marks, the values and the other names, the same steps a
    // name takes off a mark; with none free it stays.
    for (int n = 0; n < placedNames.size(); ++n) {
        const QRectF text = placedNames.at(n);
        if (!overlapsAny(text, placedValues))
            continue;
        for (const QPointF &step : nameStepsFor(text)) {
            const QRectF moved = text.translated(step);
            bool free = m_sceneRect.contains(moved) && !overlapsAny(moved, fixed) && !overlapsAny(moved, placedValues);
            for (int other = 0; other < placedNames.size() && free; ++other)
                free = other == n || !overlaps(moved, placedNames.at(other));
            if (free) {
                GraphicsToolNameItem *item = placedNameItems.at(n);
                item->setRect(item->rect().translated(step));
                placedNames[n] = moved;
                break;
            }
        }
    }
}
