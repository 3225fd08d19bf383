#!/usr/bin/env python3
"""Fails when the program's code moves a tool's name off its usual place, or
joins it to its tool by a leader, other than through the thermal view's
label placer (sharedui/view/toollabelplacer.cpp), which places every name
with NamePlaces (sharedui/view/nameplaces.*): off every outline, value and
pointer, near its tool or joined to it. A second way would let a name sit
under an outline or far from its tool again.

Usage: check_name_door.py <source root>   (prints each offending line)
"""
import os
import re
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import sourcecheck  # noqa: E402

KNOWN = {
    # the placer, the places it asks, and the name item that draws its leader
    "sharedui/view/toollabelplacer.h",
    "sharedui/view/toollabelplacer.cpp",
    "sharedui/view/nameplaces.h",
    "sharedui/view/nameplaces.cpp",
    "sharedui/view/graphicstoolnameitem.h",
    "sharedui/view/graphicstoolnameitem.cpp",
}
MARKER = "name-door:"
RAW = re.compile(r"\bNamePlaces\b|(?:->|\.)setLeader\s*\(")


def offending(source):
    for i, line in enumerate(source.lines):
        if RAW.search(sourcecheck.without_comment(line)):
            yield i


def offences(root):
    return sourcecheck.line_offences(root, offending, MARKER, door=KNOWN)


def main():
    return sourcecheck.report(offences(sys.argv[1] if len(sys.argv) > 1 else "."))


if __name__ == "__main__":
    sys.exit(main())
