#!/usr/bin/env python3
"""Fails when the program could end past ProgramEnd, the one door of its end.

The end frees the state of every library the program runs in (exit handlers,
static destructors, Qt's teardown); a background job still inside one then
crashes the ending program. ProgramEnd::leave (thermview/shell/programend.cpp)
gives the running jobs their moment and ends the process without that
clean-up, having given up the lock and flushed the output. So:

- the application object is made only in thermview/shell/programmain.cpp,
  whose event loop is followed by ProgramEnd::leave (no other main of the
  program returns from a loop of its own);
- the process is ended directly (_exit, _Exit, quick_exit, exit, atexit and
  at_quick_exit handlers) only in the door, or on a line that says why with
  the marker "end-door:" (the second end-of-session signal's end without
  saving, in sessionendwatcher.cpp, is such a line's file);
- a thread or pool whose owner goes while it still runs is handed to
  DetachedPool::outlive (or kept by DetachedPool itself), so the end counts
  it: no list of threads or pools of its own elsewhere, no detached
  std::thread.

Usage: check_program_end.py <source root>   (prints each offence)
"""
import os
import re
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import sourcecheck  # noqa: E402

MARKER = "end-door:"
DOOR = "thermview/shell/programend.cpp"
MAIN = "thermview/shell/programmain.cpp"
# The second signal ends at once without saving, by design; it frees nothing.
DIRECT_END_ALLOWED = {DOOR, "thermview/shell/sessionendwatcher.cpp"}
POOL_KEEPER = "platform/pictureops/detachedpool.cpp"

APPLICATION = re.compile(r"\bQ(?:Core|Gui)?Application\s+\w+\s*[({]")
DIRECT_END = re.compile(r"(?<![\w.>:])(?:::|std::)?(?:_exit|_Exit|quick_exit|exit|atexit|at_quick_exit)\s*\(")
KEPT_THREADS = re.compile(r"\b(?:QList|QVector|QSet|std::vector|std::list|std::deque)\s*<\s*"
                          r"(?:QThread|QThreadPool)\s*\*\s*>|\bstd::vector\s*<\s*std::thread\s*>")
DETACHED = re.compile(r"\bstd::thread\b.*\.detach\s*\(|\)\s*\.detach\s*\(\s*\)\s*;")


def offending(source):
    for i, code in enumerate(source.codes):
        if code.lstrip().startswith("#"):
            continue
        if APPLICATION.search(code) and source.rel != MAIN:
            yield i, "the application made outside the program's main: "
        if DIRECT_END.search(code) and source.rel not in DIRECT_END_ALLOWED:
            yield i, "the process ended past ProgramEnd: "
        if KEPT_THREADS.search(code) and source.rel != POOL_KEEPER:
            yield i, "threads kept outside DetachedPool::outlive: "
        if DETACHED.search(code):
            yield i, "a detached thread the end cannot count: "


def main():
    root = sourcecheck.root_argument()
    problems = sourcecheck.line_offences(root, offending, marker=MARKER)
    return sourcecheck.report(problems, lambda n: f"{n} way(s) past the program's one end",
                              passed="the program ends only through ProgramEnd")


if __name__ == "__main__":
    sys.exit(main())
