#pragma once

// The rows of a _data() table from the registered families that have test
// facts, with a yes-or-no column beside the family. Header only; for tests
// that link familytestfacts and the families' library.

#include "analysiswindowfamilies.h"
#include "familytestfacts.h"

#include <QtTest>

// The columns "family" and column, and two rows a family: "<family>, <yes>"
// with true and "<family>, <no>" with false.
inline void addFamilyRows(const char *column, const char *yes, const char *no)
{
    QTest::addColumn<QString>("family");
    QTest::addColumn<bool>(column);
    for (const QString &family : analysisWindowFamilyNames()) {
        if (!familyTestFacts(family))
            continue;
        QTest::newRow(qPrintable(QStringLiteral("%1, %2").arg(family, QLatin1String(yes)))) << family << true;
        QTest::newRow(qPrintable(QStringLiteral("%1, %2").arg(family, QLatin1String(no)))) << family << false;
    }
}
