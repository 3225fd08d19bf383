#pragma once

#include "tooloutline.h"

#include <QLineF>
#include <QPointF>
#include <QRectF>
#include <QVector>

#include <cstddef>
#include <vector>

// Everything a computed placement was made from, written out number by
// number, so that a later run can tell whether its own input is exactly the
// same (bit for bit: Qt's own comparisons of rectangles and points allow a
// little difference, which could change a search's outcome). Lists are
// written with their lengths, so that two keys are equal only when each
// part is.
class PlacementKey
{
public:
    void clear() { m_numbers.clear(); }
    void add(double number) { m_numbers.push_back(number); }
    void add(const QPointF &p)
    {
        add(p.x());
        add(p.y());
    }
    void add(const QRectF &r)
    {
        add(r.x());
        add(r.y());
        add(r.width());
        add(r.height());
    }
    void add(const QLineF &line)
    {
        add(line.p1());
        add(line.p2());
    }
    void add(const ToolOutline &outline);
    template<typename T>
    void add(const QVector<T> &list)
    {
        add(double(list.size()));
        for (const T &item : list)
            add(item);
    }

    // A digest of the numbers: keys with different digests differ, so a
    // list of keys is passed by quickly.
    std::size_t digest() const;

    bool operator==(const PlacementKey &o) const;
    bool operator!=(const PlacementKey &o) const { return !(*this == o); }

private:
    std::vector<double> m_numbers;
};
