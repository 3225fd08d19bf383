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

// With this many values or fewer covered or with their pointers under
// another text, the values are placed once more with those first, at most
// kRetries times: a crowded corner often has room for all in another
// order. More such values would rarely fit either way, and each try costs a
// whole search.
constexpr int kRetriedCovers = 3;

// How many free places, nearest first, a value tries for one whose pointer
// passes under no other text. Where that many are all crossed the
// neighbourhood is crowded: looking further costs more time than it finds
// room.
constexpr int kPointerTries = 24;
constexpr int kRetries = 2;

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
        return LabelGeometry::segmentCrosses(pointer.p1(), pointer.p2(), text);
    });
}

} // namespace

ValueLabelSearch::ValueLabelSearch(int orientation, const QRectF &sceneRect, const QPointF &right,
                                   const QPointF &down, const QVector<ValueLabel> &values,
                                   const QVector<ToolOutline> &outlines, const QVector<QRectF> &fixed,
                                   const QVector<QRectF> &names)
    : m_orientation(orientation)
    , m_sceneRect(sceneRect)
    , m_right(right)
    , m_down(down)
    , m_values(values)
    , m_outlines(outlines)
    , m_fixed(fixed)
    , m_names(names)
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

ValueLabelSearch::Faults ValueLabelSearch::place(const QVector<int> &order, QVector<Choice> &choices)
{
    m_placed.clear();
    m_pointers.clear();
    choices.fill(Choice(), m_values.size());
    Faults faults;
    for (int v : order) {
        const ValueLabel &value = m_values.at(v);
        GraphicsTempLabelItem *label = value.label;
        if (!label || !label->isVisible())
            continue;
        const std::array<LabelRoom, 2> rooms =
            LabelGeometry::valueRooms(m_orientation, value.mark, m_sceneRect.width(), m_sceneRect.height());
        // Most labels are free where they usually go, beside the mark.
        LabelGeometry::putInRoom(label, rooms[0]);
        const QRectF home = LabelGeometry::textRect(label);
        QLineF homePointer; // the label's pointer there, once known
        if (!home.isEmpty() && m_sceneRect.contains(home) && !LabelGeometry::overlapsAny(home, m_fixed)
            && !LabelGeometry::overlapsAny(home, m_names) && !LabelGeometry::overlapsAny(home, m_placed)
            && !crossesPointer(home, m_pointers)) {
            bool crossed = false;
            for (int tool = 0; tool < m_outlines.size() && !crossed; ++tool)
                crossed = tool != value.tool && m_outlines.at(tool).crosses(home);
            if (!crossed) {
                homePointer = scenePointer(label);
                if (!LabelGeometry::segmentCrossesAny(homePointer.p1(), homePointer.p2(), m_placed)
                    && !LabelGeometry::segmentCrossesAny(homePointer.p1(), homePointer.p2(), m_names)) {
                    choices[v].placed = true;
                    m_placed.append(home);
                    m_pointers.append(homePointer);
                    continue;
                }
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
            QPointF base; // where the pointer leaves the box
            QPointF away;
            QPointF across;
            double reach;
            // the steps, nearest first; equally near ones in the order made
            const std::vector<int> *order = nullptr;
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
            room.across = m_down * ((LabelGeometry::extent(room.text, m_down) + 2) / kAcrossParts);
            const QPointF offMark = room.text.center() - value.mark.center();
            const double side = offMark.x() * m_right.x() + offMark.y() * m_right.y() < 0 ? -1.0 : 1.0;
            room.away = m_right * (side * (LabelGeometry::extent(room.text, m_right) + 2) / kAlongParts);
            room.order = &stepOrder(room.away, room.across);
            // A column's places, pulled in or not, lie between its top
            // and bottom ones pulled in.
            for (int c = 0; c < kColumns; ++c) {
                QRectF ends[2];
                for (int e = 0; e < 2; ++e) {
                    const int index = c * kRows + kRows - 2 + e; // the column's last up and down
                    const QRectF end = room.text.translated(stepOf(room.away, room.across, index));
                    ends[e] = end.translated(LabelGeometry::pulledIn(end, m_sceneRect));
                }
                Column &column = columns[r * kColumnGroups + size_t(c / kColumnGroup)];
                const QRectF reach = LabelGeometry::united(ends[0], ends[1]);
                column.reach = column.reach.isNull() ? reach : LabelGeometry::united(column.reach, reach);
                neighbourhood = neighbourhood.isNull() ? reach : LabelGeometry::united(neighbourhood, reach);
            }
        }
        if (neighbourhood.isNull())
            continue;

        // What comes near any place, then near each column.
        Column near;
        for (const QVector<QRectF> *list : {&m_fixed, &qAsConst(m_placed)})
            for (const QRectF &t : *list)
                if (LabelGeometry::overlaps(t, neighbourhood))
                    near.taken.append(t);
        for (const QRectF &t : qAsConst(m_names))
            if (LabelGeometry::overlaps(t, neighbourhood))
                near.names.append(t);
        for (int tool = 0; tool < m_outlines.size(); ++tool)
            if (tool != value.tool && m_outlines.at(tool).crosses(neighbourhood))
                near.edges.append(tool);
        // the boxes a pointer from any place to the mark may pass under,
        // and the pointers any place may lie over
        QRectF pointerReach = neighbourhood;
        for (const Room &room : search)
            if (!room.text.isEmpty())
                pointerReach = LabelGeometry::united(pointerReach, QRectF(room.tip, QSizeF(0, 0)));
        QVector<QRectF> nearBoxes;
        for (const QVector<QRectF> *list : {&qAsConst(m_placed), &m_names})
            for (const QRectF &t : *list)
                if (LabelGeometry::overlaps(t, pointerReach))
                    nearBoxes.append(t);
        QVector<QLineF> nearPointers;
        for (const QLineF &pointer : qAsConst(m_pointers))
            if (LabelGeometry::overlaps(QRectF(pointer.p1(), pointer.p2()).normalized().adjusted(-1, -1, 1, 1),
                                        neighbourhood))
                nearPointers.append(pointer);
        const auto pointerClear = [&](int room, const QPointF &step, const QRectF &text) {
            const QPointF base = search[size_t(room)].base + step;
            return !LabelGeometry::segmentCrossesAny(base, search[size_t(room)].tip, nearBoxes)
                && !crossesPointer(text, nearPointers);
        };
        const auto columnAt = [&](int index) -> const Column & {
            Column &column = columns[size_t(index)];
            if (!column.gathered) {
                column.gathered = true;
                for (const QRectF &t : qAsConst(near.taken))
                    if (LabelGeometry::overlaps(t, column.reach))
                        column.taken.append(t);
                for (const QRectF &t : qAsConst(near.names))
                    if (LabelGeometry::overlaps(t, column.reach))
                        column.names.append(t);
                for (int tool : qAsConst(near.edges))
                    if (m_outlines.at(tool).crosses(column.reach))
                        column.edges.append(tool);
            }
            return column;
        };
        const auto crossed = [&](const Column &o, const QRectF &text) {
            return std::any_of(o.edges.cbegin(), o.edges.cend(),
                               [&](int tool) { return m_outlines.at(tool).crosses(text); });
        };
        // How much of a text lies under what it should keep clear of, an
        // outline crossing it counting as a band of the outline's width;
        // counted no further than `bound`.
        const auto covered = [&](const Column &o, const QRectF &text, double bound) {
            double sum = 0.0;
            for (const QRectF &t : o.taken) {
                if (sum >= bound)
                    return sum;
                if (LabelGeometry::overlaps(t, text))
                    sum += LabelGeometry::area(t.intersected(text));
            }
            for (const QRectF &t : o.names) {
                if (sum >= bound)
                    return sum;
                if (LabelGeometry::overlaps(t, text))
                    sum += kNameCost * LabelGeometry::area(t.intersected(text));
            }
            for (int tool : o.edges) {
                if (sum >= bound)
                    return sum;
                if (m_outlines.at(tool).crosses(text))
                    sum += ToolOutline::kEdgeWidth * std::min(text.width(), text.height());
            }
            return sum;
        };
        // Walks the places in order until `visit` says stop.
        const auto walk = [&](const auto &visit) {
            for (size_t r = 0; r < 2; ++r) {
                const Room &room = search[r];
                if (room.text.isEmpty())
                    continue;
                for (const int index : *room.order) {
                    QPointF step = stepOf(room.away, room.across, index);
                    step += LabelGeometry::pulledIn(room.text.translated(step), m_sceneRect);
                    const QRectF text = room.text.translated(step);
                    if (LabelGeometry::squaredGap(room.tip, text) > room.reach * room.reach)
                        continue;
                    const int c = index / kRows - kBackSteps;
                    const int j = index % kRows;
                    const bool coarse = c % 2 == 0 && (j % 4 == 0 || j % 4 == 3);
                    const int group = int(r) * kColumnGroups + index / kRows / kColumnGroup;
                    if (!visit(int(r), columnAt(group), step, text, coarse))
                        return;
                }
            }
        };

        // the first free place, else the first only names are in the way of
        // with its pointer clear, else the first free but for its pointer,
        // else the first only names are in the way of, else the least
        // covered of the coarser places inside the picture
        struct Found
        {
            bool found = false;
            int room = 0;
            QPointF step;
            QRectF text;
        };
        Found best;
        Found butPointers;
        Found butNames;
        Found butNamesClear;
        int freeButPointers = 0;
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
            if (!LabelGeometry::contains(m_sceneRect, text))
                return true;
            if (coarse || coarsePlaces.isEmpty())
                coarsePlaces.append({room, &o, step, text});
            // neighbouring places are mostly blocked by the same text
            if (LabelGeometry::overlaps(lastBlocker, text))
                return true;
            const auto blocker = std::find_if(o.taken.cbegin(), o.taken.cend(),
                                              [&text](const QRectF &t) { return LabelGeometry::overlaps(t, text); });
            if (blocker != o.taken.cend()) {
                lastBlocker = *blocker;
                return true;
            }
            if (crossed(o, text))
                return true;
            if (!LabelGeometry::overlapsAny(text, o.names)) {
                if (pointerClear(room, step, text)) {
                    best = {true, room, step, text};
                    return false;
                }
                if (!butPointers.found)
                    butPointers = {true, room, step, text};
                return ++freeButPointers < kPointerTries;
            }
            if (!butNames.found)
                butNames = {true, room, step, text};
            if (!butNamesClear.found && pointerClear(room, step, text))
                butNamesClear = {true, room, step, text};
            return true;
        });
        const bool pointerCrossed = !best.found && !butNamesClear.found && butPointers.found;
        if (!best.found)
            best = butNamesClear.found ? butNamesClear : butPointers.found ? butPointers : butNames;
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
        faults.covered += noneClear ? 1 : 0;
        faults.crossed += pointerCrossed ? 1 : 0;
        choices[v] = {true, noneClear, pointerCrossed, best.room, best.step};
        m_placed.append(best.text);
        m_pointers.append(QLineF(search[size_t(best.room)].base + best.step, search[size_t(best.room)].tip));
    }
    return faults;
}

QVector<QRectF> ValueLabelSearch::placeAll()
{
    QVector<int> order(m_values.size());
    std::iota(order.begin(), order.end(), 0);
    QVector<Choice> choices;
    Faults faults = place(order, choices);
    // A few values covered or with their pointers under another text: once
    // more with the covered ones first (else those), then with those of
    // both tries first, each kept where fewer are covered, or as many with
    // fewer pointers under a text.
    QVector<int> first; // the values placed first, in that order
    QVector<Choice> tried = choices;
    for (int round = 0; round < kRetries && faults.count() > 0 && faults.count() <= kRetriedCovers; ++round) {
        // the covered ones of the last try, else those whose pointers
        // were, before those placed first then
        const bool anyCovered = std::any_of(tried.cbegin(), tried.cend(), [](const Choice &c) { return c.covered; });
        QVector<int> again;
        for (int v : qAsConst(order))
            if ((anyCovered ? tried.at(v).covered : tried.at(v).crossed) && !first.contains(v))
                again.append(v);
        first += again;
        again = first;
        for (int v : qAsConst(order))
            if (!first.contains(v))
                again.append(v);
        const QVector<QRectF> keptPlaced = m_placed;
        const QVector<QLineF> keptPointers = m_pointers;
        const Faults retried = place(again, tried);
        if (retried.fewerThan(faults)) {
            choices = tried;
            faults = retried;
        } else {
            m_placed = keptPlaced;
            m_pointers = keptPointers;
        }
    }
    for (int v = 0; v < m_values.size(); ++v) {
        GraphicsTempLabelItem *label = m_values.at(v).label;
        if (!label || !label->isVisible() || !choices.at(v).placed)
            continue;
        const std::array<LabelRoom, 2> rooms = LabelGeometry::valueRooms(m_orientation, m_values.at(v).mark,
                                                                         m_sceneRect.width(), m_sceneRect.height());
        LabelGeometry::putInRoom(label, rooms[size_t(choices.at(v).room)]);
        label->moveBox(choices.at(v).step);
    }
    return m_placed;
}
