/*
 * Checks the four linear entries of a stored view matrix by exact comparison and returns them
 * without offsets, or the identity when they fail.
 */
#include "storedvieworientation.h"

#include <QDebug>

bool StoredViewOrientation::isAcceptable(double m11, double m12, double m21, double m22)
{
    const auto unit = [](double v) { return v == 1.0 || v == -1.0; };
    const bool straight = unit(m11) && unit(m22) && m12 == 0.0 && m21 == 0.0;
    // 0, 1, -1, 0 (a quarter turn) passes here; 0, 0.5, -0.5, 0 does not, and a NaN fails both
    // tests.
    const bool crossed = unit(m12) && unit(m21) && m11 == 0.0 && m22 == 0.0;
    return straight || crossed;
}

QTransform StoredViewOrientation::accept(double m11, double m12, double m21, double m22, const char *what)
{
    if (isAcceptable(m11, m12, m21, m22))
        return QTransform(m11, m12, m21, m22, 0.0, 0.0);
    const bool zero = m11 == 0.0 && m12 == 0.0 && m21 == 0.0 && m22 == 0.0;
    if (!zero)
        qWarning().nospace() << what << ": the stored view transform (" << m11 << ", " << m12 << ", " << m21
                             << ", " << m22 << ") is not a turn or mirror and is ignored";
    return QTransform();
}
