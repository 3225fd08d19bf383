#!/usr/bin/env python3
"""Fails when the program's code converts or scales a picture outside the
one door (platform/pictureops: PictureOps), reads one scaled, or lets a
label scale one.

Qt 5.15 splits a large conversion or smooth scaling over its global thread
pool and waits for the pieces on a semaphore on the caller's stack; a label
with scaled contents scales its pixmap that way on every repaint, and
QPixmap::fromImage converts any picture not in a pixmap's own format.
QImageReader scales a picture read with a scaled size (or scaled clip) that
way after the decode where the format cannot scale itself, and a JPEG's
last step after its 1/8 steps; QImage::transformed smoothly scales that way
whenever its matrix scales. PictureOps converts, scales and reads scaled
without that (pictureops.h says how), and FittedLabel shows a picture
scaled to its size through it.

A call that must stay outside says why on its own line or the line above,
in a comment with the marker "picture-door:".

Usage: check_picture_door.py <source root>   (prints each offending line)
"""
import os
import re
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import sourcecheck  # noqa: E402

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
    r"|\bsetScaledSize\s*\("
    r"|\bsetScaledClipRect\s*\("
)
# A picture's scaled(): the one QSize::scaled never has is a transformation
# mode, or a call with a width and height and nothing else.
SCALED = re.compile(r"\.scaled\s*\(")
TRANSFORMATION = re.compile(r"Qt::(?:Smooth|Fast)Transformation")
# A picture's transformed() is wrong when smooth: whether its matrix scales
# is known only when it runs. Fast, it never splits.
TRANSFORMED = re.compile(r"\.transformed\s*\(")
SMOOTH = re.compile(r"Qt::SmoothTransformation")


def statement(lines, i):
    """The code from line i to the end of its statement (a few lines at most)."""
    parts = []
    for line in lines[i:i + 4]:
        code = sourcecheck.strip(line)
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
    code = sourcecheck.strip(lines[i])
    if sourcecheck.in_block_comment(code):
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
    if TRANSFORMED.search(code):
        rest = statement(lines, i)
        if SMOOTH.search(arguments(rest[TRANSFORMED.search(rest).end():])):
            return True
    return False


def offending(source):
    return (i for i in range(len(source.lines)) if offends(source.lines, i))


def offences(root):
    return sourcecheck.line_offences(root, offending, MARKER, ends=sourcecheck.C_SOURCE, door=DOOR)


def main():
    found = offences(sourcecheck.root_argument())
    return sourcecheck.report(found, lambda n: f"{n} picture conversion(s), scaling(s) or scaled read(s) outside PictureOps "
                                               f"without a '{MARKER}' reason")


if __name__ == "__main__":
    sys.exit(main())
