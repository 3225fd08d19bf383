#!/usr/bin/env python3
"""Fails when a file the user chose to export to (a report, a table, a
picture) is written without keeping what it replaces in the trash.

An export writer is a program source that draws a PDF (QPdfWriter), builds a
Word package (toDocx), asks the user for a file to save (getSaveFileName,
SaveFileChooser::choose) or is named after a report or a CSV table. In one,
a whole file is written with AtomicFileWriter::writeExport, never
writeWhole, and every AtomicFileWriter it makes is told
keepReplacedInTrash() before it opens. A line that must stay otherwise (a
file of the program's own) says why on its own line or the line above, in a
comment with the marker "export-door:".

Usage: check_export_door.py <source root>   (prints each offending line)
"""
import os
import re
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import sourcecheck  # noqa: E402

MARKER = "export-door:"
EXPORTS = re.compile(r"\bQPdfWriter\b|\btoDocx\s*\(|\bgetSaveFileName\s*\(|\bSaveFileChooser::choose\s*\(")
NAMED = re.compile(r"(report|csv)[^/]*\.cpp$", re.I)
WHOLE = re.compile(r"\bAtomicFileWriter::writeWhole\s*\(")
MADE = re.compile(r"\bAtomicFileWriter\s+(\w+)\s*[({]")
# the writer itself and the camera file save-as, whose replacement is its own
DOOR = {"platform/settingscore/atomicfilewriter.cpp", "platform/settingscore/atomicfilewriter.h"}


def exporting(source):
    return NAMED.search(source.rel) or any(EXPORTS.search(code) for code in source.codes)


def offending(source):
    if not source.rel.endswith(".cpp") or not exporting(source):
        return
    codes = source.codes
    for i, code in enumerate(codes):
        if sourcecheck.in_block_comment(code):
            continue
        if WHOLE.search(code):
            yield i, "writeWhole in an export writer (writeExport keeps the replaced file): "
        made = MADE.search(code)
        if made:
            name = made.group(1)
            told = re.compile(r"\b" + name + r"\s*\.\s*keepReplacedInTrash\s*\(")
            opened = re.compile(r"\b" + name + r"\s*\.\s*open\s*\(")
            ok = False
            for later in codes[i + 1:]:
                if told.search(later):
                    ok = True
                    break
                if opened.search(later):
                    break
            if not ok:
                yield i, "an export's AtomicFileWriter not told keepReplacedInTrash() before open(): "


def offences(root):
    return sourcecheck.line_offences(root, offending, MARKER, door=DOOR)


def main():
    found = offences(sourcecheck.root_argument())
    return sourcecheck.report(found, lambda n: f"{n} export write(s) that would lose the file they replace, "
                                               f"without a '{MARKER}' reason")


if __name__ == "__main__":
    sys.exit(main())
