#pragma once

// Where a camera file keeps a tool: four whole numbers in scene units, a
// line as its two ends (x1, y1, x2, y2), any other tool as its box (x, y,
// width, height), each format cutting fractions by its own rule. The
// writers store through slot(); the thermal view sets a tool the user drew
// or moved on stored() when the mouse is let go, so that the window, the
// saved file, the reopened window and the multi-image page measure the same
// pixels. Header-only: the camera-file library and the view both use it.

#include "kivcatalogue.h"

#include <QRectF>
#include <QtGlobal>

#include <array>
#include <cmath>
#include <limits>

namespace StoredToolCorners {

enum class Rounding {
    Exact,         // the record keeps the fractions
    TowardZero,    // each of the four numbers cut toward zero
    NearestCorner, // both corners to the nearest unit; a box's size the span between them
    NearestEach,   // each of the four numbers to the nearest unit
};

// A finite value cut to 32 bits, the ends held; 0 for NaN and infinities.
inline qint32 toInt32(double v)
{
    if (!std::isfinite(v))
        return 0;
    if (v >= double(std::numeric_limits<qint32>::max()))
        return std::numeric_limits<qint32>::max();
    if (v <= double(std::numeric_limits<qint32>::min()))
        return std::numeric_limits<qint32>::min();
    return qint32(v);
}

// The four numbers a writer stores for a tool whose box (a line: from its
// first end to its second) is r.
inline std::array<qint32, 4> slot(const QRectF &r, bool line, Rounding rounding)
{
    const bool nearest = rounding != Rounding::TowardZero;
    const auto whole = [nearest](double v) { return toInt32(nearest ? std::round(v) : v); };
    const qint32 x = whole(r.x());
    const qint32 y = whole(r.y());
    if (line)
        return {x, y, whole(r.x() + r.width()), whole(r.y() + r.height())};
    if (rounding == Rounding::NearestCorner)
        return {x, y, toInt32(double(whole(r.x() + r.width())) - x), toInt32(double(whole(r.y() + r.height())) - y)};
    return {x, y, whole(r.width()), whole(r.height())};
}

// The box a reader makes of the four numbers.
inline QRectF fromSlot(const std::array<qint32, 4> &s, bool line)
{
    if (line)
        return QRectF(QPointF(s[0], s[1]), QPointF(s[2], s[3]));
    return QRectF(s[0], s[1], s[2], s[3]);
}

// The box reading the file gives back for r.
inline QRectF stored(const QRectF &r, bool line, Rounding rounding)
{
    return rounding == Rounding::Exact ? r : fromSlot(slot(r, line, rounding), line);
}

// The rule of the writer of a model's files.
inline Rounding forReader(KivCatalogue::FileReader reader)
{
    switch (reader) {
    case KivCatalogue::FileReader::RadiometricJpeg:
        return Rounding::TowardZero;
    case KivCatalogue::FileReader::RessikJpeg:
    case KivCatalogue::FileReader::ObranoBmp:
        return Rounding::NearestCorner;
    case KivCatalogue::FileReader::FiskelJpeg:
        return Rounding::NearestEach;
    default:
        return Rounding::Exact;
    }
}

inline Rounding forModel(int type)
{
    const KivCatalogue::DeviceInfo *info = KivCatalogue::deviceInfo(type);
    return info ? forReader(info->reader) : Rounding::Exact;
}

} // namespace StoredToolCorners
