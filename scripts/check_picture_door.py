#!/usr/bin/env python3
"""Fails when the program's code converts or scales a picture outside the
one door (platform/pictureops: PictureOps), or lets a label scale one.

Qt 5.15 splits a large conversion or smooth scaling over its global thread
pool and waits for the pieces on a semaphore on the caller's stack; a label
with scaled contents scales its pixmap that way on every repaint, and
QPixmap::fromImage converts any picture not in a pixmap's own format.
PictureOps converts and scales without that (pictureops.h says how), and
FittedLabel shows a picture scaled to its size through it.

A call that must stay outside says why on its own line or the line above,
in a comment with the marker "picture-door:".

Usage: check_picture_door.py <source root>   (prints each offending line)
"""
import os
import re
import sys

FOLDERS = ["sharedbase", "sharedui", "platform", "plugins", "thermview", "resboost"]
DOOR = {
    "platform/pictureops/pictureops.cpp",
}
MARKER = "picture-door:"
# Calls that are wrong wherever they stand.
CALLS = re.compile(
    r"\bconvertToFormat\s*\("
    r"|\.convertTo\s*\(\s*QImage::"
    r"|\bscaledToWidth\s*\("
    r"|\bscaledToHeight\s*\("
    r"|\bsetScaledContents\s*\(\s*true"
    r"|\bQPixmap::fromImage\s*\("
    r"|\bfromImageInPlace\s*\("
)
# A picture's scaled(): the one QSize::scaled never has is a transformation
# mode, or a call with a width and height and nothing else.
SCALED = re.compile(r"\.scaled\s*\(")
TRANSFORMATION = re.compile(r"Qt::(?:Smooth|Fast)Transformation")
COMMENT = re.compile(r"//.*$")


def strip(line):
    """The code of a line without its // comment and string literals."""
    line = re.sub(r'"(?:\\.|[^"\\])*"', '""', line)
    return COMMENT.sub("", line)


def statement(lines, i):
    """The code from line i to the end of its statement (a few lines at most)."""
    parts = []
    for line in lines[i:i + 4]:
        code = strip(line)
        parts.append(code)
        if ";" in code or "{" in code:
            break
    return " ".join(parts)


def arguments(tail):
    """The text of a call's arguments, from just after its "(" to the ")"
    that closes it."""
    depth = 0
    for k, c in enumerate(tail):
        if c == "(":
            depth += 1
        elif c == ")":
            if depth == 0:
                return tail[:k]
            depth -= 1
    return tail


def offends(lines, i):
    code = strip(lines[i])
    if code.lstrip().startswith(("*", "/*")):
        return False
    if CALLS.search(code):
        return True
    if SCALED.search(code):
        rest = statement(lines, i)
        tail = rest[SCALED.search(rest).end():]
        if TRANSFORMATION.search(tail):
            return True
        # image.scaled(w, h) or image.scaled(size): no aspect ratio mode
        if "AspectRatio" not in arguments(tail):
            return True
    return False


def offences(root):
    found = []
    for folder in FOLDERS:
        base = os.path.join(root, folder)
        for dirpath, _, files in os.walk(base):
            for name in sorted(files):
                if not name.endswith((".cpp", ".h", ".c", ".cc")):
                    continue
                path = os.path.join(dirpath, name)
                rel = os.path.relpath(path, root).replace(os.sep, "/")
                if rel in DOOR:
                    continue
                with open(path, encoding="utf-8", errors="replace") as f:
                    lines = f.read().split("\n")
                for i, line in enumerate(lines):
                    if not offends(lines, i):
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
        print(f"{len(found)} picture conversion(s) or scaling(s) outside PictureOps without a '{MARKER}' reason")
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
