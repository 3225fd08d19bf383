// ValueLabelSearch: the orders the values are placed in, and the labels
// moved to the places chosen.
#include "valuelabelsearch.h"

#include "graphicstemplabelitem.h"
#include "labelgeometry.h"

#include <algorithm>
#include <array>
#include <numeric>
#include <utility>

namespace {

// With this many values or fewer covered or with their pointers under
// another text, the values are placed once more with those first, at most
// kRetries times: a crowded corner often has room for all in another
// order. More such values would rarely fit either way, and each try costs a
// whole search.
constexpr int kRetriedCovers = 3;
constexpr int kRetries = 2;

} // namespace

int ValueLabelSearch::crossingOthers() const
{
    int crossing = 0;
    for (int i = 0; i < m_placed.size(); ++i) {
        const QLineF &pointer = m_pointers.at(i);
        bool crossed = LabelGeometry::pointerMeetsAny(pointer.p1(), pointer.p2(), m_names);
        for (int j = 0; j < m_placed.size() && !crossed; ++j)
            crossed = m_placedTools.at(j) != m_placedTools.at(i)
                && LabelGeometry::pointerMeets(pointer.p1(), pointer.p2(), m_placed.at(j));
        crossing += crossed ? 1 : 0;
    }
    return crossing;
}

ValueLabelSearch::Faults ValueLabelSearch::placeWithRetries(const QVector<int> &order, QVector<Choice> &choices)
{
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
        const QVector<int> keptTools = m_placedTools;
        const QVector<QLineF> keptPointers = m_pointers;
        const Faults retried = place(again, tried);
        if (retried.fewerThan(faults)) {
            choices = tried;
            faults = retried;
        } else {
            m_placed = keptPlaced;
            m_placedTools = keptTools;
            m_pointers = keptPointers;
        }
    }
    return faults;
}

QVector<QRectF> ValueLabelSearch::placeAll()
{
    Memo::Input input;
    if (m_memo) {
        input = {m_orientation, m_sceneRect, m_textScale, m_right, m_down, {}, m_outlines, m_fixed, m_names, m_lines};
        input.values.reserve(m_values.size());
        for (const ValueLabel &value : m_values) {
            const bool shown = value.label && value.label->isVisible();
            input.values.append({shown, value.mark, value.tool, shown ? value.label->textWidth() : 0});
        }
        for (auto it = m_memo->m_placings.begin(); it != m_memo->m_placings.end(); ++it) {
            if (!(it->input == input))
                continue;
            std::rotate(m_memo->m_placings.begin(), it, it + 1);
            const Memo::Placed &kept = m_memo->m_placings.front();
            m_placed = kept.placed;
            m_pointers = kept.pointers;
            moveLabels(kept.choices);
            return m_placed;
        }
    }

    QVector<int> order(m_values.size());
    std::iota(order.begin(), order.end(), 0);
    QVector<Choice> choices;
    Faults faults = placeWithRetries(order, choices);
    // Still a few covered or crossed: keeping off their own outlines and
    // near their marks may have cost the others their room. Those rules
    // give way to never covering a text: all once more with each value
    // taking the first clear place, kept where fewer are covered or crossed.
    if (faults.count() > 0 && faults.count() <= kRetriedCovers) {
        const QVector<QRectF> keptPlaced = m_placed;
        const QVector<int> keptTools = m_placedTools;
        const QVector<QLineF> keptPointers = m_pointers;
        const int kept = faults.covered + crossingOthers();
        QVector<Choice> yieldedChoices;
        m_yielding = true;
        const Faults yielded = placeWithRetries(order, yieldedChoices);
        m_yielding = false;
        if (yielded.covered + crossingOthers() < kept) {
            choices = yieldedChoices;
            faults = yielded;
        } else {
            m_placed = keptPlaced;
            m_placedTools = keptTools;
            m_pointers = keptPointers;
        }
    }
    moveLabels(choices);
    if (m_memo) {
        if (m_memo->m_placings.size() >= 2)
            m_memo->m_placings.pop_back();
        m_memo->m_placings.push_front({std::move(input), choices, m_placed, m_pointers});
    }
    return m_placed;
}

void ValueLabelSearch::moveLabels(const QVector<Choice> &choices) const
{
    for (int v = 0; v < m_values.size(); ++v) {
        GraphicsTempLabelItem *label = m_values.at(v).label;
        if (!label || !label->isVisible() || !choices.at(v).placed)
            continue;
        const std::array<LabelRoom, 2> rooms = LabelGeometry::valueRooms(
            m_orientation, m_values.at(v).mark, m_sceneRect.width(), m_sceneRect.height(), m_textScale);
        LabelGeometry::putInRoom(label, rooms[size_t(choices.at(v).room)]);
        label->moveBox(choices.at(v).step);
    }
}
