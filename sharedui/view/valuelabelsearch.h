#pragma once

#include "tooloutline.h"

#include <QPointF>
#include <QRectF>
#include <QVector>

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
// picture and clear of every mark, name and value placed so far and of the
// other tools' outlines; with none free, the first one a name alone is in
// the way of; else the least covered place near the mark. The same tools
// give the same places, so a report shows the labels where the window does.
// Holds references to what it is given for one run. GUI thread only.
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
        int room = 0;
        QPointF step;
    };

    // Searches places for the values in the given order, moving the labels
    // as it tries them, and keeps what it chose in choices and their texts
    // in m_placed; gives how many found no place clear of everything but
    // names.
    int place(const QVector<int> &order, QVector<Choice> &choices);

    const int m_orientation;
    const QRectF &m_sceneRect;
    const QPointF m_right;
    const QPointF m_down;
    const QVector<ValueLabel> &m_values;
    const QVector<ToolOutline> &m_outlines;
    const QVector<QRectF> &m_fixed;
    const QVector<QRectF> &m_names;
    QVector<QRectF> m_placed;
};
