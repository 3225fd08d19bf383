#!/usr/bin/env python3
"""Fails when the program's code makes a picture from a widget as the screen
shows it (a view's render() of its viewport, a widget's grab()) outside the
one door, ReportExporter::drawViewItems (plugins/common/reports), which draws
a view's scene at the picture's own size. Files, reports and photos made
through the screen would depend on the window's size.

A call that must stay (it wants what the screen shows) says why on its own
line or the line above, in a comment with the marker "view-picture:".

Usage: check_view_pictures.py <source root>   (prints each offending line)
"""
import os
import re
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import sourcecheck  # noqa: E402

DOOR = {"plugins/common/reports/reportexporter.cpp"}
MARKER = "view-picture:"
CALLS = re.compile(
    r"\b\w*[vV]iew\w*(?:\(\))?\s*(?:->|\.)\s*render\s*\("   # a view's render()
    r"|\bthis\s*\)\s*->\s*render\s*\("                       # a view rendering itself
    r"|(?:->|\.)\s*grab\s*\("                                # a widget's grab()
)


def offending(source):
    for i, code in enumerate(source.codes):
        if not sourcecheck.in_block_comment(code) and CALLS.search(code):
            yield i


def offences(root):
    return sourcecheck.line_offences(root, offending, MARKER, door=DOOR)


def main():
    found = offences(sourcecheck.root_argument())
    return sourcecheck.report(found, lambda n: f"{n} picture(s) made from the screen outside "
                                               f"ReportExporter::drawViewItems without a '{MARKER}' reason")


if __name__ == "__main__":
    sys.exit(main())
