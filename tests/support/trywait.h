#pragma once

#include <QByteArray>
#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QTest>
#include <QWidget>
#include <QWindow>

// Every wait of a test for something to happen (a window to show, a process
// to end, a reply, a frame) waits as long as the test itself may run: a test
// fails on a hang, never because a crowded machine was slow. This is the one
// place that knows that limit; scripts/check_test_waits.py keeps every test's
// waits here.
namespace TestLimit {

namespace Detail {
// The program's own clock, started as its statics are made, before main.
inline const QElapsedTimer programClock = [] {
    QElapsedTimer clock;
    clock.start();
    return clock;
}();
} // namespace Detail

// The test's own limit in milliseconds, what is left of it. CTest gives the
// limit to Qt Test's watchdog of one test function (QTEST_FUNCTION_TIMEOUT,
// cmake/ThermViewHelpers.cmake), and it is CTest's own for the whole
// program too: a wait ends a tenth of the limit before CTest would end the
// program, counted from the program's start, so that a wait that never
// comes true fails with its own message rather than as CTest's timeout.
// Run by hand, Qt Test's own default of five minutes for every wait.
inline int ms()
{
    bool ok = false;
    const qint64 limit = qEnvironmentVariableIntValue("QTEST_FUNCTION_TIMEOUT", &ok);
    if (!ok || limit <= 0)
        return 5 * 60 * 1000;
    return int(qMax<qint64>(0, limit - limit / 10 - Detail::programClock.elapsed()));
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
