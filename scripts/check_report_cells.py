#!/usr/bin/env python3
"""Fails when a report writer chooses how a table cell's text wraps by
itself, rather than through the one rule the reports share
(ReportCells::textFlags, with the columns from ReportCells::columnWidths).

A report writer is a program source that draws a PDF (QPdfWriter) or builds
a Word package (toDocx), or is named after a report. In one, the wrap flags
Qt::TextWordWrap and Qt::TextWrapAnywhere are left to ReportCells. A line
that must stay otherwise (a text box that is no table cell) says why on its
own line or the line above, in a comment with the marker "report-cells:".

Usage: check_report_cells.py <source root>   (prints each offending line)
"""
import os
import re
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import sourcecheck  # noqa: E402

MARKER = "report-cells:"
WRITERS = re.compile(r"\bQPdfWriter\b|\btoDocx\s*\(")
NAMED = re.compile(r"report[^/]*\.cpp$", re.I)
WRAP = re.compile(r"\bQt::(TextWordWrap|TextWrapAnywhere)\b")
DOOR = {"platform/commonutil/reportcells.cpp", "platform/commonutil/reportcells.h"}


def offending(source):
    if not source.rel.endswith(".cpp"):
        return
    codes = source.codes
    if not (NAMED.search(source.rel) or any(WRITERS.search(code) for code in codes)):
        return
    for i, code in enumerate(codes):
        if sourcecheck.in_block_comment(code):
            continue
        if WRAP.search(code):
            yield i, "a report's own wrap flag (ReportCells::textFlags chooses a cell's): "


def offences(root):
    return sourcecheck.line_offences(root, offending, MARKER, door=DOOR)


def main():
    found = offences(sourcecheck.root_argument())
    return sourcecheck.report(found, lambda n: f"{n} report text(s) wrapped by their own rule, "
                                               f"without a '{MARKER}' reason")


if __name__ == "__main__":
    sys.exit(main())
