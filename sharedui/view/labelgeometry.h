#pragma once

#include <QPointF>
#include <QRectF>
#include <QVector>

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

class GraphicsTempLabelItem;
class QGraphicsObject;

// One room a value label may take beside its mark, with the pointer's side.
struct LabelRoom
{
    QRectF box;
    int placement = 0;
    bool flipped = false;
    double textScale = 1.0;
};

// The scene geometry the thermal view's label placement is made of: the
// rooms beside a mark, the rectangles a text covers, and the rectangle
// tests the searches try many thousand times per frame in a crowded
// picture. The tests are inline here for that reason; they assume
// rectangles of positive size, as every text and mark is. Stateless.
class LabelGeometry
{
public:
    LabelGeometry() = delete;

    // The two rooms beside a mark the orientation allows, the usual one
    // first: the other side of the mark is the usual one where the first
    // would leave the scene of width W and height H. The rooms are 100 x 20
    // times the text scale (ViewFrame::textScale()), which putInRoom gives
    // the label.
    static std::array<LabelRoom, 2> valueRooms(int orientation, const QRectF &mark, double W, double H,
                                               double textScale);
    static void putInRoom(GraphicsTempLabelItem *label, const LabelRoom &room);

    // The scene rectangle a tool label's or marker value's text covers;
    // empty when not shown.
    static QRectF textRect(QGraphicsObject *item);

    // QRectF::intersects, QRectF::contains and operator|, inline.
    static bool overlaps(const QRectF &a, const QRectF &b)
    {
        return a.left() < b.right() && b.left() < a.right() && a.top() < b.bottom() && b.top() < a.bottom();
    }
    static bool contains(const QRectF &outer, const QRectF &r)
    {
        return outer.left() <= r.left() && r.right() <= outer.right() && outer.top() <= r.top()
            && r.bottom() <= outer.bottom();
    }
    static QRectF united(const QRectF &a, const QRectF &b)
    {
        return QRectF(QPointF(std::min(a.left(), b.left()), std::min(a.top(), b.top())),
                      QPointF(std::max(a.right(), b.right()), std::max(a.bottom(), b.bottom())));
    }
    static bool overlapsAny(const QRectF &r, const QVector<QRectF> &taken)
    {
        return std::any_of(taken.begin(), taken.end(), [&r](const QRectF &t) { return overlaps(t, r); });
    }
    // As overlapsAny, by QRectF::intersects.
    static bool coversAny(const QRectF &r, const QVector<QRectF> &taken)
    {
        return std::any_of(taken.begin(), taken.end(), [&r](const QRectF &t) { return t.intersects(r); });
    }

    // What moves a rectangle over the picture's edge back inside; nothing
    // for one inside or larger than the picture.
    static QPointF pulledIn(const QRectF &r, const QRectF &picture)
    {
        QPointF by;
        if (r.width() <= picture.width())
            by.rx() = std::max(picture.left() - r.left(), 0.0) - std::max(r.right() - picture.right(), 0.0);
        if (r.height() <= picture.height())
            by.ry() = std::max(picture.top() - r.top(), 0.0) - std::max(r.bottom() - picture.bottom(), 0.0);
        return by;
    }

    // Whether the segment from a to b passes through the inside of r (not
    // only along or up to its edge).
    static bool segmentCrosses(const QPointF &a, const QPointF &b, const QRectF &r)
    {
        // most texts lie wholly to one side of the segment's bounds
        if (std::max(a.x(), b.x()) <= r.left() || std::min(a.x(), b.x()) >= r.right()
            || std::max(a.y(), b.y()) <= r.top() || std::min(a.y(), b.y()) >= r.bottom())
            return false;
        // the segment clipped to the rectangle, as parameters of a + t (b - a)
        double t0 = 0.0;
        double t1 = 1.0;
        const double d[2] = {b.x() - a.x(), b.y() - a.y()};
        const double p[2] = {a.x(), a.y()};
        const double lo[2] = {r.left(), r.top()};
        const double hi[2] = {r.right(), r.bottom()};
        for (int k = 0; k < 2; ++k) {
            if (d[k] == 0.0) {
                if (p[k] <= lo[k] || p[k] >= hi[k])
                    return false;
                continue;
            }
            double enter = (lo[k] - p[k]) / d[k];
            double leave = (hi[k] - p[k]) / d[k];
            if (enter > leave)
                std::swap(enter, leave);
            t0 = std::max(t0, enter);
            t1 = std::min(t1, leave);
            if (t0 >= t1)
                return false;
        }
        return true;
    }
    // How far a value's pointer keeps from every other text: the pointer
    // is drawn with a width, and a pointer that only touches a box (its tip
    // on a box's edge) reads as one passing under it.
    static constexpr double kPointerClearance = 1.0;
    // Whether a pointer from a to b comes nearer the box than
    // kPointerClearance: the one test of a pointer against a text.
    static bool pointerMeets(const QPointF &a, const QPointF &b, const QRectF &box)
    {
        return segmentCrosses(a, b,
                              box.adjusted(-kPointerClearance, -kPointerClearance, kPointerClearance,
                                           kPointerClearance));
    }
    static bool pointerMeetsAny(const QPointF &a, const QPointF &b, const QVector<QRectF> &boxes)
    {
        return std::any_of(boxes.begin(), boxes.end(), [&](const QRectF &box) { return pointerMeets(a, b, box); });
    }

    // The square of how far a point lies from a rectangle; 0 inside it.
    static double squaredGap(const QPointF &p, const QRectF &r)
    {
        const double dx = std::max({r.left() - p.x(), 0.0, p.x() - r.right()});
        const double dy = std::max({r.top() - p.y(), 0.0, p.y() - r.bottom()});
        return dx * dx + dy * dy;
    }

    // How far from the spot it marks a value label of the given size plainly
    // belongs to it in a picture of the given size: one and a half times the
    // text's length, where the eye still joins a box to a spot a box's
    // length away; but in a small picture, where a text is a quarter of its
    // width, no further than a quarter of the picture's shorter side, or
    // the text's length where that is more. A value goes further only where
    // every nearer place would cover a text.
    static double nearReach(const QSizeF &text, const QSizeF &picture)
    {
        const double length = std::max(text.width(), text.height());
        return std::min(1.5 * length, std::max(length, std::min(picture.width(), picture.height()) / 4));
    }

    // How far a segment lies from a rectangle; 0 where it meets it.
    static double segmentGap(const QPointF &a, const QPointF &b, const QRectF &r)
    {
        if (squaredGap(a, r) == 0.0 || segmentCrosses(a, b, r))
            return 0.0;
        const auto toSegment = [&a, &b](const QPointF &p) {
            const QPointF d = b - a;
            const double length = d.x() * d.x() + d.y() * d.y();
            const double t = length > 0 ? std::clamp(QPointF::dotProduct(p - a, d) / length, 0.0, 1.0) : 0.0;
            const QPointF off = p - (a + d * t);
            return off.x() * off.x() + off.y() * off.y();
        };
        return std::sqrt(std::min({squaredGap(a, r), squaredGap(b, r), toSegment(r.topLeft()), toSegment(r.topRight()),
                                   toSegment(r.bottomLeft()), toSegment(r.bottomRight())}));
    }

    // How far from its tool's figure a tool's name of the given size is
    // still plainly its name: half as far again as the name is long.
    static double nameReach(const QSizeF &name) { return 1.5 * std::max(name.width(), name.height()); }

    static double area(const QRectF &r) { return r.isEmpty() ? 0.0 : r.width() * r.height(); }

    // How long a rectangle is along a screen direction given in scene units
    // (one of the orientation's axes).
    static double extent(const QRectF &r, const QPointF &direction)
    {
        return std::abs(direction.x()) * r.width() + std::abs(direction.y()) * r.height();
    }
};
