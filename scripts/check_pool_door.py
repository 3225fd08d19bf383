#!/usr/bin/env python3
"""Fails when the program hands a background job to Qt's global thread pool.

The application waits for every job of that pool as the program ends, so one
job that hangs (a listing of a network folder that never answers, a run of
adb) would keep the closed program alive. The program's background jobs go
to DetachedPool::run (or a DetachedPool of their owner), whose running jobs
the end gives only a bounded moment.

An offence is QtConcurrent::run whose first argument is not a pool, and any
use of QThreadPool::globalInstance(). A use whose caller provably waits for
the job before it returns (the GUI thread blocked meanwhile, so no window can
close) says so with the marker "pool-door:" on its line or in the comment
lines right above it.

Usage: check_pool_door.py <source root>   (prints each offence)
"""
import os
import re
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import sourcecheck  # noqa: E402

MARKER = "pool-door:"
RUN = re.compile(r"\bQtConcurrent::run\s*\(\s*(?P<first>[^,()]*(?:\([^()]*\))?)")
POOL_ARGUMENT = re.compile(r"background\s*\(\s*\)|[Pp]ool\b")
GLOBAL = re.compile(r"\bQThreadPool::globalInstance\s*\(")


def marked(lines, i):
    """The marker on line i or in the comment lines right above it."""
    if MARKER in lines[i]:
        return True
    j = i - 1
    while j >= 0 and lines[j].strip().startswith("//"):
        if MARKER in lines[j]:
            return True
        j -= 1
    return False


def offending(source):
    for i, code in enumerate(source.codes):
        if marked(source.lines, i):
            continue
        if GLOBAL.search(code):
            yield i, "a job on Qt's global pool: "
            continue
        for match in RUN.finditer(code):
            if not POOL_ARGUMENT.search(match.group("first")):
                yield i, "QtConcurrent::run on Qt's global pool: "
                break


def main():
    root = sourcecheck.root_argument()
    problems = sourcecheck.line_offences(root, offending)
    return sourcecheck.report(problems, lambda n: f"{n} job(s) the ending program would wait for",
                              passed="no background job holds the ending program")


if __name__ == "__main__":
    sys.exit(main())
