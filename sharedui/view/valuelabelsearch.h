#pragma once

#include "placementkey.h"
#include "tooloutline.h"

#include <QLineF>
#include <QPointF>
#include <QRectF>
#include <QVector>

#include <array>
#include <deque>
#include <utility>
#include <vector>

class GraphicsTempLabelItem;

// A value label, the mark it points at and the index of its own tool's
// outline.
struct ValueLabel
{
    GraphicsTempLabelItem *label;
    QRectF mark;
    int tool;
};

// The search for a free place near its mark for each of the thermal view's
// value labels (a point's reading, a tool's hottest and coldest spot). Each
// takes the first place, nearest its mark first, whose text lies inside the
// picture and clear of every mark, name and value placed so far, of the
// pointers of the values placed so far and of the other tools' outlines,
// and whose own pointer passes under no name or value placed so far (by
// LabelGeometry::kPointerClearance). Where the scene is too crowded for every
// rule they give way in this order: never covering a text comes first, then
// staying within LabelGeometry::nearReach() of the mark, then keeping off its
// own tool's outline. So among the clear places the first near one off its
// own outline, else the first near one, else the first off it, else the
// first. With none clear: the first place only names are in the way of whose
// pointer is clear; else the first free place whose pointer is not; else
// the first one a name alone is in the way of; else the least covered place
// near the mark. A few values left covered or with crossed pointers are
// placed again first, and, where some still are, all once more with the
// first clear place each (the own outline and the distance giving way). The
// same tools give the same places, so a report shows the labels where the
// window does. Holds references to what it is given for one run. GUI thread
// only.
class ValueLabelSearch
{
public:
    class Memo;

    // textScale: ViewFrame::textScale(), which sizes the rooms. right and
    // down: the screen's directions in scene units. fixed: what no text goes
    // over; names: the texts of the tools' names, which a value may take
    // when nothing else is free.
    ValueLabelSearch(int orientation, const QRectF &sceneRect, double textScale, const QPointF &right,
                     const QPointF &down,
                     const QVector<ValueLabel> &values, const QVector<ToolOutline> &outlines,
                     const QVector<QRectF> &fixed, const QVector<QRectF> &names, Memo *memo = nullptr);

    // Lines no value's text may lie over, as over another value's pointer:
    // the leaders joining far names to their tools. Set before placeAll().
    void keepOffLines(const QVector<QLineF> &lines) { m_lines = lines; }

    // Moves every shown value label to its place; gives the texts they
    // cover.
    QVector<QRectF> placeAll();
    // The pointers of the values placeAll() placed, scene units, from each
    // box to its mark.
    const QVector<QLineF> &pointers() const { return m_pointers; }

private:
    struct Choice
    {
        bool placed = false;
        bool covered = false; // by something other than a name
        bool crossed = false; // free, but its pointer passes under a text
        int room = 0;
        QPointF step;
    };

    // How many values found no place clear of everything but names, and
    // how many of the others only one where their pointer passes under
    // another text.
    struct Faults
    {
        int covered = 0;
        int crossed = 0;
        int yielded = 0; // clear, but on the own outline or far
        int count() const { return covered + crossed; }
        bool fewerThan(const Faults &o) const
        {
            if (covered != o.covered)
                return covered < o.covered;
            if (crossed != o.crossed)
                return crossed < o.crossed;
            return yielded < o.yielded;
        }
    };

    // What one value's search looks at: its two rooms round the mark, what
    // lies near them, column by column, and the places found so far.
    struct Room;
    struct Column;
    struct Neighbourhood;
    // A place: the room, the step from the room's box and the text there.
    struct Found
    {
        bool found = false;
        int room = 0;
        QPointF step;
        QRectF text;
    };
    // The place a value takes and what it lacks.
    struct Verdict
    {
        Found place;
        bool covered = false; // only a covered place was left
        bool crossed = false; // its pointer passes under another text
        // clear, but only on its own tool's outline, or further than
        // LabelGeometry::nearReach() from its mark
        bool own = false;
        bool far = false;
    };

    // Moves the shown labels to the places chosen.
    void moveLabels(const QVector<Choice> &choices) const;

    // Searches places for the values in the given order, moving the labels
    // as it tries them, and keeps what it chose in choices, their texts in
    // m_placed and their pointers in m_pointers.
    Faults place(const QVector<int> &order, QVector<Choice> &choices);
    // place(), then again with the values it left covered or crossed first
    // while that leaves fewer so.
    Faults placeWithRetries(const QVector<int> &order, QVector<Choice> &choices);
    // How many of the values placed have their pointers under a name or
    // another tool's value (a tool's own two values may lie over each
    // other's pointers where there is no other room).
    int crossingOthers() const;

    // The steps of one value's search, in the order place() takes them.
    // Whether the usual place beside the mark is free of everything, the
    // label's pointer included; the pointer there in homePointer once known.
    bool homeIsFree(const ValueLabel &value, const QRectF &home, QLineF *homePointer) const;
    // The two rooms the search walks (the usual side of the mark, then the
    // other) and the reach of their columns; false when the label has no
    // text.
    bool setUpRooms(const ValueLabel &value, const std::array<LabelRoom, 2> &rooms, const QRectF &home,
                    const QLineF &homePointer, Neighbourhood &n);
    // What lies near any of the places: texts, names, outlines and the
    // boxes and pointers a pointer may cross.
    void gatherNear(const ValueLabel &value, Neighbourhood &n) const;
    // What lies near the places of a group of columns, gathered when the
    // search first gets there.
    const Column &columnAt(Neighbourhood &n, int group) const;
    // The place firstFreePlace(), else leastCoveredPlace(), gives: kept
    // from an earlier search of the value with exactly the same
    // neighbourhood, else searched and kept.
    Verdict searchNear(int v, Neighbourhood &n);
    // All a value's search reads of its neighbourhood: its rooms, the
    // picture and what gatherNear() found.
    void keyOf(const Neighbourhood &n, PlacementKey *key) const;
    // Walks the places nearest first until visit says stop.
    template<typename Visit>
    void walkPlaces(Neighbourhood &n, const Visit &visit) const;
    // The first free place whose pointer is clear (near and off the own
    // outline before near, before off the own outline), else the first
    // only names are in the way of whose pointer is clear, else the first
    // free one, else the first only names are in the way of.
    Verdict firstFreePlace(Neighbourhood &n) const;
    bool cramped(const Neighbourhood &n) const;
    // The least covered of the coarser places inside the picture.
    Found leastCoveredPlace(const Neighbourhood &n) const;
    // Whether the pointer from a place to the mark passes under no text, and
    // the place's text over no pointer.
    bool pointerClear(const Neighbourhood &n, int room, const QPointF &step, const QRectF &text) const;
    // Whether an outline near the column crosses the text.
    bool crossedByOutline(const Column &column, const QRectF &text) const;
    // How much of a text lies under what it should keep clear of, an
    // outline crossing it counting as a band of the outline's width;
    // counted no further than bound.
    double coveredArea(const Column &column, const QRectF &text, double bound) const;

    // The order of a value's places round its mark, nearest first, for the
    // given steps away from the mark and across; labels of one size share
    // it, so it is made once per size and run.
    const std::vector<int> &stepOrder(const QPointF &away, const QPointF &across);

    const int m_orientation;
    const QRectF &m_sceneRect;
    const double m_textScale;
    const QPointF m_right;
    const QPointF m_down;
    const QVector<ValueLabel> &m_values;
    const QVector<ToolOutline> &m_outlines;
    const QVector<QRectF> &m_fixed;
    const QVector<QRectF> &m_names;
    QVector<QRectF> m_placed;
    QVector<int> m_placedTools; // the tool of each text in m_placed
    QVector<QLineF> m_pointers; // scene units, from the box to the mark
    QVector<QLineF> m_lines;    // keepOffLines()
    std::deque<std::pair<std::array<double, 3>, std::vector<int>>> m_stepOrders;
    Memo *m_memo;
    // the own outline and the distance give way: each value takes its first
    // clear place
    bool m_yielding = false;
};

// The last two searches' input and what each chose: the same values,
// marks, text widths, outlines and names (a frame whose values are written
// as wide as before, or as wide as the frame before it, as a value whose
// width flickers between two) take the same places again without a search,
// as the search would give them. Also, for each value, its last few searches of a place away
// from its usual one, each with all that search read (the value's rooms and
// what lies near them, PlacementKey): a value whose neighbourhood is exactly
// as then takes what that search found, which is what searching again would
// find. So a frame where a few values change width searches again only
// near those. Kept by the placer from run to run.
class ValueLabelSearch::Memo
{
public:
    struct Value
    {
        bool shown = false;
        QRectF mark;
        int tool = 0;
        int textWidth = 0;
        bool operator==(const Value &o) const
        {
            return shown == o.shown && mark == o.mark && tool == o.tool && textWidth == o.textWidth;
        }
    };
    struct Input
    {
        int orientation = -1;
        QRectF sceneRect;
        double textScale = 1.0;
        QPointF right;
        QPointF down;
        QVector<Value> values;
        QVector<ToolOutline> outlines;
        QVector<QRectF> fixed;
        QVector<QRectF> names;
        QVector<QLineF> lines;
        bool operator==(const Input &o) const
        {
            return orientation == o.orientation && sceneRect == o.sceneRect && textScale == o.textScale
                && right == o.right && down == o.down && values == o.values && outlines == o.outlines
                && fixed == o.fixed && names == o.names && lines == o.lines;
        }
    };

private:
    friend class ValueLabelSearch;
    struct Placed
    {
        Input input;
        QVector<Choice> choices;
        QVector<QRectF> placed;
        QVector<QLineF> pointers;
    };
    std::deque<Placed> m_placings; // the most recent first
    struct Search
    {
        PlacementKey key;
        Verdict verdict;
    };
    // per value, the most recently used first
    std::vector<std::vector<Search>> m_searches;
};
