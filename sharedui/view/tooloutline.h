#pragma once

#include "labelgeometry.h"

#include <QLineF>
#include <QPainterPath>
#include <QRectF>
#include <QVector>

#include <algorithm>

class QGraphicsObject;

// The band a tool's outline is drawn in (scene units), kEdgeWidth wide,
// which no text should cross: for an upright rectangle the ring between two
// boxes, for a line the segment widened to a box, for an upright ellipse
// the ring between two ellipses; a stroke's path only for a turned tool.
// The test is inline and this cheap because every value label tries it a
// few hundred times per frame in a crowded picture. A tool without an
// outline of its own (a point is its mark) has a null reach and crosses
// nothing. A value taken from the tool's item; it does not follow it.
class ToolOutline
{
public:
    // How wide a tool's edge counts: its outline pen with a unit to spare
    // on either side.
    static constexpr double kEdgeWidth = 5.0;

    enum Kind { None, Box, Segment, Ellipse, Stroke };

    // The outline of a tool's shown item; none for a hidden one or a point.
    static ToolOutline of(QGraphicsObject *item);
    // Bounds of what of() gives, cheaply: for passing by the tools far from
    // a text without making their strokes.
    static QRectF reachOf(QGraphicsObject *item);
    static bool crossesAny(const QVector<ToolOutline> &outlines, const QRectF &text)
    {
        return std::any_of(outlines.begin(), outlines.end(),
                           [&text](const ToolOutline &o) { return o.crosses(text); });
    }

    bool crosses(const QRectF &text) const
    {
        if (kind == None || !LabelGeometry::overlaps(reach, text))
            return false;
        const double half = kEdgeWidth / 2;
        switch (kind) {
        case Box:
            return !inside.contains(text);
        case Segment:
            return segmentMeets(segment, text.adjusted(-half, -half, half, half));
        case Ellipse: {
            const QPointF c = figure.center();
            const double a = figure.width() / 2;
            const double b = figure.height() / 2;
            const QPointF nearest(std::clamp(c.x(), text.left(), text.right()),
                                  std::clamp(c.y(), text.top(), text.bottom()));
            if (ellipseLevel(nearest, c, a + half, b + half) > 1.0)
                return false;
            if (a <= half || b <= half)
                return true;
            for (const QPointF &corner : {text.topLeft(), text.topRight(), text.bottomLeft(), text.bottomRight()})
                if (ellipseLevel(corner, c, a - half, b - half) >= 1.0)
                    return true;
            return false;
        }
        case Stroke:
            return band.intersects(text);
        case None:
            break;
        }
        return false;
    }

    Kind kind = None;
    QRectF reach;      // the band's bounds
    QRectF figure;     // a rectangle or the ellipse's bounds
    QRectF inside;     // a rectangle's inside clear of the band
    QLineF segment;
    QPainterPath band; // a turned tool's stroke

    bool operator==(const ToolOutline &o) const
    {
        return kind == o.kind && reach == o.reach && figure == o.figure && inside == o.inside
            && segment == o.segment && band == o.band;
    }

private:
    // Whether the segment meets the rectangle (Liang-Barsky clipping).
    static bool segmentMeets(const QLineF &line, const QRectF &r)
    {
        const double dx = line.dx();
        const double dy = line.dy();
        double t0 = 0.0;
        double t1 = 1.0;
        const double p[4] = {-dx, dx, -dy, dy};
        const double q[4] = {line.x1() - r.left(), r.right() - line.x1(), line.y1() - r.top(),
                             r.bottom() - line.y1()};
        for (int i = 0; i < 4; ++i) {
            if (p[i] == 0.0) {
                if (q[i] < 0.0)
                    return false;
                continue;
            }
            const double t = q[i] / p[i];
            if (p[i] < 0.0)
                t0 = std::max(t0, t);
            else
                t1 = std::min(t1, t);
            if (t0 > t1)
                return false;
        }
        return true;
    }

    // Where a point lies against an upright ellipse of centre c and
    // half-axes a, b: below 1 inside, above 1 outside.
    static double ellipseLevel(const QPointF &p, const QPointF &c, double a, double b)
    {
        const double x = (p.x() - c.x()) / a;
        const double y = (p.y() - c.y()) / b;
        return x * x + y * y;
    }
};
