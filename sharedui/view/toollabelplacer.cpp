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
#include <numeric>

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

// QRectF::contains and operator| for rectangles of positive size, inline.
inline bool contains(const QRectF &outer, const QRectF &r)
{
    return outer.left() <= r.left() && r.right() <= outer.right() && outer.top() <= r.top()
        && r.bottom() <= outer.bottom();
}

inline QRectF united(const QRectF &a, const QRectF &b)
{
    return QRectF(QPointF(std::min(a.left(), b.left()), std::min(a.top(), b.top())),
                  QPointF(std::max(a.right(), b.right()), std::max(a.bottom(), b.bottom())));
}

// How wide a tool's edge counts: its outline pen with a unit to spare on
// either side.
constexpr double kEdgeWidth = 5.0;

// Whether the segment meets the rectangle (Liang-Barsky clipping).
inline bool segmentMeets(const QLineF &line, const QRectF &r)
{
    const double dx = line.dx();
    const double dy = line.dy();
    double t0 = 0.0;
    double t1 = 1.0;
    const double p[4] = {-dx, dx, -dy, dy};
    const double q[4] = {line.x1() - r.left(), r.right() - line.x1(), line.y1() - r.top(), r.bottom() - line.y1()};
    for (int i = 0; i < 4; ++i) {
        if (p[i] == 0.0) {
            if (q[i] < 0.0)
                return false;
            continue;
        }
        const double t = q[i] / p[i];
        if (p[i] < 0.0)
            t0 = std::max(t0, t);
        else
            t1 = std::min(t1, t);
        if (t0 > t1)
            return false;
    }
    return true;
}

// Where a point lies against an upright ellipse of centre c and half-axes
// a, b: below 1 inside, above 1 outside.
inline double ellipseLevel(const QPointF &p, const QPointF &c, double a, double b)
{
    const double x = (p.x() - c.x()) / a;
    const double y = (p.y() - c.y()) / b;
    return x * x + y * y;
}

// The band a tool's outline is drawn in (scene units), kEdgeWidth wide:
// for an upright rectangle the ring between two boxes, for a line the
// segment widened to a box, for an upright ellipse the ring between two
// ellipses; a stroke's path only for a turned tool. The tests are this
// cheap because every value label tries them a few hundred times per
// frame in a crowded picture. A tool without an outline of its own (a
// point is its mark) has a null reach and crosses nothing.
struct Outline
{
    enum Kind { None, Box, Segment, Ellipse, Stroke };
    Kind kind = None;
    QRectF reach;      // the band's bounds
    QRectF figure;     // a rectangle or the ellipse's bounds
    QRectF inside;     // a rectangle's inside clear of the band
    QLineF segment;
    QPainterPath band; // a turned tool's stroke

    bool crosses(const QRectF &text) const
    {
        if (kind == None || !overlaps(reach, text))
            return false;
        const double half = kEdgeWidth / 2;
        switch (kind) {
        case Box:
            return !inside.contains(text);
        case Segment:
            return segmentMeets(segment, text.adjusted(-half, -half, half, half));
        case Ellipse: {
            const QPointF c = figure.center();
            const double a = figure.width() / 2;
            const double b = figure.height() / 2;
            const QPointF nearest(std::clamp(c.x(), text.left(), text.right()),
                                  std::clamp(c.y(), text.top(), text.bottom()));
            if (ellipseLevel(nearest, c, a + half, b + half) > 1.0)
                return false;
            if (a <= half || b <= half)
                return true;
            for (const QPointF &corner : {text.topLeft(), text.topRight(), text.bottomLeft(), text.bottomRight()})
                if (ellipseLevel(corner, c, a - half, b - half) >= 1.0)
                    return true;
            return false;
        }
        case Stroke:
            return band.intersects(text);
        case None:
            break;
        }
        return false;
    }
};

Outline outlineOf(QGraphicsObject *item)
{
    Outline outline;
    if (!item || !item->isVisible())
        return outline;
    const QTransform toScene = item->sceneTransform();
    const bool upright = toScene.type() <= QTransform::TxScale;
    const double half = kEdgeWidth / 2;
    QPainterPath drawn;
    if (auto *line = qobject_cast<GraphicsLineItem *>(item)) {
        if (upright) {
            outline.kind = Outline::Segment;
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
            outline.kind = Outline::Ellipse;
            outline.figure = toScene.mapRect(circle->rect());
            outline.reach = outline.figure.adjusted(-half, -half, half, half);
            return outline;
        }
        drawn.addEllipse(circle->rect());
    } else if (auto *shape = qobject_cast<GraphicsShapeItem *>(item)) {
        if (upright) {
            outline.kind = Outline::Box;
            outline.figure = toScene.mapRect(shape->rect());
            outline.reach = outline.figure.adjusted(-half, -half, half, half);
            outline.inside = outline.figure.adjusted(half, half, -half, -half);
            return outline;
        }
        drawn.addRect(shape->rect());
    } else {
        return outline;
    }
    QPainterPathStroker stroker;
    stroker.setWidth(kEdgeWidth);
    outline.kind = Outline::Stroke;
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
inline QPointF pulledIn(const QRectF &r, const QRectF &picture)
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
// other side, the two sides across and places round the usual one; every
// later one inside the picture.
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
    if (!crossesAny(outlines, boxes.front()))
        return boxes.front();
    QRectF reach;
    for (const QRectF &box : boxes)
        reach = reach.isNull() ? box : united(reach, box);
    QVector<const Outline *> near;
    for (const Outline &outline : outlines)
        if (outline.crosses(reach))
            near.append(&outline);
    const auto free = std::find_if(boxes.begin() + 1, boxes.end(), [&near](const QRectF &box) {
        return std::none_of(near.begin(), near.end(), [&box](const Outline *o) { return o->crosses(box); });
    });
    return free == boxes.end() ? boxes.front() : *free;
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

bool overlapsAny(const QRectF &r, const QVector<QRectF> &taken)
{
    return std::any_of(taken.begin(), taken.end(), [&r](const QRectF &t) { return overlaps(t, r); });
}

// Where a value label may go round its mark: steps of a quarter of its
// width away from the mark (two back, over the mark) and of half its height
// up and down the screen, no further than twice the text's length from the
// spot it marks. Enough to get past a neighbour's text while the pointer
// still plainly belongs to its mark: in a small picture a text is a quarter
// of the picture wide, so a wider search would carry it across the picture.
constexpr int kAlongParts = 4;
constexpr int kAcrossParts = 2;
constexpr int kBackSteps = 2;
constexpr int kAwaySteps = 6;
constexpr int kAcrossSteps = 8;
constexpr int kColumns = kBackSteps + kAwaySteps + 1;
constexpr double kReach = 2.0;
// What is near the places is gathered for this many columns at a time.
constexpr int kColumnGroup = 3;
constexpr int kColumnGroups = (kColumns + kColumnGroup - 1) / kColumnGroup;
constexpr int kRows = 2 * kAcrossSteps + 1;

// What a unit of area under a name costs a value that finds no free
// place, against one under anything else: little, as the name moves off
// the value afterwards.
constexpr double kNameCost = 0.25;

// With this many values or fewer covered, the values are placed once more
// with those first: a crowded corner often has room for all in another
// order. More covered ones would rarely fit either way, and each try costs
// a whole search.
constexpr int kRetriedCovers = 3;

double area(const QRectF &r)
{
    return r.isEmpty() ? 0.0 : r.width() * r.height();
}

// The step of a value label's place `index`: columns of kRows places
// away from the mark, the first kBackSteps back over it; in each column
// the places beside the mark first, then alternately up and down.
inline QPointF stepOf(const QPointF &away, const QPointF &across, int index)
{
    const int j = index % kRows;
    return away * (index / kRows - kBackSteps) + across * (j % 2 ? -(j + 1) / 2 : j / 2);
}

// The square of how far a point lies from a rectangle; 0 inside it.
inline double squaredGap(const QPointF &p, const QRectF &r)
{
    const double dx = std::max({r.left() - p.x(), 0.0, p.x() - r.right()});
    const double dy = std::max({r.top() - p.y(), 0.0, p.y() - r.bottom()});
    return dx * dx + dy * dy;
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

void ToolLabelPlacer::separateToolLabels()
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

    // The markers' values first keep clear of the outlines: the tools may
    // have moved since the markers were placed.
    for (const MarkerRecord &marker : m_markers)
        if (marker.text && marker.mark)
            setMarkItemPos(marker.text, marker.mark->rect());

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
    struct Choice
    {
        bool placed = false;
        bool covered = false; // by something other than a name
        int room = 0;
        QPointF step;
    };
    QVector<QRectF> placedValues;
    // Places the values in the given order; gives how many found no place
    // clear of everything but names.
    const auto placeValues = [&](const QVector<int> &order, QVector<Choice> &choices) {
        placedValues.clear();
        choices.fill(Choice(), values.size());
        int covers = 0;
        for (int v : order) {
            const ValueLabel &value = values.at(v);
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
                    choices[v].placed = true;
                    placedValues.append(home);
                    continue;
                }
            }

            // Beside the mark on the usual side, nearest first, then the same
            // on the other side: steps away from the mark (or back over it) and
            // up or down the screen, the pointer still ending at the mark; a
            // place over the picture's edge pulled in; only places near the
            // spot the label marks.
            struct Room
            {
                QRectF text;
                QPointF tip;
                QPointF away;
                QPointF across;
                double reach;
                // the steps, nearest first; equally near ones in the order made
                std::array<std::pair<double, int>, kColumns * kRows> order;
            };
            std::array<Room, 2> search;
            // What the places of kColumnGroup neighbouring columns (a column:
            // the places at one distance from the mark) must keep clear of,
            // gathered when the search first gets there.
            struct Column
            {
                QRectF reach;
                bool gathered = false;
                QVector<QRectF> taken;
                QVector<QRectF> names;
                QVector<int> edges;
            };
            std::array<Column, 2 * kColumnGroups> columns;
            QRectF neighbourhood;
            for (size_t r = 0; r < 2; ++r) {
                Room &room = search[r];
                putInRoom(label, rooms[r]);
                room.text = labelTextRect(label);
                if (room.text.isEmpty())
                    continue;
                room.tip = label->mapToScene(label->pointerTip());
                room.reach = kReach * std::max(room.text.width(), room.text.height());
                room.across = down * ((extent(room.text, down) + 2) / kAcrossParts);
                const QPointF offMark = room.text.center() - value.mark.center();
                const double side = offMark.x() * right.x() + offMark.y() * right.y() < 0 ? -1.0 : 1.0;
                room.away = right * (side * (extent(room.text, right) + 2) / kAlongParts);
                for (int index = 0; index < kColumns * kRows; ++index) {
                    const QPointF step = stepOf(room.away, room.across, index);
                    room.order[size_t(index)] = {step.x() * step.x() + step.y() * step.y(), index};
                }
                std::sort(room.order.begin(), room.order.end());
                // A column's places, pulled in or not, lie between its top
                // and bottom ones pulled in.
                for (int c = 0; c < kColumns; ++c) {
                    QRectF ends[2];
                    for (int e = 0; e < 2; ++e) {
                        const int index = c * kRows + kRows - 2 + e; // the column's last up and down
                        const QRectF end = room.text.translated(stepOf(room.away, room.across, index));
                        ends[e] = end.translated(pulledIn(end, m_sceneRect));
                    }
                    Column &column = columns[r * kColumnGroups + size_t(c / kColumnGroup)];
                    const QRectF reach = united(ends[0], ends[1]);
                    column.reach = column.reach.isNull() ? reach : united(column.reach, reach);
                    neighbourhood = neighbourhood.isNull() ? reach : united(neighbourhood, reach);
                }
            }
            if (neighbourhood.isNull())
                continue;

            // What comes near any place, then near each column.
            Column near;
            for (const QVector<QRectF> *list : {&fixed, &placedValues})
                for (const QRectF &t : *list)
                    if (overlaps(t, neighbourhood))
                        near.taken.append(t);
            for (const QRectF &t : qAsConst(placedNames))
                if (overlaps(t, neighbourhood))
                    near.names.append(t);
            for (int tool = 0; tool < edges.size(); ++tool)
                if (tool != value.tool && edges.at(tool).crosses(neighbourhood))
                    near.edges.append(tool);
            const auto columnAt = [&](int index) -> const Column & {
                Column &column = columns[size_t(index)];
                if (!column.gathered) {
                    column.gathered = true;
                    for (const QRectF &t : qAsConst(near.taken))
                        if (overlaps(t, column.reach))
                            column.taken.append(t);
                    for (const QRectF &t : qAsConst(near.names))
                        if (overlaps(t, column.reach))
                            column.names.append(t);
                    for (int tool : qAsConst(near.edges))
                        if (edges.at(tool).crosses(column.reach))
                            column.edges.append(tool);
                }
                return column;
            };
            const auto crossed = [&](const Column &o, const QRectF &text) {
                return std::any_of(o.edges.cbegin(), o.edges.cend(),
                                   [&](int tool) { return edges.at(tool).crosses(text); });
            };
            // How much of a text lies under what it should keep clear of, an
            // outline crossing it counting as a band of the outline's width;
            // counted no further than `bound`.
            const auto covered = [&](const Column &o, const QRectF &text, double bound) {
                double sum = 0.0;
                for (const QRectF &t : o.taken) {
                    if (sum >= bound)
                        return sum;
                    if (overlaps(t, text))
                        sum += area(t.intersected(text));
                }
                for (const QRectF &t : o.names) {
                    if (sum >= bound)
                        return sum;
                    if (overlaps(t, text))
                        sum += kNameCost * area(t.intersected(text));
                }
                for (int tool : o.edges) {
                    if (sum >= bound)
                        return sum;
                    if (edges.at(tool).crosses(text))
                        sum += kEdgeWidth * std::min(text.width(), text.height());
                }
                return sum;
            };
            // Walks the places in order until `visit` says stop.
            const auto walk = [&](const auto &visit) {
                for (size_t r = 0; r < 2; ++r) {
                    const Room &room = search[r];
                    if (room.text.isEmpty())
                        continue;
                    for (const auto &o : room.order) {
                        QPointF step = stepOf(room.away, room.across, o.second);
                        step += pulledIn(room.text.translated(step), m_sceneRect);
                        const QRectF text = room.text.translated(step);
                        if (squaredGap(room.tip, text) > room.reach * room.reach)
                            continue;
                        const int c = o.second / kRows - kBackSteps;
                        const int j = o.second % kRows;
                        const bool coarse = c % 2 == 0 && (j % 4 == 0 || j % 4 == 3);
                        const int group = int(r) * kColumnGroups + o.second / kRows / kColumnGroup;
                        if (!visit(int(r), columnAt(group), step, text, coarse))
                            return;
                    }
                }
            };

            // the first free place, else the first only names are in the way
            // of, else the least covered of the coarser places inside the
            // picture
            struct Found
            {
                bool found = false;
                int room = 0;
                QPointF step;
                QRectF text;
            };
            Found best;
            Found butNames;
            struct Seen
            {
                int room;
                const Column *column;
                QPointF step;
                QRectF text;
            };
            QVector<Seen> coarsePlaces; // inside the picture, for the least covered
            QRectF lastBlocker;
            walk([&](int room, const Column &o, const QPointF &step, const QRectF &text, bool coarse) {
                if (!contains(m_sceneRect, text))
                    return true;
                if (coarse || coarsePlaces.isEmpty())
                    coarsePlaces.append({room, &o, step, text});
                // neighbouring places are mostly blocked by the same text
                if (overlaps(lastBlocker, text))
                    return true;
                const auto blocker = std::find_if(o.taken.cbegin(), o.taken.cend(),
                                                  [&text](const QRectF &t) { return overlaps(t, text); });
                if (blocker != o.taken.cend()) {
                    lastBlocker = *blocker;
                    return true;
                }
                if (crossed(o, text))
                    return true;
                if (!overlapsAny(text, o.names)) {
                    best = {true, room, step, text};
                    return false;
                }
                if (!butNames.found)
                    butNames = {true, room, step, text};
                return true;
            });
            if (!best.found)
                best = butNames;
            const bool noneClear = !best.found;
            if (!best.found) {
                double leastCovered = std::numeric_limits<double>::infinity();
                for (const Seen &place : qAsConst(coarsePlaces)) {
                    const double c = covered(*place.column, place.text, leastCovered);
                    if (!best.found || c < leastCovered) {
                        best = {true, place.room, place.step, place.text};
                        leastCovered = c;
                    }
                }
            }
            if (!best.found)
                continue;
            covers += noneClear ? 1 : 0;
            choices[v] = {true, noneClear, best.room, best.step};
            placedValues.append(best.text);
        }
        return covers;
    };
    QVector<int> order(values.size());
    std::iota(order.begin(), order.end(), 0);
    QVector<Choice> choices;
    const int covers = placeValues(order, choices);
    // A few values covered: once more with those first, kept where fewer
    // are covered.
    if (covers > 0 && covers <= kRetriedCovers) {
        QVector<int> again;
        for (int v : qAsConst(order))
            if (choices.at(v).covered)
                again.append(v);
        for (int v : qAsConst(order))
            if (!choices.at(v).covered)
                again.append(v);
        const QVector<QRectF> firstPlaced = placedValues;
        QVector<Choice> retried;
        if (placeValues(again, retried) < covers)
            choices = retried;
        else
            placedValues = firstPlaced;
    }
    for (int v = 0; v < values.size(); ++v) {
        GraphicsTempLabelItem *label = values.at(v).label;
        if (!label || !label->isVisible() || !choices.at(v).placed)
            continue;
        const std::array<LabelRoom, 2> rooms =
            labelRooms(m_orientation, values.at(v).mark, m_sceneRect.width(), m_sceneRect.height());
        putInRoom(label, rooms[size_t(choices.at(v).room)]);
        label->moveBox(choices.at(v).step);
    }

    // Last, a name a value had to take moves off it to the nearest place
    // clear of the marks, the values and the other names, the same steps a
    // name takes off a mark; with none free it stays.
    for (int n = 0; n < placedNames.size(); ++n) {
        const QRectF text = placedNames.at(n);
        if (!overlapsAny(text, placedValues))
            continue;
        const QVector<QPointF> steps = nameStepsFor(text);
        QRectF neighbourhood = text;
        for (const QPointF &step : steps)
            neighbourhood = united(neighbourhood, text.translated(step));
        QVector<QRectF> taken;
        for (const QVector<QRectF> *list : {&fixed, &placedValues})
            for (const QRectF &t : *list)
                if (overlaps(t, neighbourhood))
                    taken.append(t);
        for (int other = 0; other < placedNames.size(); ++other)
            if (other != n && overlaps(placedNames.at(other), neighbourhood))
                taken.append(placedNames.at(other));
        for (const QPointF &step : steps) {
            const QRectF moved = text.translated(step);
            if (contains(m_sceneRect, moved) && !overlapsAny(moved, taken)) {
                GraphicsToolNameItem *item = placedNameItems.at(n);
                item->setRect(item->rect().translated(step));
                placedNames[n] = moved;
                break;
            }
        }
    }
}
