#pragma once

// What the thermal view's classes share in their sources (GraphicsView and
// the collaborators it holds). In an unnamed namespace, as each of those
// files' own helpers are.

#include <QGraphicsItem>
#include <QPolygonF>

#include <limits>

namespace {

constexpr float kNoReading = std::numeric_limits<float>::quiet_NaN();

inline QPolygonF twoPoints(const QPointF &a, const QPointF &b)
{
    return QPolygonF() << a << b;
}

inline void setShown(QGraphicsItem *item, bool shown)
{
    if (item && item->isVisible() != shown)
        item->setVisible(shown);
}

} // namespace
