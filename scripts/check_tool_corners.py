#!/usr/bin/env python3
"""Fails when the program's code stores a tool's place in a camera file's
tool slot other than through the one rule of its format
(platform/commonutil/storedtoolcorners.h: StoredToolCorners::slot), which the
thermal view also sets drawn and moved tools on.

A slot that must be filled otherwise (from numbers already whole) says why on
its own line or the line above, in a comment with the marker "tool-corners:".

Usage: check_tool_corners.py <source root>   (prints each offending line)
"""
import os
import re
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import sourcecheck  # noqa: E402

KNOWN = {
    # the live page's recording: the view's tools on its camera's whole units,
    # stored in the trailer's end-inclusive form
    "thermview/live/liverecordcontroller.cpp",
}
MARKER = "tool-corners:"
# a tool slot's four numbers set as a whole
STORE = re.compile(r"\b\w*[sS]lot\w*(?:\[[^\]]*\])?\s*(?:\.|->)\s*rect\s*=(?!=)")
RULE = "StoredToolCorners::slot("


def offending(source):
    lines = source.lines
    for i, line in enumerate(lines):
        if STORE.search(sourcecheck.without_comment(line)) and RULE not in " ".join(lines[i:i + 3]):
            yield i


def offences(root):
    return sourcecheck.line_offences(root, offending, MARKER, door=KNOWN)


def main():
    return sourcecheck.report(offences(sys.argv[1] if len(sys.argv) > 1 else "."))


if __name__ == "__main__":
    sys.exit(main())
