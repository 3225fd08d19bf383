#!/usr/bin/env python3
"""Fails when a test waits on a fixed real-time limit instead of its own.

A test's limit catches a hang, not a slow machine (cmake/ThermViewTestLimits.cmake),
so every wait of a test for something to happen (a window, a process, a
reply, a frame) waits as long as the test may run: tests/support/trywait.h
gives that limit (TestLimit::ms()) and the waits built on it (TV_TRY_VERIFY,
TV_TRY_COMPARE, TV_TRY_VERIFY2, TestLimit::windowExposed, windowActive).
This check holds the tests and their support to it:
  - no QTRY_* (they take a fixed number of turns, 5 s by default);
  - no QTest::qWaitForWindowExposed or qWaitForWindowActive of its own
    (5 s by default);
  - no QTest::qWaitFor whose call does not give TestLimit::ms();
  - no wait that must succeed (a signal spy's or a thread's wait() in a
    QVERIFY) and no process, pool or semaphore wait (waitForStarted,
    waitForFinished, waitForDone, tryAcquire) with a number for its limit;
  - no number as a QDeadlineTimer's limit, and no elapsed time compared
    with a number.
A wait that is not a limit (a pause of its own, a check that nothing
happens, a benchmark's measure) says so in a comment with the marker
"fixed-wait:" on its line or the line above.

Usage: check_test_waits.py <source root>   (prints each offending line)
"""
import os
import re
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import sourcecheck  # noqa: E402

MARKER = "fixed-wait:"
FOLDERS = ["tests"]
DOOR = ("tests/support/trywait.h",)

RULES = [
    (re.compile(r"\bQTRY_\w+\s*\("), "a QTRY wait counts turns, not the test's limit (TV_TRY_*): "),
    (re.compile(r"\bqWaitForWindow(?:Exposed|Active)\s*\("),
     "a window wait with a limit of its own (TestLimit::windowExposed/windowActive): "),
    (re.compile(r"\bQVERIFY2?\s*\(\s*[\w.>\[\]-]*(?:\.|->)wait\s*\(\s*\d"),
     "a wait that must succeed with a number for its limit (TestLimit::ms()): "),
    (re.compile(r"\b(?:waitForStarted|waitForFinished|waitForDone)\s*\(\s*\d"),
     "a process or pool wait with a number for its limit (TestLimit::ms()): "),
    (re.compile(r"\btryAcquire\s*\([^;]*,\s*\d"), "a semaphore wait with a number for its limit (TestLimit::ms()): "),
    (re.compile(r"\bQDeadlineTimer\s*(?:\w+\s*)?[({]\s*\d"), "a deadline of a fixed number (TestLimit::ms()): "),
    (re.compile(r"\belapsed\s*\(\s*\)\s*[<>]=?\s*\d|\d\s*[<>]=?\s*[\w.]*elapsed\s*\(\s*\)"),
     "elapsed time compared with a number: "),
]
WAIT_FOR = re.compile(r"\bqWaitFor\s*\(")


def call(codes, i, start):
    """The code of the call that opens at column start of line i, to its
    closing parenthesis (at most ten lines on)."""
    text = codes[i][start:]
    j = i
    while j < i + 10:
        depth = 0
        for k, c in enumerate(text):
            if c == "(":
                depth += 1
            elif c == ")":
                depth -= 1
                if depth == 0:
                    return text[:k + 1]
        if j + 1 >= len(codes):
            break
        j += 1
        text += " " + codes[j]
    return text


def offending(source):
    codes = source.codes
    for i, code in enumerate(codes):
        if sourcecheck.in_block_comment(code):
            continue
        for pattern, what in RULES:
            if pattern.search(code):
                yield i, what
        for m in WAIT_FOR.finditer(code):
            if "TestLimit::ms()" not in call(codes, i, m.start()):
                yield i, "a qWaitFor without the test's limit (TestLimit::ms()): "


def main():
    root = sourcecheck.root_argument()
    found = sourcecheck.line_offences(root, offending, MARKER, folders=FOLDERS, door=DOOR)
    return sourcecheck.report(found, lambda n: f"{n} wait(s) of a test on a fixed real-time limit",
                              passed="every wait of a test waits as long as the test may run")


if __name__ == "__main__":
    sys.exit(main())
