#!/usr/bin/env python3
"""Fails when the program's code opens a path for reading outside the one
door (platform/settingscore: FileDoor::openRegular), which opens regular
files only and never waits on a named pipe or a device.

Caught: a QFile opened for reading (QIODevice::ReadOnly or ReadWrite), the
C calls open() and fopen(), std::ifstream, a QImageReader made from a path
(one made from a device the door opened is fine) and a QImage or QPixmap
loaded from a path, media handed to a player (QMediaPlayer::setMedia or a
QMediaContent made from a path or address: the media framework opens it by
name; only what FileDoor::isRegularFile let through may be handed over, said
with the marker) and a QPdfDocument loaded from a path (one loaded from a
device the door opened is fine). A call that must stay outside
(a device node or a system file the program opens on purpose) says why on
its own line or the line above, in a comment with the marker "file-open:".

Usage: check_file_open.py <source root>   (prints each offending line)
"""
import os
import re
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import sourcecheck  # noqa: E402

DOOR = {
    "platform/settingscore/filedoor.cpp",
}
MARKER = "file-open:"
# names declared as QFile in a file: "QFile name", "QFile a(x), b(y)", "QFile *name"
DECLARED = re.compile(r"\bQFile\s*\*?\s*(\w+)(?:\s*\([^;]*?\))?((?:\s*,\s*\*?\s*\w+(?:\s*\([^;]*?\))?)*)\s*[;{=]")
MORE = re.compile(r",\s*\*?\s*(\w+)")
READ_OPEN = re.compile(r"\b(\w+)\s*(?:\.|->)\s*open\s*\(\s*(?:QIODevice|QFile|QFileDevice)::(?:ReadOnly|ReadWrite)")
# names declared as QImage or QPixmap, whose load(path) opens the path
PICTURES = re.compile(r"\b(?:QImage|QPixmap)\s+(\w+)\s*[;({=]")
PICTURE_LOAD = re.compile(r"\b(\w+)\s*(?:\.|->)\s*load\s*\(\s*(?!&)")
# names declared as QPdfDocument, whose load(path) opens the path
PDF_DOCUMENTS = re.compile(r"\bQPdfDocument\s*\*?\s*(\w+)\s*[;({=]")
# media for a player: setMedia with anything but empty media, and media made
# from a path or an address
MEDIA = re.compile(r"\bsetMedia\s*\(\s*(?!\)|QMediaContent\s*\(\s*\)\s*\))"
                   r"|\bQMediaContent\s*(?:\w+\s*)?[({]\s*(?![)}])"
                   r"|\bQPdfDocument\s*::\s*load\s*\(")
C_CALLS = re.compile(
    r"(?<![\w.>:])(?:::)?(?:open|openat|fopen|open64)\s*\(\s*[^)\s]"
    r"|\bstd::ifstream\b|\bstd::fstream\b"
    r"|\bQFile\s*\([^)]*\)\s*\.\s*open\s*\("
    r"|\bQImageReader\s+\w+\s*\(\s*(?!&)[^)\s]"
)
# a declaration or definition of a method named open, and a device opening itself
NOT_A_CALL = re.compile(r"\b(?:bool|void|int|auto|virtual|static|QPoint)\s+(?:\w+::)*open\s*\("
                        r"|(?<![\w.>:])open\s*\(\s*(?:QIODevice|QFileDevice)::")


def qfile_names(code_lines):
    names = set()
    for code in code_lines:
        for m in DECLARED.finditer(code):
            names.add(m.group(1))
            names.update(MORE.findall(m.group(2) or ""))
    return names


def offending(source):
    codes = source.codes
    files_here = qfile_names(codes)
    pictures_here = {m.group(1) for code in codes for m in PICTURES.finditer(code)}
    pictures_here |= {m.group(1) for code in codes for m in PDF_DOCUMENTS.finditer(code)}
    for i, code in enumerate(codes):
        if sourcecheck.in_block_comment(code):
            continue
        hit = C_CALLS.search(code) and not NOT_A_CALL.search(code)
        if not hit:
            m = READ_OPEN.search(code)
            hit = m and m.group(1) in files_here
        if not hit:
            m = PICTURE_LOAD.search(code)
            hit = m and m.group(1) in pictures_here
        if not hit:
            hit = MEDIA.search(code)
        if hit and "FileDoor::openRegular" not in code:  # what it reads is what the door opened
            yield i


def offences(root):
    return sourcecheck.line_offences(root, offending, MARKER, ends=sourcecheck.C_SOURCE, door=DOOR)


def main():
    found = offences(sourcecheck.root_argument())
    return sourcecheck.report(found, lambda n: f"{n} open(s) of a path outside FileDoor::openRegular "
                                               f"without a '{MARKER}' reason")


if __name__ == "__main__":
    sys.exit(main())
