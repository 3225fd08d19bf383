// MarkerValuePlaces: where a global marker's value text may go.
#include "markervalueplaces.h"

#include <QPointF>

#include <algorithm>
#include <cmath>

QVector<QRectF> MarkerValuePlaces::boxes(int orientation, const QRectF &r, double W, double H, double textScale,
                                         int rings)
{
    const auto clampTo = [](double v, double length, double extent) {
        return std::min(std::max(v, 0.0), extent - length);
    };
    const double kLong = std::round(70 * textScale);
    const double kShort = std::round(22 * textScale);
    QVector<QRectF> boxes;
    const bool upright = orientation == 0 || orientation == 1 || orientation == 4 || orientation == 5;
    if (upright) {
        const double x = clampTo(r.x() - (kLong - r.width()) / 2, kLong, W);
        const QRectF below(x, r.bottom(), kLong, kShort);
        const QRectF above(x, r.y() - kShort, kLong, kShort);
        if (orientation == 0 || orientation == 1)
            boxes << (below.bottom() > H ? above : below) << (below.bottom() > H ? below : above);
        else
            boxes << (above.y() < 0 ? below : above) << (above.y() < 0 ? above : below);
        const double y = clampTo(r.center().y() - kShort / 2, kShort, H);
        boxes << QRectF(r.right(), y, kLong, kShort) << QRectF(r.x() - kLong, y, kLong, kShort);
    } else {
        const double y = clampTo(r.y() - (kLong - r.height()) / 2, kLong, H);
        const QRectF right(r.right(), y, kShort, kLong);
        const QRectF left(r.x() - kShort, y, kShort, kLong);
        if (orientation == 2 || orientation == 3)
            boxes << (right.right() > W ? left : right) << (right.right() > W ? right : left);
        else
            boxes << (left.x() < 0 ? right : left) << (left.x() < 0 ? left : right);
        const double x = clampTo(r.center().x() - kShort / 2, kShort, W);
        boxes << QRectF(x, r.bottom(), kShort, kLong) << QRectF(x, r.y() - kLong, kShort, kLong);
    }
    const QRectF picture(0, 0, W, H);
    for (int i = boxes.size() - 1; i > 0; --i)
        if (!picture.contains(boxes.at(i)))
            boxes.remove(i);
    // then round the usual place, nearest first, in steps of half the
    // text's length along it and of its height across, pulled inside the
    // picture and off the marker
    const QRectF usual = boxes.front();
    const double stepX = upright ? kLong / 2 : kShort;
    const double stepY = upright ? kShort : kLong / 2;
    QVector<QPointF> steps;
    for (int i = -rings; i <= rings; ++i)
        for (int j = -rings; j <= rings; ++j)
            if (i != 0 || j != 0)
                steps << QPointF(i * stepX, j * stepY);
    std::stable_sort(steps.begin(), steps.end(), [](const QPointF &a, const QPointF &b) {
        return a.x() * a.x() + a.y() * a.y() < b.x() * b.x() + b.y() * b.y();
    });
    for (const QPointF &step : qAsConst(steps)) {
        QRectF box = usual.translated(step);
        box.translate(LabelGeometry::pulledIn(box, picture));
        if (picture.contains(box) && !LabelGeometry::overlaps(box, r))
            boxes << box;
    }
    return boxes;
}

QRectF MarkerValuePlaces::clearOf(const QVector<QRectF> &boxes, const QVector<ToolOutline> &outlines,
                                  const QVector<QRectF> &taken)
{
    if (!ToolOutline::crossesAny(outlines, boxes.front()) && !LabelGeometry::coversAny(boxes.front(), taken))
        return boxes.front();
    QRectF reach;
    for (const QRectF &box : boxes)
        reach = reach.isNull() ? box : LabelGeometry::united(reach, box);
    QVector<const ToolOutline *> near;
    for (const ToolOutline &outline : outlines)
        if (outline.crosses(reach))
            near.append(&outline);
    const auto uncrossed = [&near](const QRectF &box) {
        return std::none_of(near.begin(), near.end(), [&box](const ToolOutline *o) { return o->crosses(box); });
    };
    const auto free = std::find_if(boxes.begin(), boxes.end(), [&](const QRectF &box) {
        return uncrossed(box) && !LabelGeometry::coversAny(box, taken);
    });
    if (free != boxes.end())
        return *free;
    const auto clear = std::find_if(boxes.begin(), boxes.end(), uncrossed);
    return clear == boxes.end() ? boxes.front() : *clear;
}
