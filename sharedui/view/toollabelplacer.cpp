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
#include "nameplaces.h"
#include "placementkey.h"
#include "tooloutline.h"
#include "valuelabelsearch.h"
#include "viewframe.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <initializer_list>
#include <iterator>
#include <optional>
#include <utility>

ToolLabelPlacer::ToolLabelPlacer(const ViewFrame &frame, const ViewTransformer &transformer, ToolStore &tools,
                                 const GlobalMarkers &markers)
    : m_transformer(transformer)
    , m_tools(tools)
    , m_orientation(transformer.orientationCode())
    , m_sceneRect(frame.sceneRect())
    , m_shownRect(frame.shownRect())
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
    QRectF place = MarkerValuePlaces::clearOf(boxes, outlines, taken);
    // every place nearby crossed by an outline: further round, where one
    // is clear of them
    if (ToolOutline::crossesAny(outlines, place)) {
        const QVector<QRectF> farther = MarkerValuePlaces::boxes(m_orientation, r, m_sceneRect.width(),
                                                                 m_sceneRect.height(), m_textScale,
                                                                 MarkerValuePlaces::kFarRings);
        QVector<ToolOutline> all;
        for (const QVector<ShapeToolRecord> *list : {&m_lines, &m_rects, &m_circles, &m_regions})
            for (const ShapeToolRecord &rec : *list)
                if (rec.item && rec.item->isVisible())
                    all.append(ToolOutline::of(rec.item));
        const QRectF further = MarkerValuePlaces::clearOf(farther, all, taken);
        if (!ToolOutline::crossesAny(all, further))
            place = further;
    }
    text->setRect(place);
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

ToolLabelPlacer::ToolTexts ToolLabelPlacer::gatherToolTexts() const
{
    ToolTexts texts;
    const auto addShape = [&texts](const ShapeToolRecord &rec) {
        const int tool = texts.edges.size();
        texts.names.append(rec.nameItem);
        texts.edges.append(ToolOutline::of(rec.item));
        texts.pointMarks.append(QRectF());
        if (rec.maxLabel && rec.maxMark)
            texts.values.append({rec.maxLabel, rec.maxMark->rect(), tool});
        if (rec.minLabel && rec.minMark)
            texts.values.append({rec.minLabel, rec.minMark->rect(), tool});
    };
    for (const QString &name : qAsConst(m_toolNames)) {
        if (PointToolRecord *point = findPoint(name)) {
            texts.values.append({point->label, point->item->rect(), texts.edges.size()});
            texts.names.append(point->nameItem);
            texts.edges.append(ToolOutline());
            texts.pointMarks.append(point->item->isVisible() ? point->item->mapRectToScene(point->item->rect())
                                                             : QRectF());
        } else if (ShapeToolRecord *shape = findShape(name)) {
            addShape(*shape);
        }
    }
    for (const ShapeToolRecord &rec : qAsConst(m_regions))
        addShape(rec);
    return texts;
}

void ToolLabelPlacer::placeMarkerValues() const
{
    for (const MarkerRecord &marker : m_markers)
        if (marker.text && marker.mark)
            setMarkItemPos(marker.text, marker.mark->rect());
}

ToolLabelPlacer::ScreenAxes ToolLabelPlacer::screenAxes() const
{
    const QTransform o = getTransform();
    return {QPointF(o.m11(), o.m21()), QPointF(o.m12(), o.m22())};
}

QVector<QRectF> ToolLabelPlacer::fixedTexts() const
{
    QVector<QRectF> fixed;
    for (const MarkerRecord &marker : m_markers)
        fixed.append(LabelGeometry::textRect(marker.text));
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
    return fixed;
}

namespace {

// What a name keeps clear of: the given texts but its own.
QVector<QRectF> takenBesides(int own, const QVector<QRectF> &names, std::initializer_list<const QVector<QRectF> *> others)
{
    QVector<QRectF> taken;
    for (const QVector<QRectF> *list : others)
        taken += *list;
    for (int n = 0; n < names.size(); ++n)
        if (n != own)
            taken.append(names.at(n));
    return taken;
}

} // namespace

ToolLabelPlacer::PlacedNames ToolLabelPlacer::placeNames(const ToolTexts &texts, const ScreenAxes &axes,
                                                         const QVector<QRectF> &fixed, NamePlaces &places)
{
    // The names' places follow from their texts, the fixed texts and the
    // outlines alone: where those are exactly as last time, so are they.
    PlacementKey key;
    key.add(m_sceneRect);
    key.add(axes.right);
    key.add(axes.down);
    for (GraphicsToolNameItem *item : texts.names)
        key.add(LabelGeometry::textRect(item));
    key.add(fixed);
    key.add(texts.edges);
    key.add(texts.pointMarks);
    const bool kept = m_nameMemo.valid && m_nameMemo.namesKey == key;

    PlacedNames placed;
    QVector<QPointF> shifts(texts.names.size());
    for (int tool = 0; tool < texts.names.size(); ++tool) {
        GraphicsToolNameItem *item = texts.names.at(tool);
        const QRectF text = LabelGeometry::textRect(item);
        if (text.isEmpty())
            continue;
        QPointF shift;
        if (kept) {
            shift = m_nameMemo.nameShifts.at(tool);
        } else {
            // a name on a text takes a place only outlines are in the way
            // of rather than none; one clear of texts moves only to a place
            // clear of everything
            const bool textClear =
                !LabelGeometry::overlapsAny(text, fixed) && !LabelGeometry::overlapsAny(text, placed.texts);
            if (!textClear || places.crossedByOthers(tool, text))
                places.firstFree(tool, text, takenBesides(-1, placed.texts, {&fixed}), {}, {true, false, !textClear},
                                 &shift);
            shifts[tool] = shift;
        }
        if (!shift.isNull())
            item->setRect(item->rect().translated(shift));
        placed.texts.append(text.translated(shift));
        placed.items.append(item);
        placed.tools.append(tool);
    }
    if (!kept) {
        m_nameMemo.valid = true;
        m_nameMemo.namesKey = std::move(key);
        m_nameMemo.nameShifts = std::move(shifts);
    }
    return placed;
}

bool ToolLabelPlacer::moveNamesOffValues(int round, PlacedNames &names, const ToolTexts &texts,
                                         const ScreenAxes &axes, const QVector<QRectF> &fixed,
                                         const QVector<QRectF> &values, const QVector<QLineF> &pointers,
                                         NamePlaces &places)
{
    // These moves follow from the names' places, the values', their
    // pointers, the fixed texts and the outlines alone: the same as last
    // time, the same moves.
    PlacementKey key;
    key.add(m_sceneRect);
    key.add(axes.right);
    key.add(axes.down);
    key.add(m_shownRect);
    key.add(names.texts);
    key.add(values);
    key.add(pointers);
    key.add(fixed);
    key.add(texts.edges);
    key.add(texts.pointMarks);
    std::deque<NameMemo::Off> &memos = m_nameMemo.off.at(round);
    const std::size_t digest = key.digest();
    const auto found = std::find_if(memos.begin(), memos.end(), [&](const NameMemo::Off &memo) {
        return memo.digest == digest && memo.key == key;
    });
    const bool kept = found != memos.end();
    if (kept)
        std::rotate(memos.begin(), found, found + 1);

    QVector<QPointF> shifts(names.texts.size());
    bool moved = false;
    for (int n = 0; n < names.texts.size(); ++n) {
        const QRectF text = names.texts.at(n);
        QPointF shift;
        if (kept) {
            shift = memos.front().shifts.at(n);
        } else {
            const bool underPointer = std::any_of(pointers.begin(), pointers.end(), [&text](const QLineF &pointer) {
                return LabelGeometry::pointerMeets(pointer.p1(), pointer.p2(), text);
            });
            const QVector<QRectF> taken = takenBesides(n, names.texts, {&fixed, &values});
            const bool textClear = !LabelGeometry::overlapsAny(text, taken) && !underPointer;
            const int tool = names.tools.at(n);
            const bool near = places.near(tool, text);
            if (textClear && near && !places.crossed(text))
                continue;
            places.firstFree(tool, text, taken, pointers, {false, true, !textClear}, &shift);
            shifts[n] = shift;
        }
        if (shift.isNull())
            continue;
        names.items.at(n)->setRect(names.items.at(n)->rect().translated(shift));
        names.texts[n] = text.translated(shift);
        moved = true;
    }
    if (!kept) {
        if (memos.size() >= 2)
            memos.pop_back();
        memos.push_front({std::move(key), digest, std::move(shifts)});
    }
    return moved;
}

int ToolLabelPlacer::valueFaults(const ToolTexts &texts, const QVector<QRectF> &names) const
{
    struct Shown
    {
        QRectF text;
        QLineF pointer;
        QRectF reach; // the pointer's bounds with its clearance and a unit to spare: no text off them meets it
        int tool;
    };
    QVector<Shown> shown;
    shown.reserve(texts.values.size());
    const double k = LabelGeometry::kPointerClearance + 1;
    for (const ValueLabel &value : texts.values) {
        const QRectF text = LabelGeometry::textRect(value.label);
        if (text.isEmpty())
            continue;
        const QLineF line = value.label->pointerLine();
        const QLineF pointer(value.label->mapToScene(line.p1()), value.label->mapToScene(line.p2()));
        const QRectF reach = QRectF(pointer.p1(), pointer.p2()).normalized().adjusted(-k, -k, k, k);
        shown.append({text, pointer, reach, value.tool});
    }
    int faults = 0;
    for (const Shown &value : qAsConst(shown)) {
        bool fault = LabelGeometry::overlapsAny(value.text, names)
                     || LabelGeometry::pointerMeetsAny(value.pointer.p1(), value.pointer.p2(), names);
        for (int o = 0; o < shown.size() && !fault; ++o) {
            const Shown &other = shown.at(o);
            fault = other.tool != value.tool && LabelGeometry::overlaps(value.reach, other.text)
                    && LabelGeometry::pointerMeets(value.pointer.p1(), value.pointer.p2(), other.text);
        }
        faults += fault ? 1 : 0;
    }
    return faults;
}

QVector<QLineF> ToolLabelPlacer::leadersOf(const PlacedNames &names, const ToolTexts &texts,
                                           const NamePlaces &places) const
{
    QVector<QLineF> leaders(texts.names.size());
    for (int n = 0; n < names.texts.size(); ++n)
        leaders[names.tools.at(n)] = places.leader(names.tools.at(n), names.texts.at(n));
    return leaders;
}

int ToolLabelPlacer::leaderFaults(const ToolTexts &texts, const QVector<QLineF> &leaders) const
{
    if (std::all_of(leaders.cbegin(), leaders.cend(), [](const QLineF &leader) { return leader.isNull(); }))
        return 0;
    QVector<QRectF> shown;
    shown.reserve(texts.values.size());
    for (const ValueLabel &value : texts.values) {
        const QRectF text = LabelGeometry::textRect(value.label);
        if (!text.isEmpty())
            shown.append(text);
    }
    int faults = 0;
    for (const QLineF &leader : leaders)
        if (!leader.isNull())
            for (const QRectF &text : qAsConst(shown))
                faults += LabelGeometry::pointerMeets(leader.p1(), leader.p2(), text) ? 1 : 0;
    return faults;
}

PlacementKey ToolLabelPlacer::frameKey(const ToolTexts &texts, const ScreenAxes &axes,
                                       const QVector<QRectF> &fixed) const
{
    PlacementKey key;
    key.add(double(m_orientation));
    key.add(m_sceneRect);
    key.add(m_shownRect);
    key.add(m_textScale);
    key.add(axes.right);
    key.add(axes.down);
    key.add(fixed);
    key.add(texts.edges);
    key.add(texts.pointMarks);
    for (GraphicsToolNameItem *item : texts.names)
        key.add(LabelGeometry::textRect(item));
    for (const ValueLabel &value : texts.values) {
        const bool shown = value.label && value.label->isVisible();
        key.add(shown ? 1.0 : 0.0);
        key.add(value.mark);
        key.add(double(value.tool));
        key.add(shown ? double(value.label->textWidth()) : 0.0);
    }
    return key;
}

void ToolLabelPlacer::separateToolLabels()
{
    const ToolTexts texts = gatherToolTexts();
    // The markers' values first keep clear of the outlines: the tools may
    // have moved since the markers were placed.
    placeMarkerValues();
    // Whatever the orientation, a name sits above its tool; a value label
    // first tries its usual side of the mark, sliding up and down beside
    // it, and only then the other side.
    const ScreenAxes axes = screenAxes();
    const QVector<QRectF> fixed = fixedTexts();
    PlacementKey key = frameKey(texts, axes, fixed);
    const std::size_t digest = key.digest();
    const auto kept = std::find_if(m_frameMemos.begin(), m_frameMemos.end(), [&](const FrameMemo &memo) {
        return memo.digest == digest && memo.key == key;
    });
    if (kept != m_frameMemos.end()) {
        std::rotate(m_frameMemos.begin(), kept, kept + 1);
        const FrameMemo &memo = m_frameMemos.front();
        for (int v = 0; v < texts.values.size(); ++v)
            if (GraphicsTempLabelItem *label = texts.values.at(v).label)
                if (label->isVisible())
                    label->setPlace(memo.values.at(v));
        for (int tool = 0; tool < texts.names.size(); ++tool)
            if (GraphicsToolNameItem *item = texts.names.at(tool)) {
                item->setRect(memo.names.at(tool));
                item->setLeader(memo.leaders.at(tool));
            }
        return;
    }
    // the names' places among the outlines, made once for the whole placement
    NamePlaces places(m_sceneRect, m_sceneRect.united(m_shownRect), axes.right, axes.down, texts.edges,
                      texts.pointMarks, &m_nameSteps);
    PlacedNames names = placeNames(texts, axes, fixed, places);
    // Then the values, each at a free place near its mark; one that could
    // only take a name's place keeps it, and the name moves off it.
    const QVector<QRectF> firstNames = names.texts;
    ValueLabelSearch first(m_orientation, m_sceneRect, m_textScale, axes.right, axes.down, texts.values, texts.edges,
                           fixed, firstNames, &m_valueMemos.at(0));
    const QVector<QRectF> firstValues = first.placeAll();
    // the search whose places are shown
    ValueLabelSearch *shown = &first;
    // (the names it was made with, which it reads until the end)
    QVector<QRectF> againNames;
    std::optional<ValueLabelSearch> again;
    if (moveNamesOffValues(0, names, texts, axes, fixed, firstValues, first.pointers(), places)) {
        // Where names moved, the values may have better places now: they
        // look once more and take those where that leaves none of them on a
        // name or with a pointer under another text, or fewer than before,
        // and the names move off them again; else they go back to the first
        // places, which the names are clear of.
        const int before = valueFaults(texts, names.texts);
        againNames = names.texts;
        again.emplace(m_orientation, m_sceneRect, m_textScale, axes.right, axes.down, texts.values, texts.edges,
                      fixed, againNames, &m_valueMemos.at(1));
        const QVector<QRectF> values = again->placeAll();
        const int after = valueFaults(texts, names.texts);
        if (after == 0 || after < before) {
            moveNamesOffValues(1, names, texts, axes, fixed, values, again->pointers(), places);
            shown = &*again;
        } else {
            first.placeAll();
        }
    }
    QVector<QLineF> leaders = leadersOf(names, texts, places);
    // A far name with no place whose leader passes under no value: the
    // values look once more keeping off the leaders, the names move off
    // them again, and those places are kept where fewer leaders pass under
    // a value and no value lies on a name or has its pointer under another
    // text.
    if (const int crossed = leaderFaults(texts, leaders)) {
        ValueLabelSearch clear(m_orientation, m_sceneRect, m_textScale, axes.right, axes.down, texts.values,
                               texts.edges, fixed, names.texts, &m_valueMemos.at(kRounds));
        QVector<QLineF> drawn;
        std::copy_if(leaders.cbegin(), leaders.cend(), std::back_inserter(drawn),
                     [](const QLineF &leader) { return !leader.isNull(); });
        clear.keepOffLines(drawn);
        const QVector<QRectF> values = clear.placeAll();
        PlacedNames moved = names;
        moveNamesOffValues(kRounds, moved, texts, axes, fixed, values, clear.pointers(), places);
        const QVector<QLineF> movedLeaders = leadersOf(moved, texts, places);
        if (leaderFaults(texts, movedLeaders) < crossed && valueFaults(texts, moved.texts) == 0) {
            names = std::move(moved);
            leaders = movedLeaders;
        } else {
            for (int n = 0; n < names.texts.size(); ++n)
                names.items.at(n)->setRect(
                    names.items.at(n)->rect().translated(names.texts.at(n).topLeft() - moved.texts.at(n).topLeft()));
            shown->placeAll();
        }
    }
    for (int tool = 0; tool < texts.names.size(); ++tool)
        if (GraphicsToolNameItem *item = texts.names.at(tool))
            item->setLeader(leaders.at(tool));

    FrameMemo memo;
    memo.key = std::move(key);
    memo.digest = digest;
    for (const ValueLabel &value : texts.values)
        memo.values.append(value.label ? value.label->place() : GraphicsTempLabelItem::Place());
    for (GraphicsToolNameItem *item : texts.names)
        memo.names.append(item ? item->rect() : QRectF());
    memo.leaders = leaders;
    if (m_frameMemos.size() >= 2)
        m_frameMemos.pop_back();
    m_frameMemos.push_front(std::move(memo));
}
