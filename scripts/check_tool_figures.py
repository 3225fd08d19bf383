#!/usr/bin/env python3
"""Fails when the program's code takes a stored tool's figures (a JSON
analysis record's "maxTemp", "minTemp", "avgTemp") other than through
KivTempToolJson (sharedui/records/kivtemptooljson.h), whose keepHeldFigures
makes a figure the stored element does not hold no reading, never the 0 a
record alone reads for it.

A record's tool list taken with tempInfos() goes through keepHeldFigures
within the lines that follow; a list that need not (its figures are not
stored ones, or are made so elsewhere) says why on its own line or the line
above, in a comment with the marker "tool-figures:".

Usage: check_tool_figures.py <source root>   (prints each offending line)
"""
import os
import re
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import sourcecheck  # noqa: E402

DOOR = {
    "sharedui/records/kivtemptooljson.cpp",
    "sharedui/records/kivtemptooljson.h",
}
MARKER = "tool-figures:"
KEY = re.compile(r'"(?:maxTemp|minTemp|avgTemp)"')
LIST = re.compile(r"\.\s*tempInfos\s*\(\s*\)")
RULE = "keepHeldFigures("
FOLLOWING = 8


def offending(source):
    if "/testfacts/" in source.rel:
        return
    lines = source.lines
    for i, line in enumerate(lines):
        code = sourcecheck.without_comment(line)
        if KEY.search(code):
            yield i, "a figure key read outside KivTempToolJson: "
        elif LIST.search(code) and RULE not in " ".join(lines[i:i + FOLLOWING]):
            yield i, "a stored tool list without keepHeldFigures: "


def offences(root):
    return sourcecheck.line_offences(root, offending, MARKER, door=DOOR)


def main():
    return sourcecheck.report(offences(sys.argv[1] if len(sys.argv) > 1 else "."))


if __name__ == "__main__":
    sys.exit(main())
