#pragma once

#include "sharedui_global.h"

#include "tempunits.h"

#include <QPointF>
#include <QVector>

// The axes and marks of a line tool's temperature profile, in the display
// unit: the values along the line, the positions of the first maximum and
// the first minimum, and the tick layout of both axes. No widget; the chart
// panel draws what this computes.
//
// Value k (0-based) sits at x = k + 1, so the x axis runs from xStart() to
// xEnd() with one empty tick at each side when there are few values. The y
// axis runs from the lowest value minus 0.1 in equal steps of whole tenths
// (at least 0.1) over yTicks() ticks, so its span is never zero.
class SHAREDUI_EXPORT KivChartScale
{
public:
    static constexpr int kYTicks = 5;
    static constexpr int kDefaultXTicks = 7;
    static constexpr float kEmptyBottom = 10000.0f;
    static constexpr float kEmptyTop = -1000.0f;

    // The unit of the values that the next setTemperatures stores.
    void setUnit(sw_temp_units unit);
    sw_temp_units unit() const { return m_unit; }

    // Takes the Celsius temperatures along the line. Each is stored as its
    // one-decimal text in the unit read back as a number. An empty list, or
    // one without a finite value, changes nothing and returns false.
    bool setTemperatures(const QVector<float> &celsius);
    // Back to the empty state: no values, no marks.
    void clear();

    bool isEmpty() const { return m_values.isEmpty(); }
    // The values in the unit; a non-finite input keeps its place as NaN.
    const QVector<float> &values() const { return m_values; }
    // At most one point each: (1-based position, value in the unit).
    const QVector<QPointF> &maxPoint() const { return m_maxPoint; }
    const QVector<QPointF> &minPoint() const { return m_minPoint; }

    int yTicks() const { return kYTicks; }
    float yBottom() const { return m_yBottom; }
    float yTop() const { return m_yTop; }
    float ySpan() const { return m_ySpan; }
    float yStep() const { return m_yStep; }
    int xTicks() const { return m_xTicks; }
    int xStart() const { return m_xStart; }
    int xEnd() const { return m_xEnd; }
    int xStep() const { return m_xStep; }

private:
    float inUnit(float celsius) const;

    sw_temp_units m_unit = TEMP_UNIT_C;
    QVector<float> m_values;
    QVector<QPointF> m_maxPoint;
    QVector<QPointF> m_minPoint;
    float m_yBottom = kEmptyBottom;
    float m_yTop = kEmptyTop;
    float m_ySpan = 0.0f;
    float m_yStep = 0.0f;
    int m_xTicks = kDefaultXTicks;
    int m_xStart = 0;
    int m_xEnd = 0;
    int m_xStep = 1;
};
