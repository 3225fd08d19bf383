#pragma once

// What the source files of GraphicsView share (graphicsview*.cpp). In an
// unnamed namespace, as each of those files' own helpers are.

#include <QPolygonF>

#include <limits>

namespace {

constexpr float kNoReading = std::numeric_limits<float>::quiet_NaN();

inline QPolygonF twoPoints(const QPointF &a, const QPointF &b)
{
    return QPolygonF() << a << b;
}

} // namespace
