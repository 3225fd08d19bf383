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
  - no such wait, nor a process's waitForReadyRead that must succeed (in a
    QVERIFY or an "if (!"), whose limit is a name that stands for a fixed
    number: a constant or variable of the tests set to a number, or a
    constant of the program's own (a name such as kLimit, LIMIT_MS,
    Class::BoundMs) rather than one made from TestLimit::ms() (a poll of a
    loop that the test's limit bounds is no such wait);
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
# Waits whose limit may be a name; a must-succeed read also with a number.
NAMED_WAIT = re.compile(r"\b(waitForStarted|waitForFinished|waitForDone|waitForReadyRead|tryAcquire)\s*\(")
OBJECT_BEFORE = re.compile(r"[\w.\[\]>-]*(?:\.|->)\s*$")
MUST_SUCCEED = re.compile(r"(?:\bQVERIFY2?|\bQCOMPARE)\s*\(\s*!?\s*$|\bif\s*\(\s*!\s*$")
NAME = re.compile(r"\b[A-Za-z_]\w*\b(?!\s*::)")  # the last part of a qualified name
NOT_NAMES = {
    "int", "long", "unsigned", "qint64", "quint64", "ulong", "uint", "const", "auto", "static_cast", "std",
    "chrono", "milliseconds", "seconds", "minutes", "hours", "qMin", "qMax", "qBound", "true", "false",
    "return", "Forever",
}
CONSTANT = re.compile(r"k[A-Z]\w*|[A-Z][A-Z0-9_]*[A-Z0-9]|[A-Z][a-z]\w*")
NUMERIC = re.compile(r"[\d\s.+\-*/()'uUlL]*\d[\d\s.+\-*/()'uUlL]*")


def arguments(text):
    """The arguments (their code) of the call whose first parenthesis opens
    text's first one."""
    start = text.find("(")
    end = sourcecheck.closing_paren(text, start)
    args, depth, current = [], 0, ""
    for c in text[start + 1:end]:
        if c in "(<[{":
            depth += 1
        elif c in ")>]}":
            depth -= 1
        if c == "," and depth == 0:
            args.append(current.strip())
            current = ""
        else:
            current += c
    if current.strip():
        args.append(current.strip())
    return args


def without_casts(expression):
    """An expression without the casts and duration types around its number."""
    expression = re.sub(r"\bstd::chrono::\w+|\bstatic_cast<[^<>]*>|\b(?:int|qint64|long|ulong|uint|unsigned)\b", "",
                        expression)
    expression = re.sub(r"\.count\s*\(\s*\)", "", expression)
    return re.sub(r"(\d)(?:ms|s|min|h)\b", r"\1", expression)


DEFINITION = re.compile(r"\b(?:const|constexpr|auto|int|qint64|long|ulong|unsigned|QDeadlineTimer|std::chrono::\w+)\b"
                        r"[\w\s:<>&*]*?\b([A-Za-z_]\w*)\s*[({]([^;]*)")
ASSIGNMENT = re.compile(r"\b([A-Za-z_]\w*)\s*=(?!=)\s*([^;]*)")
DEFINE = re.compile(r"#\s*define\s+([A-Za-z_]\w*)\b([^\n]*)")


def definitions(text):
    """Each name of a file's code with its values: what it is set to, or
    made from."""
    found = {}
    for pattern in (ASSIGNMENT, DEFINITION, DEFINE):
        for m in pattern.finditer(text):
            found.setdefault(m.group(1), []).append(m.group(2))
    return found


class Names:
    """Where the names of the tests' code come from: each name's values
    (what it is set to or made from), looked up in the file that uses it
    first, then in every file of the tests."""

    def __init__(self, root):
        self.root = root
        self._all = None

    def everywhere(self):
        if self._all is None:
            self._all = {}
            for _, path in sourcecheck.sources(self.root, FOLDERS):
                for name, values in definitions(sourcecheck.code_of(sourcecheck.read(path))).items():
                    self._all.setdefault(name, []).extend(values)
        return self._all

    def kind(self, name, own, depth=0):
        """'test' for a name made from the test's limit, 'fixed' for one that
        stands for a fixed number, None when neither is known. A name the
        file does not set is looked for in the other files only when it is
        a constant's (kLimit, LIMIT_MS, BoundMs)."""
        constant = CONSTANT.fullmatch(name)
        values = own.get(name) or (self.everywhere().get(name) if constant else None)
        if not values:
            return "fixed" if constant else None
        if any("TestLimit" in v for v in values):
            return "test"
        if depth < 3:
            kinds = {self.kind(n, own, depth + 1) for v in values for n in NAME.findall(v) if n not in NOT_NAMES}
            if "test" in kinds:
                return "test"
        if any(NUMERIC.fullmatch(without_casts(v).strip()) for v in values):
            return "fixed"
        return None

    def limit(self, expression, own):
        """'test', 'fixed' or None for a wait's limit given as expression."""
        if "TestLimit" in expression:
            return "test"
        kinds = {self.kind(n, own) for n in NAME.findall(expression) if n not in NOT_NAMES}
        if "test" in kinds:
            return "test"
        return "fixed" if "fixed" in kinds else None


def named_waits(source, names):
    """The process, pool and semaphore waits whose limit stands for a fixed
    number by name, and the reads that must succeed with a number."""
    codes = source.codes
    own = None
    for i, code in enumerate(codes):
        if sourcecheck.in_block_comment(code):
            continue
        for m in NAMED_WAIT.finditer(code):
            wait = m.group(1)
            must = MUST_SUCCEED.search(OBJECT_BEFORE.sub("", code[:m.start()]))
            if wait == "waitForReadyRead" and not must:
                continue
            args = arguments(call(codes, i, m.start()))
            if wait == "tryAcquire":
                if len(args) < 2:
                    continue
                limit = args[1]
            elif args:
                limit = args[0]
            else:
                continue
            if limit.startswith("-"):
                continue  # no limit
            if NUMERIC.fullmatch(without_casts(limit)):
                if wait == "waitForReadyRead":
                    yield i, "a read that must succeed with a number for its limit (TestLimit::ms()): "
                continue  # the rules of numbers have it
            if own is None:
                own = definitions(sourcecheck.code_of("\n".join(source.lines)))
            if names.limit(limit, own) == "fixed":
                yield i, "a wait whose limit is a fixed number by name (TestLimit::ms()): "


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


def offending(source, names):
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
    yield from named_waits(source, names)


def main():
    root = sourcecheck.root_argument()
    names = Names(root)
    found = sourcecheck.line_offences(root, lambda source: offending(source, names), MARKER, folders=FOLDERS,
                                      door=DOOR)
    return sourcecheck.report(found, lambda n: f"{n} wait(s) of a test on a fixed real-time limit",
                              passed="every wait of a test waits as long as the test may run")


if __name__ == "__main__":
    sys.exit(main())
