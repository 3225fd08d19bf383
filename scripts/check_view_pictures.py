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

FOLDERS = ["sharedbase", "sharedui", "platform", "plugins", "thermview", "resboost"]
DOOR = {"plugins/common/reports/reportexporter.cpp"}
MARKER = "view-picture:"
CALLS = re.compile(
    r"\b\w*[vV]iew\w*(?:\(\))?\s*(?:->|\.)\s*render\s*\("   # a view's render()
    r"|\bthis\s*\)\s*->\s*render\s*\("                       # a view rendering itself
    r"|(?:->|\.)\s*grab\s*\("                                # a widget's grab()
)
COMMENT = re.compile(r"//.*$")


def strip(line):
    """The code of a line without its // comment and string literals."""
    line = re.sub(r'"(?:\\.|[^"\\])*"', '""', line)
    return COMMENT.sub("", line)


def offences(root):
    found = []
    for folder in FOLDERS:
        for dirpath, _, files in os.walk(os.path.join(root, folder)):
            for name in sorted(files):
                if not name.endswith((".cpp", ".h")):
                    continue
                path = os.path.join(dirpath, name)
                rel = os.path.relpath(path, root).replace(os.sep, "/")
                if rel in DOOR:
                    continue
                with open(path, encoding="utf-8", errors="replace") as f:
                    lines = f.read().split("\n")
                for i, line in enumerate(lines):
                    code = strip(line)
                    if code.lstrip().startswith(("*", "/*")) or not CALLS.search(code):
                        continue
                    if MARKER in line or (i > 0 and MARKER in lines[i - 1]):
                        continue
                    found.append(f"{rel}:{i + 1}: {line.strip()}")
    return found


def main():
    root = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "..")
    found = offences(root)
    for line in found:
        print(line)
    if found:
        print(f"{len(found)} picture(s) made from the screen outside ReportExporter::drawViewItems "
              f"without a '{MARKER}' reason")
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
