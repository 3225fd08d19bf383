#!/usr/bin/env python3
"""Fails when the program's code opens a path for reading outside the one
door (platform/settingscore: FileDoor::openRegular), which opens regular
files only and never waits on a named pipe or a device.

Caught: a QFile opened for reading (QIODevice::ReadOnly or ReadWrite), the
C calls open() and fopen(), std::ifstream, a QImageReader made from a path
(one made from a device the door opened is fine) and a QImage or QPixmap
loaded from a path. A call that must stay outside
(a device node or a system file the program opens on purpose) says why on
its own line or the line above, in a comment with the marker "file-open:".

Usage: check_file_open.py <source root>   (prints each offending line)
"""
import os
import re
import sys

FOLDERS = ["sharedbase", "sharedui", "platform", "plugins", "thermview", "resboost"]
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
C_CALLS = re.compile(
    r"(?<![\w.>:])(?:::)?(?:open|openat|fopen|open64)\s*\(\s*[^)\s]"
    r"|\bstd::ifstream\b|\bstd::fstream\b"
    r"|\bQFile\s*\([^)]*\)\s*\.\s*open\s*\("
    r"|\bQImageReader\s+\w+\s*\(\s*(?!&)[^)\s]"
)
# a declaration or definition of a method named open, and a device opening itself
NOT_A_CALL = re.compile(r"\b(?:bool|void|int|auto|virtual|static|QPoint)\s+(?:\w+::)*open\s*\("
                        r"|(?<![\w.>:])open\s*\(\s*(?:QIODevice|QFileDevice)::")
COMMENT = re.compile(r"//.*$")


def strip(line):
    """The code of a line without its // comment and string literals."""
    line = re.sub(r'"(?:\\.|[^"\\])*"', '""', line)
    return COMMENT.sub("", line)


def qfile_names(code_lines):
    names = set()
    for code in code_lines:
        for m in DECLARED.finditer(code):
            names.add(m.group(1))
            names.update(MORE.findall(m.group(2) or ""))
    return names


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
                codes = [strip(line) for line in lines]
                files_here = qfile_names(codes)
                pictures_here = {m.group(1) for code in codes for m in PICTURES.finditer(code)}
                for i, code in enumerate(codes):
                    if code.lstrip().startswith(("*", "/*")):
                        continue
                    hit = C_CALLS.search(code) and not NOT_A_CALL.search(code)
                    if not hit:
                        m = READ_OPEN.search(code)
                        hit = m and m.group(1) in files_here
                    if not hit:
                        m = PICTURE_LOAD.search(code)
                        hit = m and m.group(1) in pictures_here
                    if not hit:
                        continue
                    if "FileDoor::openRegular" in code:
                        continue  # what it reads is what the door opened
                    if MARKER in lines[i] or (i > 0 and MARKER in lines[i - 1]):
                        continue
                    found.append(f"{rel}:{i + 1}: {lines[i].strip()}")
    return found


def main():
    root = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "..")
    found = offences(root)
    for line in found:
        print(line)
    if found:
        print(f"{len(found)} open(s) of a path outside FileDoor::openRegular without a '{MARKER}' reason")
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
