#!/usr/bin/env python3
"""Fails when the program's code asks whether two paths name the same file by
comparing their texts (absoluteFilePath, canonicalFilePath, absolutePath or
canonicalPath on either side of == or !=) instead of through the one door
that asks the file system, FileIdentity (platform/settingscore/fileidentity.h):
a text misses a linked folder, and says nothing of a file changed since.

A line that must compare texts (a path no longer there, matched by its name)
says why with the marker "file-identity:" on it or on the line above.

Usage: check_file_identity.py <source root>   (prints each offending line)
"""
import os
import re
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import sourcecheck  # noqa: E402

KNOWN = {
    "platform/settingscore/fileidentity.h",
    "platform/settingscore/fileidentity.cpp",
}
MARKER = "file-identity:"
CALL = r"\b(?:absoluteFilePath|canonicalFilePath|absolutePath|canonicalPath)\(\)"
# the call, perhaps closing the call around it, then the comparison; or the
# comparison, then an expression ending in the call
BEFORE = re.compile(CALL + r"\)?\s*[!=]=")
AFTER = re.compile(r"[!=]=\s*[\w:.(]*?\(?[\w:.()]*?" + CALL)


def offending(source):
    for i, code in enumerate(source.codes):
        if BEFORE.search(code) or AFTER.search(code):
            yield i


def offences(root):
    return sourcecheck.line_offences(root, offending, MARKER, door=KNOWN)


def main():
    return sourcecheck.report(offences(sourcecheck.root_argument()))


if __name__ == "__main__":
    sys.exit(main())
