#pragma once

#include <QTransform>
#include <QVector>
#include <QtTest>

#include <cmath>

// Rows shared by the readers' view-transform tests: the six values a file
// stores (m11, m12, m21, m22, dx, dy) and the transform the view must get.
// Writers store a turn or mirror with no offset; offsets are never taken
// and damaged entries give the identity.
inline void addStoredTransformRows()
{
    QTest::addColumn<QVector<float>>("stored");
    QTest::addColumn<QTransform>("expected");
    const float nan = std::nanf("");
    QTest::newRow("quarter turn") << QVector<float>{0, 1, -1, 0, 0, 0} << QTransform(0, 1, -1, 0, 0, 0);
    QTest::newRow("huge offset dropped") << QVector<float>{-1, 0, 0, 1, 1e30f, -1e30f}
                                         << QTransform(-1, 0, 0, 1, 0, 0);
    QTest::newRow("small offset dropped") << QVector<float>{1, 0, 0, -1, 5, 7} << QTransform(1, 0, 0, -1, 0, 0);
    QTest::newRow("infinite offset dropped") << QVector<float>{0, -1, 1, 0, INFINITY, nan}
                                             << QTransform(0, -1, 1, 0, 0, 0);
    QTest::newRow("NaN entry") << QVector<float>{1, nan, 0, 1, 0, 0} << QTransform();
    QTest::newRow("infinite entry") << QVector<float>{1, 0, 0, -INFINITY, 0, 0} << QTransform();
    QTest::newRow("entry beyond one") << QVector<float>{1, 1e30f, 0, 1, 0, 0} << QTransform();
    QTest::newRow("zoom, not a turn") << QVector<float>{-1, 0, 0, 2, 0, 0} << QTransform();
    QTest::newRow("all zero") << QVector<float>{0, 0, 0, 0, 0, 0} << QTransform();
    QTest::newRow("half turn") << QVector<float>{-1, 0, 0, -1, 0, 0} << QTransform(-1, 0, 0, -1, 0, 0);
    QTest::newRow("mirror on the diagonal") << QVector<float>{0, 1, 1, 0, 0, 0} << QTransform(0, 1, 1, 0, 0, 0);
    QTest::newRow("all ones, singular") << QVector<float>{1, 1, 1, 1, 0, 0} << QTransform();
    QTest::newRow("a row of ones") << QVector<float>{1, 1, 0, 0, 0, 0} << QTransform();
    QTest::newRow("one entry only") << QVector<float>{1, 0, 0, 0, 0, 0} << QTransform();
    QTest::newRow("shear") << QVector<float>{1, 1, 0, 1, 0, 0} << QTransform();
    QTest::newRow("half scale") << QVector<float>{1, 0, 0, 0.5f, 0, 0} << QTransform();
    QTest::newRow("turn and scale") << QVector<float>{0, -1, 0.5f, 0, 0, 0} << QTransform();
}
