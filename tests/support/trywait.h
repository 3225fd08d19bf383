#pragma once

#include <QDeadlineTimer>
#include <QTest>

// Waits, running events, until expr holds or timeoutMs of real time have
// passed, then checks it. QTRY_*_WITH_TIMEOUT count their turns of
// qWait(50) as 50 ms each; on a loaded machine one turn can take far longer
// (the events it runs do real work), so their limit stretches without bound
// and a failing wait runs on into the test's watchdog instead of failing.
#define TV_TRY_VERIFY(expr, timeoutMs)                                                                  \
    do {                                                                                                \
        const QDeadlineTimer tvDeadline_(timeoutMs);                                                     \
        while (!(expr) && !tvDeadline_.hasExpired())                                                     \
            QTest::qWait(20);                                                                            \
        QVERIFY(expr);                                                                                   \
    } while (false)

#define TV_TRY_COMPARE(actual, expected, timeoutMs)                                                     \
    do {                                                                                                \
        const QDeadlineTimer tvDeadline_(timeoutMs);                                                     \
        while (!((actual) == (expected)) && !tvDeadline_.hasExpired())                                   \
            QTest::qWait(20);                                                                            \
        QCOMPARE(actual, expected);                                                                      \
    } while (false)
