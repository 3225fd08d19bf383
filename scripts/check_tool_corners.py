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

FOLDERS = ["sharedbase", "sharedui", "platform", "plugins", "thermview", "resboost"]
KNOWN = {
    # the live page's recording: the view's tools on its camera's whole units,
    # stored in the trailer's end-inclusive form
    "thermview/live/liverecordcontroller.cpp",
}
MARKER = "tool-corners:"
# a tool slot's four numbers set as a whole
STORE = re.compile(r"\b\w*[sS]lot\w*(?:\[[^\]]*\])?\s*(?:\.|->)\s*rect\s*=(?!=)")
RULE = "StoredToolCorners::slot("


def offences(root):
    found = []
    for folder in FOLDERS:
        for dirpath, _, files in os.walk(os.path.join(root, folder)):
            for name in sorted(files):
                if not name.endswith((".cpp", ".h")):
                    continue
                path = os.path.join(dirpath, name)
                rel = os.path.relpath(path, root).replace(os.sep, "/")
                if rel in KNOWN:
                    continue
                with open(path, encoding="utf-8", errors="replace") as f:
                    lines = f.read().split("\n")
                for i, line in enumerate(lines):
                    code = re.sub(r"//.*$", "", line)
                    if not STORE.search(code):
                        continue
                    statement = " ".join(lines[i:i + 3])
                    if RULE in statement or MARKER in line or (i > 0 and MARKER in lines[i - 1]):
                        continue
                    found.append("%s:%d: %s" % (rel, i + 1, line.strip()))
    return found


def main():
    root = sys.argv[1] if len(sys.argv) > 1 else "."
    found = offences(root)
    for line in found:
        print(line)
    return 1 if found else 0


if __name__ == "__main__":
    sys.exit(main())
