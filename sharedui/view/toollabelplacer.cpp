// ToolLabelPlacer: where the tools' value and name labels go, and keeping them apart.
#include "toollabelplacer.h"

#include "graphicsmarkitem.h"
#include "graphicsmarktextitem.h"
#include "graphicsmitdataitem.h"
#include "graphicspointitem.h"
#include "graphicstemplabelitem.h"
#include "graphicstoolnameitem.h"
#include "globalmarkers.h"
#include "labelgeometry.h"
#include "markervalueplaces.h"
#include "placementkey.h"
#include "tooloutline.h"
#include "valuelabelsearch.h"
#include "viewframe.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <deque>
#include <utility>

ToolLabelPlacer::ToolLabelPlacer(const ViewFrame &frame, const ViewTransformer &transformer, ToolStore &tools,
                                 const GlobalMarkers &markers)
    : m_transformer(transformer)
    , m_tools(tools)
    , m_orientation(transformer.orientationCode())
    , m_sceneRect(frame.sceneRect())
    , m_textScale(frame.textScale())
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
    LabelGeometry::putInRoom(
        label, LabelGeometry::valueRooms(m_orientation, r, m_sceneRect.width(), m_sceneRect.height(), m_textScale)
                   .front());
}

void ToolLabelPlacer::setMarkItemPos(GraphicsMarkTextItem *text, const QRectF &r) const
{
    if (!text)
        return;
    // A marker's value keeps clear of the tools' outlines and of the other
    // markers' marks and of the values of the markers before it: where one
    // is in the way at the usual place, the value goes to the nearest place
    // clear of all. Only earlier values count, so each value's place
    // follows from the marks alone, whichever marker is placed first.
    text->setTextScale(m_textScale);
    const QVector<QRectF> boxes =
        MarkerValuePlaces::boxes(m_orientation, r, m_sceneRect.width(), m_sceneRect.height(), m_textScale);
    QRectF reach;
    for (const QRectF &box : boxes)
        reach |= box;
    QVector<ToolOutline> outlines;
    for (const QVector<ShapeToolRecord> *list : {&m_lines, &m_rects, &m_circles, &m_regions})
        for (const ShapeToolRecord &rec : *list)
            if (rec.item && rec.item->isVisible() && ToolOutline::reachOf(rec.item).intersects(reach))
                outlines.append(ToolOutline::of(rec.item));
    QVector<QRectF> taken;
    bool earlier = true;
    for (const MarkerRecord &marker : m_markers) {
        if (marker.text == text) {
            earlier = false;
            continue;
        }
        // a mark's rectangle holds a margin round its sign: a value may
        // reach a little into it
        if (marker.mark && marker.mark->isVisible())
            taken.append(marker.mark->mapRectToScene(marker.mark->rect()).adjusted(2, 2, -2, -2));
        if (earlier && marker.text && marker.text->isVisible())
            taken.append(marker.text->mapRectToScene(marker.text->rect()));
    }
    text->setRect(MarkerValuePlaces::clearOf(boxes, outlines, taken));
}

void ToolLabelPlacer::setToolNamePos(GraphicsToolNameItem *item, const QPointF &tl, const QPointF &br) const
{
    if (!item)
        return;
    const double W = m_sceneRect.width();
    const double H = m_sceneRect.height();
    // the name's box along and across the screen and its gap to the tool,
    // whole scene units in the text scale; off: how far its near edge lies
    // from the tool
    const double w = std::round(30 * m_textScale);
    const double h = std::round(22 * m_textScale);
    const double gap = std::round(3 * m_textScale);
    const double off = h + gap;
    QRectF box;
    switch (m_orientation) {
    case 1:
        box = QRectF(br.x() - w, tl.y() - off, w, h);
        if (box.y() < 0)
            box.moveTop(br.y() + gap);
        break;
    case 2:
        box = QRectF(tl.x() - off, br.y() - w, h, w);
        if (box.x() < 0)
            box.moveLeft(br.x() + gap);
        break;
    case 3:
        box = QRectF(tl.x() - off, tl.y(), h, w);
        if (box.x() < 0)
            box.moveLeft(br.x() + gap);
        break;
    case 4:
        box = QRectF(br.x() - w, br.y() + gap, w, h);
        if (box.y() + h > H)
            box.moveTop(tl.y() - off);
        break;
    case 5:
        box = QRectF(tl.x(), br.y() + gap, w, h);
        if (box.y() + h > H)
            box.moveTop(tl.y() - off);
        break;
    case 6:
        box = QRectF(br.x() + gap, tl.y(), h, w);
        if (box.x() + h > W)
            box.moveLeft(tl.x() - off);
        break;
    case 7:
        box = QRectF(br.x() + gap, br.y() - w, h, w);
        if (box.x() + h > W)
            box.moveLeft(tl.x() - off);
        break;
    default:
        box = QRectF(tl.x(), tl.y() - off, w, h);
        if (box.y() < 0)
            box.moveTop(br.y() + gap);
        break;
    }
    item->setTextScale(m_textScale);
    item->setRect(box);
}

void ToolLabelPlacer::setLineNamePos(GraphicsToolNameItem *item, const QPointF &p1, const QPointF &p2) const
{
    if (!item)
        return;
    const double w = std::round(30 * m_textScale);
    const double h = std::round(22 * m_textScale);
    const double gap = std::round(3 * m_textScale);
    const double off = h + gap;
    QRectF box;
    if (isQuarterTurned()) {
        const double x = p2.x() >= p1.x() ? p1.x() - off : p1.x() + gap;
        box = QRectF(x, p1.y() - w / 2, h, w);
    } else {
        const double y = p2.y() >= p1.y() ? p1.y() - off : p1.y() + gap;
        box = QRectF(p1.x() - w / 2, y, w, h);
    }
    box.moveLeft(std::max(0.0, std::min(m_sceneRect.width() - box.width(), box.x())));
    box.moveTop(std::max(0.0, std::min(m_sceneRect.height() - box.height(), box.y())));
    item->setTextScale(m_textScale);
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

// The places a name tries when none of nameSteps() is free: the same steps
// every way round it, down over its tool too, nearest first, up to three
// steps away (a crowded view tries them every frame). A name a little off
// its usual side is still plainly its tool's; one left on a mark or a text
// is not read at all.
QVector<QPointF> nameStepsAround(const QPointF &along, const QPointF &across)
{
    QVector<QPointF> steps;
    for (int j = 1; j <= 3; ++j)
        for (int i = -j; i <= j; ++i)
            for (int k = -j; k <= j; ++k)
                if (std::max(std::abs(i), std::abs(k)) == j)
                    steps << along * i + across * k;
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
    QVector<ToolOutline> edges;
    const auto addShape = [&](ShapeToolRecord &rec) {
        const int tool = edges.size();
        names.append(rec.nameItem);
        edges.append(ToolOutline::of(rec.item));
        if (rec.maxLabel && rec.maxMark)
            values.append({rec.maxLabel, rec.maxMark->rect(), tool});
        if (rec.minLabel && rec.minMark)
            values.append({rec.minLabel, rec.minMark->rect(), tool});
    };
    for (const QString &name : qAsConst(m_toolNames)) {
        if (PointToolRecord *point = findPoint(name)) {
            values.append({point->label, point->item->rect(), edges.size()});
            names.append(point->nameItem);
            edges.append(ToolOutline());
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

    // What no text goes over: the frame's markers and their values, the
    // meter panels, the points and the tools' hottest and coldest spots.
    QVector<QRectF> fixed;
    for (const MarkerRecord &marker : m_markers) {
        const QRectF text = LabelGeometry::textRect(marker.text);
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
    // or above it, off the marks, the names already placed and the other
    // tools' outlines; where every place nearby is crossed by an outline,
    // the nearest one off the marks and names; a name on a mark or a name
    // with none of those free tries every way round it.
    QVector<QRectF> placedNames;
    QVector<GraphicsToolNameItem *> placedNameItems;
    // names of one size share their steps
    std::deque<std::pair<QSizeF, QVector<QPointF>>> stepsBySize;
    const auto nameStepsFor = [&](const QRectF &text) -> const QVector<QPointF> & {
        for (const auto &known : stepsBySize)
            if (known.first.width() == text.width() && known.first.height() == text.height())
                return known.second;
        stepsBySize.emplace_back(text.size(), nameSteps(right * ((LabelGeometry::extent(text, right) + 2) / 2),
                                                        down * (LabelGeometry::extent(text, down) + 2)));
        return stepsBySize.back().second;
    };
    std::deque<std::pair<QSizeF, QVector<QPointF>>> aroundBySize;
    const auto nameStepsAroundFor = [&](const QRectF &text) -> const QVector<QPointF> & {
        for (const auto &known : aroundBySize)
            if (known.first.width() == text.width() && known.first.height() == text.height())
                return known.second;
        aroundBySize.emplace_back(text.size(),
                                  nameStepsAround(right * ((LabelGeometry::extent(text, right) + 2) / 2),
                                                  down * (LabelGeometry::extent(text, down) + 2)));
        return aroundBySize.back().second;
    };
    // Where a name's places lie: the text and every step from it.
    const auto stepsReach = [](const QRectF &text, const QVector<QPointF> &steps) {
        QRectF reach = text;
        for (const QPointF &step : steps)
            reach = LabelGeometry::united(reach, text.translated(step));
        return reach;
    };
    // The names' places follow from their texts, the fixed texts and the
    // outlines alone: where those are exactly as last time, so are they.
    PlacementKey namesKey;
    namesKey.add(m_sceneRect);
    namesKey.add(right);
    namesKey.add(down);
    for (GraphicsToolNameItem *item : qAsConst(names))
        namesKey.add(LabelGeometry::textRect(item));
    namesKey.add(fixed);
    namesKey.add(edges);
    const bool namesKept = m_nameMemo.valid && m_nameMemo.namesKey == namesKey;
    QVector<QPointF> nameShifts(names.size());
    for (int tool = 0; tool < names.size(); ++tool) {
        GraphicsToolNameItem *item = names.at(tool);
        const QRectF text = LabelGeometry::textRect(item);
        if (text.isEmpty())
            continue;
        if (namesKept) {
            const QPointF shift = m_nameMemo.nameShifts.at(tool);
            if (!shift.isNull())
                item->setRect(item->rect().translated(shift));
            placedNames.append(text.translated(shift));
            placedNameItems.append(item);
            continue;
        }
        QRectF placed = text;
        // the first place clear of texts and outlines, else (for a name on
        // a text) the first clear of texts, in one walk of the steps; only
        // what lies near the steps' places can be in their way
        const auto firstClear = [&](const QVector<QPointF> &steps, bool textClear) {
            const QRectF reach = stepsReach(text, steps);
            QVector<QRectF> near;
            for (const QVector<QRectF> *list : {&qAsConst(fixed), &qAsConst(placedNames)})
                for (const QRectF &t : *list)
                    if (LabelGeometry::overlaps(t, reach))
                        near.append(t);
            QVector<int> nearEdges;
            for (int e = 0; e < edges.size(); ++e)
                if (e != tool && edges.at(e).kind != ToolOutline::None
                    && LabelGeometry::overlaps(edges.at(e).reach, reach))
                    nearEdges.append(e);
            int clearOfAll = -1;
            int clearOfTextsOnly = -1;
            // places near each other are mostly blocked by the same text
            QRectF lastBlocker;
            for (int i = 0; i < steps.size() && clearOfAll < 0; ++i) {
                const QRectF moved = text.translated(steps.at(i));
                // every text here has a positive size, where overlapping is
                // intersecting
                if (!LabelGeometry::contains(m_sceneRect, moved) || LabelGeometry::overlaps(lastBlocker, moved))
                    continue;
                const auto blocker = std::find_if(near.cbegin(), near.cend(),
                                                  [&moved](const QRectF &t) { return LabelGeometry::overlaps(t, moved); });
                if (blocker != near.cend()) {
                    lastBlocker = *blocker;
                    continue;
                }
                const bool crossed = std::any_of(nearEdges.cbegin(), nearEdges.cend(),
                                                 [&](int e) { return edges.at(e).crosses(moved); });
                if (!crossed)
                    clearOfAll = i;
                else if (clearOfTextsOnly < 0)
                    clearOfTextsOnly = i;
            }
            return clearOfAll >= 0 ? clearOfAll : textClear ? -1 : clearOfTextsOnly;
        };
        const bool textClear = !LabelGeometry::overlapsAny(text, fixed) && !LabelGeometry::overlapsAny(text, placedNames);
        const bool crossed = std::any_of(edges.cbegin(), edges.cend(), [&](const ToolOutline &e) {
            return &e != &edges.at(tool) && e.crosses(text);
        });
        if (!textClear || crossed) {
            const QVector<QPointF> *steps = &nameStepsFor(text);
            int at = firstClear(*steps, textClear);
            if (at < 0 && !textClear) {
                steps = &nameStepsAroundFor(text);
                at = firstClear(*steps, textClear);
            }
            if (at >= 0) {
                item->setRect(item->rect().translated(steps->at(at)));
                placed = text.translated(steps->at(at));
                nameShifts[tool] = steps->at(at);
            }
        }
        placedNames.append(placed);
        placedNameItems.append(item);
    }
    if (!namesKept) {
        m_nameMemo.valid = true;
        m_nameMemo.namesKey = std::move(namesKey);
        m_nameMemo.nameShifts = nameShifts;
    }

    // Then the values, each at a free place near its mark; one that could
    // only take a name's place keeps it, and the name moves off below.
    ValueLabelSearch search(m_orientation, m_sceneRect, m_textScale, right, down, values, edges, fixed, placedNames,
                            &m_valueMemo);
    const QVector<QRectF> placedValues = search.placeAll();

    // Last, a name a value had to take, or a value's pointer passes under,
    // moves off it to the nearest place clear of the marks, the values, the
    // pointers and the other names, the same steps a name takes off a mark
    // (every way round it where none of those is free); with none free it
    // stays.
    const QVector<QLineF> &pointers = search.pointers();
    const auto underPointer = [&pointers](const QRectF &text) {
        return std::any_of(pointers.begin(), pointers.end(), [&text](const QLineF &pointer) {
            return LabelGeometry::pointerMeets(pointer.p1(), pointer.p2(), text);
        });
    };
    // These moves follow from the names' places, the values', their
    // pointers and the fixed texts alone: the same as last time, the same
    // moves.
    PlacementKey offKey;
    offKey.add(m_sceneRect);
    offKey.add(right);
    offKey.add(down);
    offKey.add(placedNames);
    offKey.add(placedValues);
    offKey.add(pointers);
    offKey.add(fixed);
    if (m_nameMemo.offValid && m_nameMemo.offKey == offKey) {
        for (int n = 0; n < placedNames.size(); ++n) {
            const QPointF shift = m_nameMemo.offShifts.at(n);
            if (!shift.isNull())
                placedNameItems.at(n)->setRect(placedNameItems.at(n)->rect().translated(shift));
        }
        return;
    }
    QVector<QPointF> offShifts(placedNames.size());
    for (int n = 0; n < placedNames.size(); ++n) {
        const QRectF text = placedNames.at(n);
        if (!LabelGeometry::overlapsAny(text, placedValues) && !underPointer(text))
            continue;
        // its usual steps first, then every way round it
        for (const QVector<QPointF> *steps : {&nameStepsFor(text), &nameStepsAroundFor(text)}) {
            const QRectF neighbourhood = stepsReach(text, *steps);
            QVector<QRectF> taken;
            for (const QVector<QRectF> *list : {&qAsConst(fixed), &placedValues})
                for (const QRectF &t : *list)
                    if (LabelGeometry::overlaps(t, neighbourhood))
                        taken.append(t);
            for (int other = 0; other < placedNames.size(); ++other)
                if (other != n && LabelGeometry::overlaps(placedNames.at(other), neighbourhood))
                    taken.append(placedNames.at(other));
            // the pointers that come near the places, with their clearance
            QVector<QLineF> nearPointers;
            const double k = LabelGeometry::kPointerClearance + 1;
            for (const QLineF &pointer : pointers) {
                const QRectF bounds(QPointF(std::min(pointer.x1(), pointer.x2()) - k, std::min(pointer.y1(), pointer.y2()) - k),
                                    QPointF(std::max(pointer.x1(), pointer.x2()) + k, std::max(pointer.y1(), pointer.y2()) + k));
                if (LabelGeometry::overlaps(bounds, neighbourhood))
                    nearPointers.append(pointer);
            }
            QRectF lastBlocker;
            const auto free = std::find_if(steps->cbegin(), steps->cend(), [&](const QPointF &step) {
                const QRectF moved = text.translated(step);
                if (!LabelGeometry::contains(m_sceneRect, moved) || LabelGeometry::overlaps(lastBlocker, moved))
                    return false;
                const auto blocker = std::find_if(taken.cbegin(), taken.cend(),
                                                  [&moved](const QRectF &t) { return LabelGeometry::overlaps(t, moved); });
                if (blocker != taken.cend()) {
                    lastBlocker = *blocker;
                    return false;
                }
                return std::none_of(nearPointers.cbegin(), nearPointers.cend(), [&moved](const QLineF &pointer) {
                    return LabelGeometry::pointerMeets(pointer.p1(), pointer.p2(), moved);
                });
            });
            if (free != steps->cend()) {
                GraphicsToolNameItem *item = placedNameItems.at(n);
                item->setRect(item->rect().translated(*free));
                placedNames[n] = text.translated(*free);
                offShifts[n] = *free;
                break;
            }
        }
    }
    m_nameMemo.offValid = true;
    m_nameMemo.offKey = std::move(offKey);
    m_nameMemo.offShifts = std::move(offShifts);
}
