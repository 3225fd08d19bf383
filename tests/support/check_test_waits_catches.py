#!/usr/bin/env python3
"""The test-wait check catches a test that waits on a fixed real-time limit.

A copy of the tests gets a file for each of these: a QTRY wait, a window
wait of Qt's own, a qWaitFor, a signal spy's wait and a process's wait with
numbers, a process's wait and a read that must succeed with a named constant
(the test's own, the program's), a deadline of a fixed number, and elapsed
time compared with a number. The check must fail on each and name the file and line. The same
waits on the test's own limit (tests/support/trywait.h) must pass, as must
the copy as it is.

Usage: check_test_waits_catches.py <source root>
"""
import os
import sys

ROOT = os.path.abspath(sys.argv[1]) if len(sys.argv) > 1 else \
    os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
sys.path.insert(0, os.path.join(ROOT, "scripts"))
import sourcecheck  # noqa: E402

FIXTURE = os.path.join("tests", "support", "waitfixture{}.cpp")

# (name, code that must fail, code that must pass)
CASES = [
    ("a QTRY wait",
     "void f(QSignalSpy &spy)\n{\n    QTRY_COMPARE_WITH_TIMEOUT(spy.count(), 1, 5000);\n}\n",
     "void f(QSignalSpy &spy)\n{\n    TV_TRY_COMPARE(spy.count(), 1);\n}\n"),
    ("a window wait of Qt's own",
     "void f(QWidget &w)\n{\n    QVERIFY(QTest::qWaitForWindowExposed(&w));\n}\n",
     "void f(QWidget &w)\n{\n    QVERIFY(TestLimit::windowExposed(&w));\n}\n"),
    ("a qWaitFor of Qt's limit",
     "bool f(QWidget &w)\n{\n    return QTest::qWaitFor([&w] {\n        return w.isVisible();\n    });\n}\n",
     "bool f(QWidget &w)\n{\n    return QTest::qWaitFor([&w] {\n        return w.isVisible();\n    }, TestLimit::ms());\n}\n"),
    ("a signal spy's wait",
     "void f(QSignalSpy &done)\n{\n    QVERIFY(done.wait(20000));\n}\n",
     "void f(QSignalSpy &done)\n{\n    QVERIFY(done.wait(TestLimit::ms()));\n    QVERIFY(!done.wait(50)); // nothing more comes\n}\n"),
    ("a process's wait",
     "void f(QProcess &p)\n{\n    QVERIFY(p.waitForFinished(60000));\n}\n",
     "void f(QProcess &p)\n{\n    QVERIFY(p.waitForFinished(TestLimit::ms()));\n}\n"),
    ("a deadline of a fixed number",
     "bool f(std::atomic<bool> &done)\n{\n    QDeadlineTimer deadline(30000);\n"
     "    while (!done && !deadline.hasExpired())\n        QThread::msleep(5);\n    return done;\n}\n",
     "bool f(std::atomic<bool> &done)\n{\n    QDeadlineTimer deadline(TestLimit::ms());\n"
     "    while (!done && !deadline.hasExpired())\n        QThread::msleep(5);\n    return done;\n}\n"),
    ("a process's wait with a named constant for its limit",
     "namespace {\nconstexpr int EndBoundMs = 10000;\n}\n"
     "bool f(QProcess &p)\n{\n    return p.waitForFinished(EndBoundMs);\n}\n",
     "namespace {\nconst int EndBoundMs = TestLimit::ms() / 2;\n}\n"
     "bool f(QProcess &p)\n{\n    return p.waitForFinished(EndBoundMs);\n}\n"),
    ("a read that must succeed with a program's constant for its limit",
     "void f(QProcess &p)\n{\n    QVERIFY(p.waitForReadyRead(ProgramEnd::JobWaitMs));\n}\n",
     "void f(QProcess &p)\n{\n    QVERIFY(p.waitForReadyRead(TestLimit::ms()));\n"
     "    p.waitForReadyRead(ProgramEnd::JobWaitMs); // a look, in a loop the test's limit bounds\n}\n"),
    ("elapsed time compared with a number",
     "void f(QElapsedTimer &timer)\n{\n    QVERIFY(timer.elapsed() < 25000);\n}\n",
     "void f(QElapsedTimer &timer)\n{\n    // fixed-wait: the stand-in's own hang is 30 s\n    QVERIFY(timer.elapsed() < 25000);\n}\n"),
]

if __name__ == "__main__":
    sys.exit(sourcecheck.catches(ROOT, os.path.join("scripts", "check_test_waits.py"), FIXTURE, CASES,
                                 folders=["tests"]))
