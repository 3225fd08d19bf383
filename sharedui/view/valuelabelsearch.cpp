// ValueLabelSearch: a free place near its mark for each value label.
#include "valuelabelsearch.h"

#include "graphicstemplabelitem.h"
#include "labelgeometry.h"

#include <algorithm>
#include <array>
#include <limits>
#include <numeric>
#include <utility>

namespace {

// Where a value label may go round its mark: steps of a quarter of its
// width away from the mark (two back, over the mark) and of half its height
// up and down the screen, no further than twice the text's length from the
// spot it marks. Enough to get past a neighbour's text while the pointer
// still plainly belongs to its mark: in a small picture a text is a quarter
// of the picture wide, so a wider search would carry it across the picture.
// The places of the first kNearAwaySteps and kNearAcrossSteps are tried
// first; only a value with no clear place among them looks further, out to
// kAwaySteps and kAcrossSteps (a small picture whose texts are written
// larger than its own size leaves little room near a mark at its edge).
constexpr int kAlongParts = 4;
constexpr int kAcrossParts = 2;
constexpr int kBackSteps = 2;
constexpr int kNearAwaySteps = 6;
constexpr int kNearAcrossSteps = 8;
constexpr int kAwaySteps = 8;
constexpr int kAcrossSteps = 12;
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

// How many free places of a room, nearest first, a value tries for one
// whose pointer passes under no other text. Where that many are all crossed
// that side of the mark is crowded: looking further there costs more time
// than it finds room, and the other side may still have it.
constexpr int kPointerTries = 48;

// How many of a value's searches the memo keeps: a value whose text width
// flickers between two, each with up to three orders a frame (the retries
// of valuelabelorders.cpp).
constexpr size_t kKeptSearches = 8;

// The step of a value label's place `index`: columns of kRows places
// away from the mark, the first kBackSteps back over it; in each column
// the places beside the mark first, then alternately up and down.
inline QPointF stepOf(const QPointF &away, const QPointF &across, int index)
{
    const int j = index % kRows;
    return away * (index / kRows - kBackSteps) + across * (j % 2 ? -(j + 1) / 2 : j / 2);
}

// A label's pointer in scene units, from its box to the spot it marks.
QLineF scenePointer(const GraphicsTempLabelItem *label)
{
    const QLineF line = label->pointerLine();
    return QLineF(label->mapToScene(line.p1()), label->mapToScene(line.p2()));
}

// Whether a text crosses one of the pointers.
bool crossesPointer(const QRectF &text, const QVector<QLineF> &pointers)
{
    return std::any_of(pointers.begin(), pointers.end(), [&text](const QLineF &pointer) {
        return LabelGeometry::pointerMeets(pointer.p1(), pointer.p2(), text);
    });
}

} // namespace

ValueLabelSearch::ValueLabelSearch(int orientation, const QRectF &sceneRect, double textScale,
                                   const QPointF &right, const QPointF &down, const QVector<ValueLabel> &values,
                                   const QVector<ToolOutline> &outlines, const QVector<QRectF> &fixed,
                                   const QVector<QRectF> &names, Memo *memo)
    : m_orientation(orientation)
    , m_sceneRect(sceneRect)
    , m_textScale(textScale)
    , m_right(right)
    , m_down(down)
    , m_values(values)
    , m_outlines(outlines)
    , m_fixed(fixed)
    , m_names(names)
    , m_memo(memo)
{
}

const std::vector<int> &ValueLabelSearch::stepOrder(const QPointF &away, const QPointF &across)
{
    const std::array<double, 3> key{QPointF::dotProduct(away, away), QPointF::dotProduct(across, across),
                                    QPointF::dotProduct(away, across)};
    for (const auto &known : m_stepOrders)
        if (known.first == key)
            return known.second;
    std::array<std::pair<double, int>, kColumns * kRows> byGap;
    for (int index = 0; index < kColumns * kRows; ++index) {
        const QPointF step = stepOf(away, across, index);
        byGap[size_t(index)] = {step.x() * step.x() + step.y() * step.y(), index};
    }
    std::sort(byGap.begin(), byGap.end());
    std::vector<int> order;
    order.reserve(byGap.size());
    for (const auto &place : byGap)
        order.push_back(place.second);
    m_stepOrders.emplace_back(key, std::move(order));
    return m_stepOrders.back().second;
}

// Beside the mark on the usual side, nearest first, then the same on the
// other side: steps away from the mark (or back over it) and up or down the
// screen, the pointer still ending at the mark; a place over the picture's
// edge pulled in; only places near the spot the label marks.
struct ValueLabelSearch::Room
{
    QRectF text;
    QPointF tip;
    QPointF base; // where the pointer leaves the box
    QPointF away;
    QPointF across;
    double reach = 0.0;
    double nearReach = 0.0; // LabelGeometry::nearReach()
    // the steps, nearest first; equally near ones in the order made
    const std::vector<int> *order = nullptr;
};

// What the places of kColumnGroup neighbouring columns (a column: the
// places at one distance from the mark) must keep clear of.
struct ValueLabelSearch::Column
{
    QRectF reach;
    bool gathered = false;
    QVector<QRectF> taken;
    QVector<QRectF> names;
    QVector<int> edges;
};

struct ValueLabelSearch::Neighbourhood
{
    const ToolOutline *own = nullptr; // the value's own tool's outline
    std::array<Room, 2> rooms;
    std::array<Column, 2 * kColumnGroups> columns;
    QRectF reach;           // every place of both rooms
    Column near;            // what comes near any place
    QVector<QRectF> boxes;  // what a pointer from any place to the mark may pass under
    QVector<QLineF> pointers; // the pointers any place may lie over
    // the places inside the picture the least covered one is chosen from
    struct Seen
    {
        int room;
        const Column *column;
        QPointF step;
        QRectF text;
    };
    QVector<Seen> coarsePlaces;
};

ValueLabelSearch::Faults ValueLabelSearch::place(const QVector<int> &order, QVector<Choice> &choices)
{
    m_placed.clear();
    m_placedTools.clear();
    m_pointers.clear();
    choices.fill(Choice(), m_values.size());
    Faults faults;
    for (int v : order) {
        const ValueLabel &value = m_values.at(v);
        GraphicsTempLabelItem *label = value.label;
        if (!label || !label->isVisible())
            continue;
        const std::array<LabelRoom, 2> rooms =
            LabelGeometry::valueRooms(m_orientation, value.mark, m_sceneRect.width(), m_sceneRect.height(), m_textScale);
        // Most labels are free where they usually go, beside the mark.
        LabelGeometry::putInRoom(label, rooms[0]);
        const QRectF home = LabelGeometry::textRect(label);
        QLineF homePointer;
        if (homeIsFree(value, home, &homePointer)) {
            choices[v].placed = true;
            m_placed.append(home);
            m_placedTools.append(value.tool);
            m_pointers.append(homePointer);
            continue;
        }
        Neighbourhood n;
        if (!setUpRooms(value, rooms, home, homePointer, n))
            continue;
        gatherNear(value, n);
        const Verdict verdict = searchNear(v, n);
        if (!verdict.place.found)
            continue;
        const Found &best = verdict.place;
        faults.covered += verdict.covered ? 1 : 0;
        faults.crossed += verdict.crossed ? 1 : 0;
        faults.yielded += verdict.own || verdict.far ? 1 : 0;
        choices[v] = {true, verdict.covered, verdict.crossed, best.room, best.step};
        const Room &room = n.rooms[size_t(best.room)];
        m_placed.append(best.text);
        m_placedTools.append(value.tool);
        m_pointers.append(QLineF(room.base + best.step, room.tip));
    }
    return faults;
}

bool ValueLabelSearch::homeIsFree(const ValueLabel &value, const QRectF &home, QLineF *homePointer) const
{
    if (home.isEmpty() || !m_sceneRect.contains(home) || LabelGeometry::overlapsAny(home, m_fixed)
        || LabelGeometry::overlapsAny(home, m_names) || LabelGeometry::overlapsAny(home, m_placed)
        || crossesPointer(home, m_pointers) || crossesPointer(home, m_lines))
        return false;
    // (its own tool's outline too, unless that rule gives way)
    for (int tool = 0; tool < m_outlines.size(); ++tool)
        if ((tool != value.tool || !m_yielding) && m_outlines.at(tool).crosses(home))
            return false;
    *homePointer = scenePointer(value.label);
    return !LabelGeometry::pointerMeetsAny(homePointer->p1(), homePointer->p2(), m_placed)
        && !LabelGeometry::pointerMeetsAny(homePointer->p1(), homePointer->p2(), m_names);
}

bool ValueLabelSearch::setUpRooms(const ValueLabel &value, const std::array<LabelRoom, 2> &rooms, const QRectF &home,
                                  const QLineF &homePointer, Neighbourhood &n)
{
    GraphicsTempLabelItem *label = value.label;
    n.own = &m_outlines.at(value.tool);
    for (size_t r = 0; r < 2; ++r) {
        Room &room = n.rooms[r];
        // the label is in the usual room still
        if (r > 0)
            LabelGeometry::putInRoom(label, rooms[r]);
        room.text = r > 0 ? LabelGeometry::textRect(label) : home;
        if (room.text.isEmpty())
            continue;
        const QLineF pointer = r > 0 || homePointer.isNull() ? scenePointer(label) : homePointer;
        room.base = pointer.p1();
        room.tip = pointer.p2();
        room.reach = kReach * std::max(room.text.width(), room.text.height());
        room.nearReach = LabelGeometry::nearReach(room.text.size(), m_sceneRect.size());
        room.across = m_down * ((LabelGeometry::extent(room.text, m_down) + 2) / kAcrossParts);
        const QPointF offMark = room.text.center() - value.mark.center();
        const double side = offMark.x() * m_right.x() + offMark.y() * m_right.y() < 0 ? -1.0 : 1.0;
        room.away = m_right * (side * (LabelGeometry::extent(room.text, m_right) + 2) / kAlongParts);
        room.order = &stepOrder(room.away, room.across);
        // A column's places, pulled in or not, lie between its top and
        // bottom ones pulled in.
        for (int c = 0; c < kColumns; ++c) {
            QRectF ends[2];
            for (int e = 0; e < 2; ++e) {
                const int index = c * kRows + kRows - 2 + e; // the column's last up and down
                const QRectF end = room.text.translated(stepOf(room.away, room.across, index));
                ends[e] = end.translated(LabelGeometry::pulledIn(end, m_sceneRect));
            }
            Column &column = n.columns[r * kColumnGroups + size_t(c / kColumnGroup)];
            const QRectF reach = LabelGeometry::united(ends[0], ends[1]);
            column.reach = column.reach.isNull() ? reach : LabelGeometry::united(column.reach, reach);
            n.reach = n.reach.isNull() ? reach : LabelGeometry::united(n.reach, reach);
        }
    }
    return !n.reach.isNull();
}

void ValueLabelSearch::gatherNear(const ValueLabel &value, Neighbourhood &n) const
{
    for (const QVector<QRectF> *list : {&m_fixed, &m_placed})
        for (const QRectF &t : *list)
            if (LabelGeometry::overlaps(t, n.reach))
                n.near.taken.append(t);
    for (const QRectF &t : m_names)
        if (LabelGeometry::overlaps(t, n.reach))
            n.near.names.append(t);
    for (int tool = 0; tool < m_outlines.size(); ++tool)
        if (tool != value.tool && m_outlines.at(tool).crosses(n.reach))
            n.near.edges.append(tool);
    // the boxes a pointer from any place to the mark may pass under, and
    // the pointers any place may lie over
    QRectF pointerReach = n.reach;
    for (const Room &room : n.rooms)
        if (!room.text.isEmpty())
            pointerReach = LabelGeometry::united(pointerReach, QRectF(room.tip, QSizeF(0, 0)));
    const double k = LabelGeometry::kPointerClearance;
    pointerReach.adjust(-k, -k, k, k);
    for (const QVector<QRectF> *list : {&m_placed, &m_names})
        for (const QRectF &t : *list)
            if (LabelGeometry::overlaps(t, pointerReach))
                n.boxes.append(t);
    // and the pointers and other lines any place may lie over
    for (const QVector<QLineF> *lines : {&m_pointers, &m_lines}) {
        for (const QLineF &pointer : *lines) {
            // the line's bounds with its clearance and a unit to spare
            const QPointF low(std::min(pointer.x1(), pointer.x2()), std::min(pointer.y1(), pointer.y2()));
            const QPointF high(std::max(pointer.x1(), pointer.x2()), std::max(pointer.y1(), pointer.y2()));
            const QPointF spare(1 + LabelGeometry::kPointerClearance, 1 + LabelGeometry::kPointerClearance);
            const QRectF bounds(low - spare, high + spare);
            if (LabelGeometry::overlaps(bounds, n.reach))
                n.pointers.append(pointer);
        }
    }
}

const ValueLabelSearch::Column &ValueLabelSearch::columnAt(Neighbourhood &n, int group) const
{
    Column &column = n.columns[size_t(group)];
    if (column.gathered)
        return column;
    column.gathered = true;
    for (const QRectF &t : qAsConst(n.near.taken))
        if (LabelGeometry::overlaps(t, column.reach))
            column.taken.append(t);
    for (const QRectF &t : qAsConst(n.near.names))
        if (LabelGeometry::overlaps(t, column.reach))
            column.names.append(t);
    for (int tool : qAsConst(n.near.edges))
        if (m_outlines.at(tool).crosses(column.reach))
            column.edges.append(tool);
    return column;
}

bool ValueLabelSearch::pointerClear(const Neighbourhood &n, int room, const QPointF &step, const QRectF &text) const
{
    const Room &r = n.rooms[size_t(room)];
    return !LabelGeometry::pointerMeetsAny(r.base + step, r.tip, n.boxes) && !crossesPointer(text, n.pointers);
}

bool ValueLabelSearch::crossedByOutline(const Column &column, const QRectF &text) const
{
    return std::any_of(column.edges.cbegin(), column.edges.cend(),
                       [&](int tool) { return m_outlines.at(tool).crosses(text); });
}

double ValueLabelSearch::coveredArea(const Column &column, const QRectF &text, double bound) const
{
    double sum = 0.0;
    for (const QRectF &t : column.taken) {
        if (sum >= bound)
            return sum;
        if (LabelGeometry::overlaps(t, text))
            sum += LabelGeometry::area(t.intersected(text));
    }
    for (const QRectF &t : column.names) {
        if (sum >= bound)
            return sum;
        if (LabelGeometry::overlaps(t, text))
            sum += kNameCost * LabelGeometry::area(t.intersected(text));
    }
    for (int tool : column.edges) {
        if (sum >= bound)
            return sum;
        if (m_outlines.at(tool).crosses(text))
            sum += ToolOutline::kEdgeWidth * std::min(text.width(), text.height());
    }
    return sum;
}

template<typename Visit>
void ValueLabelSearch::walkPlaces(Neighbourhood &n, const Visit &visit) const
{
    // the near places of both rooms, then the further ones of both
    for (const bool further : {false, true}) {
        for (size_t r = 0; r < 2; ++r) {
            const Room &room = n.rooms[r];
            if (room.text.isEmpty())
                continue;
            for (const int index : *room.order) {
                const int c = index / kRows - kBackSteps;
                const int j = index % kRows;
                if ((c > kNearAwaySteps || (j + 1) / 2 > kNearAcrossSteps) != further)
                    continue;
                QPointF step = stepOf(room.away, room.across, index);
                step += LabelGeometry::pulledIn(room.text.translated(step), m_sceneRect);
                const QRectF text = room.text.translated(step);
                if (LabelGeometry::squaredGap(room.tip, text) > room.reach * room.reach)
                    continue;
                const bool coarse = c % 2 == 0 && (j % 4 == 0 || j % 4 == 3);
                const int group = int(r) * kColumnGroups + index / kRows / kColumnGroup;
                if (!visit(int(r), columnAt(n, group), step, text, coarse, further))
                    return;
            }
        }
    }
}

// Whether the value's text takes up so much of the picture that the near
// places cannot get past a neighbour's text: a third of the picture's width
// or height.
bool ValueLabelSearch::cramped(const Neighbourhood &n) const
{
    const QRectF &text = n.rooms[0].text.isEmpty() ? n.rooms[1].text : n.rooms[0].text;
    return text.width() * 3 > m_sceneRect.width() || text.height() * 3 > m_sceneRect.height();
}

ValueLabelSearch::Verdict ValueLabelSearch::firstFreePlace(Neighbourhood &n) const
{
    Found best;
    // free with the pointer clear, but further than nearReach, on the
    // value's own outline, or both
    Found butFar;
    Found butOwn;
    Found butOwnFar;
    Found butPointers;
    Found butNames;
    Found butNamesClear;
    // free places whose pointers pass under a text, per room; a room whose
    // mark lies under a text has no pointer clear of it
    std::array<int, 2> freeButPointers{};
    for (size_t r = 0; r < 2; ++r)
        if (LabelGeometry::pointerMeetsAny(n.rooms[r].tip, n.rooms[r].tip, n.boxes))
            freeButPointers[r] = kPointerTries;
    QRectF lastBlocker;
    // once a clear place is found, what only a search without one needs (the
    // coarse places, the places only names are in the way of) is passed by
    bool clearFound = false;
    bool furtherStarted = false;
    walkPlaces(n, [&](int room, const Column &o, const QPointF &step, const QRectF &text, bool coarse, bool further) {
        // further off only where no place near is clear, nor one only
        // names are in the way of whose pointer is clear
        if (further && (clearFound || butNamesClear.found || !cramped(n)))
            return false;
        if (further && !furtherStarted) {
            furtherStarted = true;
            for (size_t r = 0; r < 2; ++r)
                if (freeButPointers[r] < kPointerTries)
                    freeButPointers[r] = 0;
        }
        if (!LabelGeometry::contains(m_sceneRect, text))
            return true;
        if (!clearFound && (coarse || n.coarsePlaces.isEmpty()))
            n.coarsePlaces.append({room, &o, step, text});
        // neighbouring places are mostly blocked by the same text
        if (LabelGeometry::overlaps(lastBlocker, text))
            return true;
        const auto blocker = std::find_if(o.taken.cbegin(), o.taken.cend(),
                                          [&text](const QRectF &t) { return LabelGeometry::overlaps(t, text); });
        if (blocker != o.taken.cend()) {
            lastBlocker = *blocker;
            return true;
        }
        if (crossedByOutline(o, text))
            return true;
        int &tries = freeButPointers[size_t(room)];
        if (!LabelGeometry::overlapsAny(text, o.names)) {
            if (tries < kPointerTries && pointerClear(n, room, step, text)) {
                const Room &r = n.rooms[size_t(room)];
                const bool far = LabelGeometry::squaredGap(r.tip, text) > r.nearReach * r.nearReach;
                const bool own = n.own->crosses(text);
                Found &kept = m_yielding ? best : own ? (far ? butOwnFar : butOwn) : (far ? butFar : best);
                if (!kept.found)
                    kept = {true, room, step, text};
                clearFound = true;
                return !best.found;
            }
            if (!butPointers.found)
                butPointers = {true, room, step, text};
            ++tries;
            return true;
        }
        if (clearFound)
            return true;
        if (!butNames.found)
            butNames = {true, room, step, text};
        if (!butNamesClear.found && pointerClear(n, room, step, text))
            butNamesClear = {true, room, step, text};
        return true;
    });
    // Never covering a text comes first, then staying within nearReach of
    // the mark, then keeping off the own outline.
    Verdict verdict;
    for (const Found *clear : {&best, &butOwn, &butFar, &butOwnFar})
        if (clear->found) {
            const Room &r = n.rooms[size_t(clear->room)];
            verdict.place = *clear;
            verdict.own = n.own->crosses(clear->text);
            verdict.far = LabelGeometry::squaredGap(r.tip, clear->text) > r.nearReach * r.nearReach;
            return verdict;
        }
    verdict.crossed = !butNamesClear.found && butPointers.found;
    verdict.place = butNamesClear.found ? butNamesClear : butPointers.found ? butPointers : butNames;
    return verdict;
}

ValueLabelSearch::Verdict ValueLabelSearch::searchNear(int v, Neighbourhood &n)
{
    PlacementKey key;
    std::vector<Memo::Search> *kept = nullptr;
    if (m_memo) {
        if (m_memo->m_searches.size() != size_t(m_values.size()))
            m_memo->m_searches.resize(size_t(m_values.size()));
        kept = &m_memo->m_searches[size_t(v)];
        keyOf(n, &key);
        for (auto it = kept->begin(); it != kept->end(); ++it) {
            if (it->key != key)
                continue;
            std::rotate(kept->begin(), it, it + 1);
            return kept->front().verdict;
        }
    }
    Verdict verdict = firstFreePlace(n);
    if (!verdict.place.found) {
        verdict.place = leastCoveredPlace(n);
        verdict.covered = true;
    }
    if (kept) {
        if (kept->size() >= kKeptSearches)
            kept->pop_back();
        kept->insert(kept->begin(), Memo::Search{std::move(key), verdict});
    }
    return verdict;
}

void ValueLabelSearch::keyOf(const Neighbourhood &n, PlacementKey *key) const
{
    key->add(m_sceneRect);
    key->add(*n.own);
    key->add(m_yielding ? 1.0 : 0.0);
    for (const Room &room : n.rooms) {
        key->add(room.text);
        key->add(room.tip);
        key->add(room.base);
        key->add(room.away);
        key->add(room.across);
    }
    key->add(n.near.taken);
    key->add(n.near.names);
    key->add(double(n.near.edges.size()));
    for (int tool : n.near.edges)
        key->add(m_outlines.at(tool));
    key->add(n.boxes);
    key->add(n.pointers);
}

ValueLabelSearch::Found ValueLabelSearch::leastCoveredPlace(const Neighbourhood &n) const
{
    Found best;
    double leastCovered = std::numeric_limits<double>::infinity();
    for (const Neighbourhood::Seen &place : n.coarsePlaces) {
        const double c = coveredArea(*place.column, place.text, leastCovered);
        if (!best.found || c < leastCovered) {
            best = {true, place.room, place.step, place.text};
            leastCovered = c;
        }
    }
    return best;
}
