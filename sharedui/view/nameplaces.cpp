// NamePlaces: where a tool's name may go near its tool.
#include "nameplaces.h"

#include "labelgeometry.h"

#include <QtMath>

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

namespace {

double nameStepSquared(const QPointF &p)
{
    return p.x() * p.x() + p.y() * p.y();
}

void sortNameStepsNearestFirst(QVector<QPointF> &steps)
{
    std::stable_sort(steps.begin(), steps.end(),
                     [](const QPointF &a, const QPointF &b) { return nameStepSquared(a) < nameStepSquared(b); });
}

// The usual side first: along the tool's edge or further up the screen, in
// steps of the text's whole height across and half its length along, up to
// six steps; then the other steps every way round, down over the tool too,
// up to three steps. Nearest first within each.
QVector<QPointF> namePlaceGrid(const QPointF &along, const QPointF &across)
{
    QVector<QPointF> up;
    for (int j = 1; j <= 6; ++j) {
        up << along * j << along * -j << across * -j;
        for (int i = 1; i <= j; ++i)
            up << across * -j + along * i << across * -j - along * i;
    }
    sortNameStepsNearestFirst(up);
    QVector<QPointF> around;
    for (int j = 1; j <= 3; ++j)
        for (int i = -j; i <= j; ++i)
            for (int k = -j; k <= j; ++k)
                if (std::max(std::abs(i), std::abs(k)) == j && (k > 0 || (k < 0 && std::abs(i) > -k)))
                    around << along * i + across * k;
    sortNameStepsNearestFirst(around);
    return up + around;
}

// Positions from lo to hi (both included) in steps of about step.
QVector<double> nameSpread(double lo, double hi, double step)
{
    QVector<double> at;
    if (hi < lo)
        return at;
    const int count = std::max(1, int(std::ceil((hi - lo) / step)));
    for (int i = 0; i <= count; ++i)
        at << lo + (hi - lo) * i / count;
    return at;
}

// Whether two rectangles are the same to the bit (QRectF's own comparison
// allows a little difference).
bool sameRect(const QRectF &a, const QRectF &b)
{
    return a.x() == b.x() && a.y() == b.y() && a.width() == b.width() && a.height() == b.height();
}

// What the places of the steps cover.
QRectF stepsReach(const QRectF &text, const QVector<QPointF> &steps)
{
    QRectF reach = text;
    for (const QPointF &s : steps)
        reach = LabelGeometry::united(reach, text.translated(s));
    return reach;
}

} // namespace

NamePlaces::NamePlaces(const QRectF &sceneRect, const QRectF &shownRect, const QPointF &right, const QPointF &down,
                       const QVector<ToolOutline> &outlines, const QVector<QRectF> &pointMarks, StepMemo *memo)
    : m_sceneRect(sceneRect)
    , m_shownRect(shownRect)
    , m_right(right)
    , m_down(down)
    , m_outlines(outlines)
    , m_pointMarks(pointMarks)
    , m_memo(memo)
{
}

NamePlaces::StepMemo::Entry &NamePlaces::entryFor(int tool, const QRectF &text)
{
    PlacementKey key;
    key.add(text);
    key.add(m_outlines.at(tool));
    key.add(m_pointMarks.at(tool));
    key.add(m_sceneRect);
    key.add(m_shownRect);
    key.add(m_right);
    key.add(m_down);
    const std::size_t digest = key.digest();
    StepMemo local;
    StepMemo &memo = m_memo ? *m_memo : local;
    if (m_memo && !m_outlinesKnown) {
        // the outcomes kept hold among the outlines they were found among
        PlacementKey outlines;
        outlines.add(m_outlines);
        if (outlines != memo.m_outlines) {
            memo.m_outlines = std::move(outlines);
            for (StepMemo::Entry &entry : memo.m_entries) {
                entry.nearSearches.clear();
                entry.besideSearches.clear();
                entry.farSearches.clear();
            }
        }
        m_outlinesKnown = true;
    }
    for (StepMemo::Entry &entry : memo.m_entries)
        if (entry.digest == digest && entry.key == key)
            return entry;
    // room for the names of a crowded view
    if (memo.m_entries.size() >= 256)
        memo.m_entries.pop_front();
    StepMemo::Entry made;
    made.key = std::move(key);
    made.digest = digest;
    made.near = stepsNear(tool, text);
    made.nearReach = stepsReach(text, made.near);
    // beside the picture only where the view shows a margin
    if (!m_shownRect.isEmpty()) {
        made.beside = stepsNear(tool, text, true);
        made.besideReach = stepsReach(text, made.beside);
    }
    memo.m_entries.push_back(std::move(made));
    if (!m_memo) {
        m_scratch = std::move(local.m_entries.back());
        return m_scratch;
    }
    return memo.m_entries.back();
}

bool NamePlaces::crossed(const QRectF &text) const
{
    return ToolOutline::crossesAny(m_outlines, text);
}

bool NamePlaces::crossedByOthers(int tool, const QRectF &text) const
{
    for (int other = 0; other < m_outlines.size(); ++other)
        if (other != tool && m_outlines.at(other).crosses(text))
            return true;
    return false;
}

bool NamePlaces::near(int tool, const QRectF &text) const
{
    return gapToTool(tool, text) <= LabelGeometry::nameReach(text.size()) - 2;
}

double NamePlaces::boxGap(const QRectF &a, const QRectF &b)
{
    const double dx = std::max({a.left() - b.right(), 0.0, b.left() - a.right()});
    const double dy = std::max({a.top() - b.bottom(), 0.0, b.top() - a.bottom()});
    return std::hypot(dx, dy);
}

const QVector<QPointF> &NamePlaces::rimOf(int tool) const
{
    // made once per tool and run: a crowded view asks for it many times
    if (m_rims.size() != m_outlines.size())
        m_rims.resize(m_outlines.size());
    QVector<QPointF> &rim = m_rims[tool];
    if (!rim.isEmpty())
        return rim;
    const ToolOutline &own = m_outlines.at(tool);
    const auto corners = [](const QRectF &r) {
        return QVector<QPointF>{r.topLeft(), r.topRight(), r.bottomRight(), r.bottomLeft()};
    };
    switch (own.kind) {
    case ToolOutline::Segment:
        rim = {own.segment.p1(), own.segment.p2()};
        break;
    case ToolOutline::Box:
        rim = corners(own.figure);
        break;
    case ToolOutline::Ellipse: {
        const QPointF c = own.figure.center();
        for (int i = 0; i < 32; ++i) {
            const double angle = 2 * M_PI * i / 32;
            rim << c + QPointF(std::cos(angle) * own.figure.width() / 2, std::sin(angle) * own.figure.height() / 2);
        }
        break;
    }
    case ToolOutline::Stroke:
        rim = corners(own.reach);
        break;
    case ToolOutline::None:
        rim = {m_pointMarks.at(tool).center()};
        break;
    }
    return rim;
}

double NamePlaces::gapToTool(int tool, const QRectF &text) const
{
    const ToolOutline &own = m_outlines.at(tool);
    if (own.kind == ToolOutline::None) {
        const QRectF &mark = m_pointMarks.at(tool);
        return mark.isEmpty() ? 0.0 : boxGap(mark, text);
    }
    if (own.kind == ToolOutline::Box) {
        const QRectF &f = own.figure;
        if (!LabelGeometry::overlaps(f, text))
            return boxGap(f, text);
        if (!LabelGeometry::contains(f, text))
            return 0.0;
        return std::min({text.left() - f.left(), f.right() - text.right(), text.top() - f.top(),
                         f.bottom() - text.bottom()});
    }
    const QVector<QPointF> &rim = rimOf(tool);
    if (rim.size() == 2)
        return LabelGeometry::segmentGap(rim.at(0), rim.at(1), text);
    double gap = std::numeric_limits<double>::max();
    for (int i = 0; i < rim.size(); ++i)
        gap = std::min(gap, LabelGeometry::segmentGap(rim.at(i), rim.at((i + 1) % rim.size()), text));
    return gap;
}

const QVector<QPointF> &NamePlaces::gridSteps(const QRectF &text)
{
    for (const auto &known : m_gridBySize)
        if (known.first.width() == text.width() && known.first.height() == text.height())
            return known.second;
    m_gridBySize.emplace_back(text.size(),
                              namePlaceGrid(m_right * ((LabelGeometry::extent(text, m_right) + 2) / 2),
                                            m_down * (LabelGeometry::extent(text, m_down) + 2)));
    return m_gridBySize.back().second;
}

QRectF NamePlaces::figureOf(int tool) const
{
    const ToolOutline &own = m_outlines.at(tool);
    switch (own.kind) {
    case ToolOutline::None:
        return m_pointMarks.at(tool);
    case ToolOutline::Segment:
        return QRectF(own.segment.p1(), own.segment.p2()).normalized();
    case ToolOutline::Stroke:
        return own.reach;
    default:
        return own.figure;
    }
}

QVector<QPointF> NamePlaces::huggingSteps(int tool, const QRectF &text) const
{
    const ToolOutline &own = m_outlines.at(tool);
    const QRectF figure = figureOf(tool);
    if (figure.isNull())
        return {};
    const double w = text.width();
    const double h = text.height();
    // just off the outline's band
    const double gap = ToolOutline::kEdgeWidth / 2 + 1.5;
    QVector<QPointF> places;
    const auto row = [&](double y, double from, double to) {
        for (const double x : nameSpread(from, to, w / 2))
            places << QPointF(x, y);
    };
    const auto column = [&](double x, double from, double to) {
        for (const double y : nameSpread(from, to, h / 2))
            places << QPointF(x, y);
    };
    const QRectF outer = figure.adjusted(-gap, -gap, gap, gap);
    row(outer.top() - h, outer.left() - w, outer.right());
    row(outer.bottom(), outer.left() - w, outer.right());
    column(outer.left() - w, outer.top() - h, outer.bottom());
    column(outer.right(), outer.top() - h, outer.bottom());
    // inside a shape with room for the text
    if (own.kind == ToolOutline::Box || own.kind == ToolOutline::Ellipse) {
        const QRectF inner = figure.adjusted(gap, gap, -gap, -gap);
        if (inner.width() >= w && inner.height() >= h) {
            row(inner.top(), inner.left(), inner.right() - w);
            row(inner.bottom() - h, inner.left(), inner.right() - w);
            column(inner.left(), inner.top(), inner.bottom() - h);
            column(inner.right() - w, inner.top(), inner.bottom() - h);
        }
    }
    for (QPointF &place : places)
        place -= text.topLeft();
    sortNameStepsNearestFirst(places);
    // round a large tool, the places nearest the name's usual one
    if (places.size() > kHuggingPlaces)
        places.resize(kHuggingPlaces);
    return places;
}

QVector<QPointF> NamePlaces::stepsFarOff(int tool, const QRectF &text) const
{
    // every place of a grid half the text apart round the tool, out to
    // kFarReaches reaches, nearest the tool first
    const double reach = LabelGeometry::nameReach(text.size());
    const double out = kFarReaches * reach;
    const QRectF figure = figureOf(tool);
    const QRectF area = figure.adjusted(-out, -out, out, out).intersected(m_sceneRect);
    std::vector<std::pair<double, QPointF>> places;
    for (const double y : nameSpread(area.top(), area.bottom() - text.height(), text.height() / 2))
        for (const double x : nameSpread(area.left(), area.right() - text.width(), text.width() / 2)) {
            const QRectF moved(QPointF(x, y), text.size());
            // beyond the reach of the figure's box (inside a large shape,
            // away from its rim, a name is not looked for)
            const double gap = boxGap(figure, moved);
            if (gap > reach - 2)
                places.emplace_back(gap, moved.topLeft() - text.topLeft());
        }
    // the nearest few: a crowded view, where the nearer places are all
    // taken, looks no further every frame
    const auto nearer = [](const auto &a, const auto &b) { return a.first < b.first; };
    if (places.size() > kFarPlaces) {
        std::nth_element(places.begin(), places.begin() + kFarPlaces, places.end(), nearer);
        places.resize(kFarPlaces);
    }
    std::stable_sort(places.begin(), places.end(), nearer);
    QVector<QPointF> steps;
    steps.reserve(int(places.size()));
    for (const auto &place : places)
        steps << place.second;
    return steps;
}

QLineF NamePlaces::leader(int tool, const QRectF &text) const
{
    if (near(tool, text))
        return QLineF();
    // from the text's edge towards its centre's nearest point of the figure
    const QPointF c = text.center();
    const ToolOutline &own = m_outlines.at(tool);
    QVector<QPointF> corners;
    const QRectF figure = figureOf(tool);
    if (own.kind == ToolOutline::Segment)
        corners = {own.segment.p1(), own.segment.p2()};
    else if (own.kind == ToolOutline::None)
        corners = {figure.center()};
    else
        corners = {figure.topLeft(), figure.topRight(), figure.bottomRight(), figure.bottomLeft()};
    QPointF target = corners.first();
    double best = std::numeric_limits<double>::max();
    for (int i = 0; i < corners.size(); ++i) {
        const QPointF a = corners.at(i);
        const QPointF d = corners.at((i + 1) % corners.size()) - a;
        const double length = nameStepSquared(d);
        const double t = length > 0 ? std::clamp(QPointF::dotProduct(c - a, d) / length, 0.0, 1.0) : 0.0;
        const QPointF p = a + d * t;
        if (nameStepSquared(p - c) < best) {
            best = nameStepSquared(p - c);
            target = p;
        }
    }
    // where the line from the centre leaves the text
    const QPointF d = target - c;
    double t = 1.0;
    if (d.x() != 0)
        t = std::min(t, text.width() / 2 / std::abs(d.x()));
    if (d.y() != 0)
        t = std::min(t, text.height() / 2 / std::abs(d.y()));
    return QLineF(c + d * t, target);
}

QVector<QPointF> NamePlaces::gridStepsInside(const QRectF &text)
{
    QVector<QPointF> steps;
    for (const QPointF &step : gridSteps(text))
        if (LabelGeometry::contains(m_sceneRect, text.translated(step)))
            steps << step;
    return steps;
}

QVector<QPointF> NamePlaces::stepsNear(int tool, const QRectF &text, bool beside)
{
    // a little within the reach: the outline is drawn with a width
    const double reach = LabelGeometry::nameReach(text.size()) - 2;
    const QRectF figure = figureOf(tool);
    QVector<QPointF> steps;
    for (const QVector<QPointF> &list : {gridSteps(text), huggingSteps(tool, text)})
        for (const QPointF &step : list) {
            const QRectF moved = text.translated(step);
            const bool inside = LabelGeometry::contains(m_sceneRect, moved);
            if ((beside ? !inside && LabelGeometry::contains(m_shownRect, moved) : inside)
                && boxGap(figure, moved) <= reach && gapToTool(tool, moved) <= reach)
                steps << step;
        }
    return steps;
}

namespace {

// What lies near a name's places and may be in their way.
struct NameNeighbourhood
{
    QVector<QRectF> texts;
    QVector<QLineF> pointers;
    QVector<const ToolOutline *> outlines;
};

// ignored: the tool whose outline does not count, or -1
NameNeighbourhood nameNeighbourhood(const QRectF &reach, const QVector<QRectF> &taken,
                                    const QVector<QLineF> &pointers, const QVector<ToolOutline> &outlines,
                                    int ignored)
{
    NameNeighbourhood n;
    for (const QRectF &t : taken)
        if (LabelGeometry::overlaps(t, reach))
            n.texts.append(t);
    const double k = LabelGeometry::kPointerClearance + 1;
    for (const QLineF &pointer : pointers) {
        const QRectF bounds(QPointF(std::min(pointer.x1(), pointer.x2()) - k, std::min(pointer.y1(), pointer.y2()) - k),
                            QPointF(std::max(pointer.x1(), pointer.x2()) + k, std::max(pointer.y1(), pointer.y2()) + k));
        if (LabelGeometry::overlaps(bounds, reach))
            n.pointers.append(pointer);
    }
    for (int tool = 0; tool < outlines.size(); ++tool)
        if (tool != ignored && outlines.at(tool).kind != ToolOutline::None
            && LabelGeometry::overlaps(outlines.at(tool).reach, reach))
            n.outlines.append(&outlines.at(tool));
    return n;
}

// The first of the steps whose place is free, and the first only outlines
// are in the way of; -1 for none.
template<typename Also>
std::pair<int, int> firstFreeStep(const QRectF &text, const QVector<QPointF> &steps, const NameNeighbourhood &n,
                                  const Also &alsoFree)
{
    int crossedAt = -1;
    // places near each other are mostly blocked by the same text
    QRectF lastBlocker;
    for (int i = 0; i < steps.size(); ++i) {
        const QRectF moved = text.translated(steps.at(i));
        if (LabelGeometry::overlaps(lastBlocker, moved))
            continue;
        const auto blocker = std::find_if(n.texts.cbegin(), n.texts.cend(),
                                          [&moved](const QRectF &t) { return LabelGeometry::overlaps(t, moved); });
        if (blocker != n.texts.cend()) {
            lastBlocker = *blocker;
            continue;
        }
        if (std::any_of(n.pointers.cbegin(), n.pointers.cend(), [&moved](const QLineF &pointer) {
                return LabelGeometry::pointerMeets(pointer.p1(), pointer.p2(), moved);
            }))
            continue;
        if (std::any_of(n.outlines.cbegin(), n.outlines.cend(),
                        [&moved](const ToolOutline *outline) { return outline->crosses(moved); })) {
            if (crossedAt < 0)
                crossedAt = i;
            continue;
        }
        if (alsoFree(moved))
            return {i, crossedAt};
    }
    return {-1, crossedAt};
}

} // namespace

bool NamePlaces::firstFree(int tool, const QRectF &text, const QVector<QRectF> &taken,
                           const QVector<QLineF> &pointers, Search search, QPointF *step)
{
    const auto anyPlace = [](const QRectF &) { return true; };
    // before the values are placed: the usual steps, wherever they lead,
    // and the own outline counts for nothing; the room near the marks is
    // the values' first
    if (search.beforeValues) {
        const QVector<QPointF> near = gridStepsInside(text);
        const std::pair<int, int> nearAt = firstFreeStep(
            text, near, nameNeighbourhood(stepsReach(text, near), taken, pointers, m_outlines, tool), anyPlace);
        const int at = nearAt.first >= 0 ? nearAt.first : search.crossed ? nearAt.second : -1;
        if (at < 0)
            return false;
        *step = near.at(at);
        return true;
    }
    StepMemo::Entry &steps = entryFor(tool, text);
    // a search's outcome as kept with all it read, else searched and kept
    const auto recalled = [](std::vector<StepMemo::Outcome> &kept, PlacementKey &&key, const auto &walk) {
        const std::size_t digest = key.digest();
        for (auto it = kept.begin(); it != kept.end(); ++it)
            if (it->digest == digest && it->key == key) {
                std::rotate(kept.begin(), it, it + 1);
                return kept.front().at;
            }
        const std::pair<int, int> at = walk();
        // a name's surroundings in each of the three rounds of a frame,
        // flickering between a few states
        if (kept.size() >= 16)
            kept.pop_back();
        kept.insert(kept.begin(), StepMemo::Outcome{std::move(key), digest, at});
        return at;
    };
    const auto keyOf = [this](const NameNeighbourhood &n, PlacementKey *key) {
        key->add(n.texts);
        key->add(n.pointers);
        key->add(double(n.outlines.size()));
        for (const ToolOutline *outline : n.outlines)
            key->add(double(outline - m_outlines.data()));
    };
    const QVector<QPointF> &near = steps.near;
    const NameNeighbourhood n = nameNeighbourhood(steps.nearReach, taken, pointers, m_outlines, -1);
    PlacementKey nearKey;
    keyOf(n, &nearKey);
    const std::pair<int, int> nearAt =
        recalled(steps.nearSearches, std::move(nearKey), [&] { return firstFreeStep(text, near, n, anyPlace); });
    if (nearAt.first >= 0) {
        *step = near.at(nearAt.first);
        return true;
    }
    // further off, joined to the tool by a leader, rather than under an
    // outline or a text
    if (search.farOff) {
        if (!steps.farKnown) {
            steps.far = stepsFarOff(tool, text);
            steps.farReach = stepsReach(text, steps.far);
            steps.farKnown = true;
        }
        const QVector<QPointF> &far = steps.far;
        const NameNeighbourhood f = nameNeighbourhood(steps.farReach, taken, pointers, m_outlines, -1);
        // The texts a leader may pass under: a far place's leader runs from
        // its text to the tool's figure, so within the box round both. A
        // point's leader ends in its own mark, which it does not pass under.
        const double k = LabelGeometry::kPointerClearance + 1;
        const QRectF span = LabelGeometry::united(steps.farReach, figureOf(tool)).adjusted(-k, -k, k, k);
        const QRectF &ownMark = m_pointMarks.at(tool);
        QVector<QRectF> crossable;
        for (const QRectF &t : taken)
            if (LabelGeometry::overlaps(t, span) && (ownMark.isEmpty() || !sameRect(t, ownMark)))
                crossable.append(t);
        PlacementKey farKey;
        keyOf(f, &farKey);
        farKey.add(crossable);
        // the first free place whose leader passes under no text, and the
        // first free place
        const std::pair<int, int> farAt = recalled(steps.farSearches, std::move(farKey), [&] {
            const auto leaderClear = [&](const QRectF &moved) {
                const QLineF line = leader(tool, moved);
                return !LabelGeometry::pointerMeetsAny(line.p1(), line.p2(), crossable);
            };
            const int clear = firstFreeStep(text, far, f, leaderClear).first;
            return std::make_pair(clear, clear >= 0 ? clear : firstFreeStep(text, far, f, anyPlace).first);
        });
        if (farAt.first >= 0) {
            *step = far.at(farAt.first);
            return true;
        }
        // next to the tool in the margin the view shows round the picture
        // rather than where the leader passes under a text
        if (!steps.beside.isEmpty()) {
            const NameNeighbourhood b = nameNeighbourhood(steps.besideReach, taken, pointers, m_outlines, -1);
            PlacementKey besideKey;
            keyOf(b, &besideKey);
            const int besideAt = recalled(steps.besideSearches, std::move(besideKey), [&] {
                                     return firstFreeStep(text, steps.beside, b, anyPlace);
                                 }).first;
            if (besideAt >= 0) {
                *step = steps.beside.at(besideAt);
                return true;
            }
        }
        if (farAt.second >= 0) {
            *step = far.at(farAt.second);
            return true;
        }
    }
    if (search.crossed && nearAt.second >= 0) {
        *step = near.at(nearAt.second);
        return true;
    }
    return false;
}
