#pragma once

#include <QByteArray>
#include <QDeadlineTimer>
#include <QTest>
#include <QWidget>
#include <QWindow>

// Every wait of a test for something to happen (a window to show, a process
// to end, a reply, a frame) waits as long as the test itself may run: a test
// fails on a hang, never because a crowded machine was slow. This is the one
// place that knows that limit; scripts/check_test_waits.py keeps every test's
// waits here.
namespace TestLimit {

// The test's own limit in milliseconds: CTest gives it to Qt Test's watchdog
// of one test function (QTEST_FUNCTION_TIMEOUT, cmake/ThermViewHelpers.cmake);
// run by hand, Qt Test's own default of five minutes.
inline int ms()
{
    bool ok = false;
    const int limit = qEnvironmentVariableIntValue("QTEST_FUNCTION_TIMEOUT", &ok);
    return ok && limit > 0 ? limit : 5 * 60 * 1000;
}

inline bool windowExposed(QWindow *window) { return QTest::qWaitForWindowExposed(window, ms()); }
inline bool windowExposed(QWidget *widget) { return QTest::qWaitForWindowExposed(widget, ms()); }
inline bool windowActive(QWindow *window) { return QTest::qWaitForWindowActive(window, ms()); }
inline bool windowActive(QWidget *widget) { return QTest::qWaitForWindowActive(widget, ms()); }

} // namespace TestLimit

// Waits, running events, until expr holds or the test's limit of real time
// has passed, then checks it; as Qt's own, it first runs the events already
// waiting once, and looks again at once. (Qt's QTRY_* count their turns of qWait(50) as
// 50 ms each and take a fixed number; on a loaded machine one turn can take
// far longer, so their limit is neither the test's nor a time at all.)
#define TV_TRY_VERIFY(expr)                                                                             \
    do {                                                                                                \
        const QDeadlineTimer tvDeadline_(TestLimit::ms());                                               \
        if (!(expr))                                                                                     \
            QTest::qWait(0);                                                                             \
        while (!(expr) && !tvDeadline_.hasExpired())                                                     \
            QTest::qWait(20);                                                                            \
        QVERIFY(expr);                                                                                   \
    } while (false)

#define TV_TRY_VERIFY2(expr, message)                                                                   \
    do {                                                                                                \
        const QDeadlineTimer tvDeadline_(TestLimit::ms());                                               \
        if (!(expr))                                                                                     \
            QTest::qWait(0);                                                                             \
        while (!(expr) && !tvDeadline_.hasExpired())                                                     \
            QTest::qWait(20);                                                                            \
        QVERIFY2(expr, message);                                                                         \
    } while (false)

#define TV_TRY_COMPARE(actual, expected)                                                                \
    do {                                                                                                \
        const QDeadlineTimer tvDeadline_(TestLimit::ms());                                               \
        if (!((actual) == (expected)))                                                                   \
            QTest::qWait(0);                                                                             \
        while (!((actual) == (expected)) && !tvDeadline_.hasExpired())                                   \
            QTest::qWait(20);                                                                            \
        QCOMPARE(actual, expected);                                                                      \
    } while (false)
