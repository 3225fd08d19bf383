#pragma once

#include <QTransform>

// The view transform's linear part as one of eight orientations of the
// picture on the screen. Codes: 0 upright, 1 mirrored left to right, 4
// turned half round, 5 mirrored top to bottom (no quarter turn: m12 = m21 =
// 0); 2, 3, 6 and 7 the quarter turns (m11 = m22 = 0), by the signs of m12
// and m21: (+, -), (+, +), (-, +), (-, -).
class ViewOrientation
{
public:
    // The orientation code from the signs of the four linear entries; -1
    // when they match no orientation.
    static int fromEntries(qreal m11, qreal m12, qreal m21, qreal m22)
    {
        if (m12 == 0 && m21 == 0) {
            if (m11 > 0 && m22 > 0)
                return 0;
            if (m11 < 0 && m22 > 0)
                return 1;
            if (m11 < 0 && m22 < 0)
                return 4;
            if (m11 > 0 && m22 < 0)
                return 5;
        } else if (m11 == 0 && m22 == 0) {
            if (m12 > 0 && m21 < 0)
                return 2;
            if (m12 > 0 && m21 > 0)
                return 3;
            if (m12 < 0 && m21 > 0)
                return 6;
            if (m12 < 0 && m21 < 0)
                return 7;
        }
        return -1;
    }

    // A transform with new linear entries and everything else kept.
    static QTransform withLinear(const QTransform &t, qreal m11, qreal m12, qreal m21, qreal m22)
    {
        return QTransform(m11, m12, t.m13(), m21, m22, t.m23(), t.m31(), t.m32(), t.m33());
    }

    static qreal signOf(qreal v) { return v > 0 ? 1.0 : (v < 0 ? -1.0 : 0.0); }
};
