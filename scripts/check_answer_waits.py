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
    (RtCommandReply::accepted, an init record arrived, a photo ready) or at
    the state a device's answer sets (a video camera there, its error);
    a loop that only paces work of its own says so in a comment with the
    marker "pause:" on the loop's line or the line above.

Usage: check_answer_waits.py <source root>   (prints each offending line)
"""
import os
import re
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import sourcecheck  # noqa: E402

MARKER = "pause:"
LOOP = re.compile(r"^\s*(?:for|while)\s*\(")
SLEEP = re.compile(r"\bE?WaitingBox::sleep\s*\(")
REPLY_LOOK = re.compile(r"accepted\s*\(|[Aa]rrived\s*\(|m_\w*[Rr]eady\b|hasCamera\s*\(|errorString\s*\(")
SCALED_DEADLINE = re.compile(r"QDeadlineTimer[^;]*KitClock::scaled|waitForAnswer\s*\([^;]*KitClock::scaled")


def function_body(text, signature):
    """The text of the function whose definition starts with signature."""
    start = text.find(signature)
    if start < 0:
        return None
    brace = text.find("{", start)
    if brace < 0:
        return None
    end = sourcecheck.closing(text, brace, "{", "}")
    return text[brace:end + 1] if end < len(text) else None


def offending(source):
    lines, codes = source.lines, source.codes
    for i, code in enumerate(codes):
        if SCALED_DEADLINE.search(code):
            yield i, "a scaled length as a wait's limit: "
        if SLEEP.search(code):
            after = next((c for c in codes[i + 1:i + 4] if c.strip()), "")
            if REPLY_LOOK.search(after) and MARKER not in lines[i]:
                yield i, "a scaled sleep awaits a reply: "
        if not LOOP.match(code):
            continue
        following = codes[i + 1] if i + 1 < len(codes) else ""
        if (SLEEP.search(code) or SLEEP.search(following)) and not sourcecheck.marked(lines, i, MARKER):
            yield i, "a loop polls with the scaled sleep: "


def main():
    root = sourcecheck.root_argument()
    problems = []

    for path, signature in (("sharedui/widgets/kitclock.cpp", "QDeadlineTimer KitClock::answerDeadline("),
                            ("sharedui/widgets/waitingbox.cpp", "bool WaitingBox::waitForAnswer(")):
        body = function_body(sourcecheck.read(os.path.join(root, path)), signature)
        if body is None:
            problems.append(f"{path}: {signature} not found")
        elif re.search(r"scaled\s*\(|timeScale\s*\(|g_timeScale", body):
            problems.append(f"{path}: {signature} reads the time scale")

    # each marker is looked at where its kind of offence asks
    problems += sourcecheck.line_offences(root, offending)
    return sourcecheck.report(problems, lambda n: f"{n} wait(s) for an answer on the scaled clock",
                              passed="every wait for an answer keeps its whole limit")


if __name__ == "__main__":
    sys.exit(main())
