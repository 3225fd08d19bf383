#pragma once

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
// and whose own pointer passes under no name or value placed so far. With
// none such: the first place only names are in the way of whose pointer is
// clear; else the first free place whose pointer is not; else the first one
// a name alone is in the way of; else the least covered place near the
// mark. A few values left covered or with crossed pointers are placed again
// first. The same tools give the same places, so a report shows the labels
// where the window does. Holds references to what it is given for one run.
// GUI thread only.
class ValueLabelSearch
{
public:
    // right and down: the screen's directions in scene units. fixed: what
    // no text goes over; names: the texts of the tools' names, which a value
    // may take when nothing else is free.
    ValueLabelSearch(int orientation, const QRectF &sceneRect, const QPointF &right, const QPointF &down,
                     const QVector<ValueLabel> &values, const QVector<ToolOutline> &outlines,
                     const QVector<QRectF> &fixed, const QVector<QRectF> &names);

    // Moves every shown value label to its place; gives the texts they
    // cover.
    QVector<QRectF> placeAll();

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
        int count() const { return covered + crossed; }
        bool fewerThan(const Faults &o) const
        {
            return covered < o.covered || (covered == o.covered && crossed < o.crossed);
        }
    };

    // Searches places for the values in the given order, moving the labels
    // as it tries them, and keeps what it chose in choices, their texts in
    // m_placed and their pointers in m_pointers.
    Faults place(const QVector<int> &order, QVector<Choice> &choices);

    // The order of a value's places round its mark, nearest first, for the
    // given steps away from the mark and across; labels of one size share
    // it, so it is made once per size and run.
    const std::vector<int> &stepOrder(const QPointF &away, const QPointF &across);

    const int m_orientation;
    const QRectF &m_sceneRect;
    const QPointF m_right;
    const QPointF m_down;
    const QVector<ValueLabel> &m_values;
    const QVector<ToolOutline> &m_outlines;
    const QVector<QRectF> &m_fixed;
    const QVector<QRectF> &m_names;
    QVector<QRectF> m_placed;
    QVector<QLineF> m_pointers; // scene units, from the box to the mark
    std::deque<std::pair<std::array<double, 3>, std::vector<int>>> m_stepOrders;
};
