#!/usr/bin/env python3
"""Fails when the program runs an event loop the end of the session does not know.

At the end of the session (SIGTERM, SIGINT, SIGHUP) the main window closes
only once every loop above the main one has returned. The dialog seam
(DialogProvider::endSession) closes the open QDialogs and menus; every other
loop of the program's making runs through SessionLoop
(sharedui/widgets/sessionloop.h), which the same seam closes, or waits for
and names when it ends with a task of its own. So:
  - a class's own exec() (an overlay with its own loop) runs its loop
    through SessionLoop;
  - an exec() is called only on such a class, on a menu (a popup the seam
    closes), on the application (its main loop) or, in the dialog seam's own
    files, on a dialog; never on a QEventLoop, nor on anything else.
And a loop that waits in steps (a poll, tiles added one by one) through
WaitingBox::sleep or a page's sleep over it stops when the wait returns
false (the session ends): a sleep whose answer is dropped in a loop's body
is an offence, for at the session's end such a loop goes on to its own end
without pausing.
A line that must stay says why with the marker "session-loop:" on it or on
the line above.

Usage: check_session_loops.py <source root>   (prints each offence)
"""
import os
import re
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import sourcecheck  # noqa: E402

MARKER = "session-loop:"
# the helper, and the provider that runs the real dialogs
DOOR = ("sharedui/widgets/sessionloop.cpp", "sharedui/widgets/sessionloop.h",
        "sharedui/widgets/qtdialogprovider.cpp")
DEFINITION = re.compile(r"^[\w:<>,*& \t]*?\b(?P<cls>\w+)::exec\s*\([^(){};]*\)\s*(?:const\s*)?\{", re.M)
CALL = re.compile(r"\b(?P<recv>\w+)(?:\s*\(\s*\))?\s*(?:\.|->)\s*exec\s*\(")
MAIN_LOOP_TYPES = {"QApplication", "QCoreApplication", "QGuiApplication"}
MENU_TYPES = {"QMenu"}


def body_after(code, start):
    """The text of the block whose opening brace ends at start."""
    depth = 0
    for i in range(start - 1, len(code)):
        if code[i] == "{":
            depth += 1
        elif code[i] == "}":
            depth -= 1
            if depth == 0:
                return code[start - 1:i + 1]
    return code[start - 1:]


def own_loops(root):
    """The classes whose exec() runs through SessionLoop, and the offences
    of those that do not (as "file:line: text")."""
    known, found = set(), []
    for rel, path in sourcecheck.sources(root, door=DOOR):
        text = sourcecheck.read(path)
        code = sourcecheck.code_of(text)
        lines = text.split("\n")
        for match in DEFINITION.finditer(code):
            line = code.count("\n", 0, match.start())
            if "SessionLoop::" in body_after(code, match.end()):
                known.add(match.group("cls"))
            elif not sourcecheck.marked(lines, line, MARKER):
                found.append(f"{rel}:{line + 1}: an exec() of its own not run through SessionLoop: "
                             f"{lines[line].strip()}")
    return known, found


def receiver_type(code, name):
    """The type a receiver is declared with in code, or None."""
    word = re.escape(name)
    patterns = (
        r"<\s*(?P<type>\w+)\s*\*?\s*>\s*[*&]?\s*" + word + r"\b",    # QScopedPointer<T> name
        r"\bauto\s*[*&]?\s*" + word + r"\s*=\s*new\s+(?P<type>\w+)",    # auto *name = new T
        r"\b(?P<type>[A-Z]\w*)\s*[*&]?\s*" + word + r"\s*[(;={,)\[]",  # T name; T *name(...)
    )
    for pattern in patterns:
        match = re.search(pattern, code)
        if match:
            return match.group("type")
    return None


def offending_calls(root, known):
    found = []
    headers = {}
    for rel, path in sourcecheck.sources(root):
        if rel.endswith(".h"):
            headers[rel[:-2]] = sourcecheck.code_of(sourcecheck.read(path))
    for rel, path in sourcecheck.sources(root, door=DOOR):
        text = sourcecheck.read(path)
        code = sourcecheck.code_of(text)
        lines = text.split("\n")
        # what a member was declared as is in the class's header
        context = code + "\n" + headers.get(rel.rsplit(".", 1)[0], "")
        for i, line_code in enumerate(code.split("\n")):
            for match in CALL.finditer(line_code):
                if sourcecheck.marked(lines, i, MARKER):
                    continue
                name = match.group("recv")
                kind = receiver_type(context, name)
                if kind in known or kind in MENU_TYPES or kind in MAIN_LOOP_TYPES:
                    continue
                if kind == "QEventLoop":
                    what = "a QEventLoop run outside SessionLoop: "
                elif kind is None:
                    what = f"an exec() on {name}, whose loop the session end may not know: "
                else:
                    what = f"an exec() of {kind}, whose loop the session end does not know: "
                found.append(f"{rel}:{i + 1}: {what}{lines[i].strip()}")
    return found


LOOP = re.compile(r"\b(?:while|for)\s*\(|\bdo\s*\{")
# a wait of WaitingBox's, or a page's over it, called as a statement of its own
DROPPED_SLEEP = re.compile(r"(?:^|[;{}])\s*(?P<call>(?:WaitingBox::|(?:\w+(?:\(\))?\s*(?:\.|->)\s*)+)sleep)\s*\(")


def loop_body(code, start):
    """(first, last) index of the statement or block that begins at start."""
    while start < len(code) and code[start] in " \t\n":
        start += 1
    if start < len(code) and code[start] == "{":
        block = body_after(code, start + 1)
        return start, start + len(block) - 1
    return start, code.find(";", start)


def dropped_sleeps(root):
    """Every sleep in a loop's body whose answer is dropped."""
    found = []
    for rel, path in sourcecheck.sources(root, door=DOOR):
        text = sourcecheck.read(path)
        code = sourcecheck.code_of(text)
        lines = text.split("\n")
        seen = set()
        for match in LOOP.finditer(code):
            if match.group(0).startswith("do"):
                first, last = loop_body(code, match.end() - 1)
            else:
                first, last = loop_body(code, sourcecheck.closing_paren(code, match.end() - 1) + 1)
            for call in DROPPED_SLEEP.finditer(code[first:last + 1]):
                line = code.count("\n", 0, first + call.start("call"))
                if line in seen or sourcecheck.marked(lines, line, MARKER):
                    continue
                seen.add(line)
                found.append(f"{rel}:{line + 1}: a wait in a loop that goes on when the session ends "
                             f"(stop when it returns false): {lines[line].strip()}")
    return found


def main():
    root = sourcecheck.root_argument()
    known, problems = own_loops(root)
    problems += offending_calls(root, known)
    problems += dropped_sleeps(root)
    return sourcecheck.report(problems, lambda n: f"{n} event loop(s) the end of the session would wait on",
                              passed="every event loop of the program closes at the end of the session")


if __name__ == "__main__":
    sys.exit(main())
