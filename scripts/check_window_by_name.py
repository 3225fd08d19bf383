#!/usr/bin/env python3
"""Fails when the analysis window's base or one of its parts
(plugins/common/window) finds a widget by its object name.

The base and its parts get the widgets they work on handed over (a Form, the
frame's widgets, the head buttons): a widget found by name is bound to a
form's naming, and a family whose form names it otherwise is silently left
out. findChild / findChildren with a name (any first argument but an empty
QString()) is an offence; walking the children by type is not.

Usage: check_window_by_name.py [source root]   (prints each offending line)
"""
import os
import re
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import sourcecheck  # noqa: E402

FOLDERS = ["plugins/common/window"]
FIND = re.compile(r"\bfindChild(?:ren)?\s*<[^;]*?>\s*\(")
NO_NAME = re.compile(r"^\s*(?:QString\s*\(\s*\)\s*)?(?:,|\)$|$)")


def arguments(code, start):
    """The text between the bracket at start and the one closing it."""
    return code[start + 1:sourcecheck.closing_paren(code, start)]


def offending(source):
    code = "\n".join(source.codes)
    for m in FIND.finditer(code):
        args = arguments(code, m.end() - 1)
        if not NO_NAME.match(args):
            yield code.count("\n", 0, m.start())


def main():
    root = sourcecheck.root_argument()
    found = sourcecheck.line_offences(root, offending, folders=FOLDERS)
    return sourcecheck.report(
        found,
        summary=lambda n: f"{n} widget(s) found by name in the analysis window's base or parts: hand them over",
        passed="No widget found by name in the analysis window's base or parts.")


if __name__ == "__main__":
    sys.exit(main())
