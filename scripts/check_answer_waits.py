#!/usr/bin/env python3
"""Fails when a wait for an answer could be shortened by the kit's time scale.

The kit's clock (sharedui/widgets/kitclock.h) scales pauses only. A wait for
an answer takes its limit from KitClock::answerDeadline or
WaitingBox::waitForAnswer, which never read the scale. This check holds the
program's code to that:
  - those two functions read neither the scale nor scaled();
  - no scaled length becomes a deadline (QDeadlineTimer) or the limit of a
    waitForAnswer;
  - no loop polls for an answer with the scaled WaitingBox::sleep (a loop
    whose header is followed by a sleep, or holds one on the same line),
    and no sleep is followed at once by a look at a camera's reply
    (RtCommandReply::accepted, an init record arrived, a photo ready);
    a loop that only paces work of its own says so in a comment with the
    marker "pause:" on the loop's line or the line above.

Usage: check_answer_waits.py <source root>   (prints each offending line)
"""
import os
import re
import sys

FOLDERS = ["sharedbase", "sharedui", "platform", "plugins", "thermview", "resboost"]
MARKER = "pause:"
COMMENT = re.compile(r"//.*$")
LOOP = re.compile(r"^\s*(?:for|while)\s*\(")
SLEEP = re.compile(r"\bE?WaitingBox::sleep\s*\(")
REPLY_LOOK = re.compile(r"accepted\s*\(|[Aa]rrived\s*\(|m_\w*[Rr]eady\b")
SCALED_DEADLINE = re.compile(r"QDeadlineTimer[^;]*KitClock::scaled|waitForAnswer\s*\([^;]*KitClock::scaled")


def strip(line):
    line = re.sub(r'"(?:\\.|[^"\\])*"', '""', line)
    return COMMENT.sub("", line)


def function_body(text, signature):
    """The text of the function whose definition starts with signature."""
    start = text.find(signature)
    if start < 0:
        return None
    brace = text.find("{", start)
    depth = 0
    for i in range(brace, len(text)):
        if text[i] == "{":
            depth += 1
        elif text[i] == "}":
            depth -= 1
            if depth == 0:
                return text[brace:i + 1]
    return None


def main():
    root = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "..")
    problems = []

    for path, signature in (("sharedui/widgets/kitclock.cpp", "QDeadlineTimer KitClock::answerDeadline("),
                            ("sharedui/widgets/waitingbox.cpp", "bool WaitingBox::waitForAnswer(")):
        with open(os.path.join(root, path), encoding="utf-8") as f:
            body = function_body(f.read(), signature)
        if body is None:
            problems.append(f"{path}: {signature} not found")
        elif re.search(r"scaled\s*\(|timeScale\s*\(|g_timeScale", body):
            problems.append(f"{path}: {signature} reads the time scale")

    for folder in FOLDERS:
        for base, _, files in os.walk(os.path.join(root, folder)):
            for name in files:
                if not name.endswith((".cpp", ".h")):
                    continue
                path = os.path.join(base, name)
                rel = os.path.relpath(path, root)
                with open(path, encoding="utf-8", errors="replace") as f:
                    lines = f.read().split("\n")
                for i, raw in enumerate(lines):
                    code = strip(raw)
                    if SCALED_DEADLINE.search(code):
                        problems.append(f"{rel}:{i + 1}: a scaled length as a wait's limit: {raw.strip()}")
                    if SLEEP.search(code):
                        after = next((strip(l) for l in lines[i + 1:i + 4] if strip(l).strip()), "")
                        if REPLY_LOOK.search(after) and MARKER not in raw:
                            problems.append(f"{rel}:{i + 1}: a scaled sleep awaits a reply: {raw.strip()}")
                    if not LOOP.match(code):
                        continue
                    following = strip(lines[i + 1]) if i + 1 < len(lines) else ""
                    if not (SLEEP.search(code) or SLEEP.search(following)):
                        continue
                    marked = MARKER in raw or (i > 0 and MARKER in lines[i - 1])
                    if not marked:
                        problems.append(f"{rel}:{i + 1}: a loop polls with the scaled sleep: {raw.strip()}")

    for problem in problems:
        print(problem)
    if problems:
        print(f"{len(problems)} wait(s) for an answer on the scaled clock")
        return 1
    print("every wait for an answer keeps its whole limit")
    return 0


if __name__ == "__main__":
    sys.exit(main())
