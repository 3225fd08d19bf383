#!/usr/bin/env python3
"""Fails when the program's code tests a value label's pointer against a text
other than through the one test that keeps the pointer's clearance
(sharedui/view/labelgeometry.h: LabelGeometry::pointerMeets), which the cover
check of the view's tests holds the placement to.

Usage: check_pointer_door.py <source root>   (prints each offending line)
"""
import os
import re
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import sourcecheck  # noqa: E402

KNOWN = {
    # the one test and the clipping it is made of
    "sharedui/view/labelgeometry.h",
}
MARKER = "pointer-door:"
RAW = re.compile(r"\bsegmentCrosses(?:Any)?\s*\(")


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
