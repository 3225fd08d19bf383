#!/usr/bin/env python3
"""Fails when a page or window of the program names a path it could not open
other than through the one wording of it
(plugins/common/format/camerafileerror.h: CameraFileError::cannotOpen(path),
which tells a link whose target is missing and what is no regular file from
a file that cannot be opened), so that page 0, page 2, page 3 and the family
windows say the same of the same path. The camera-file readers below them
keep the plain text.

Usage: check_open_refusal.py <source root>   (prints each offending line)
"""
import os
import re
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import sourcecheck  # noqa: E402

# the pages, and the family windows' shared base
FOLDERS = ["thermview", "plugins/common/window"]
MARKER = "open-refusal:"
PLAIN = re.compile(r"\bCameraFileError::cannotOpen\s*\(\s*\)")


def offending(source):
    for i, line in enumerate(source.lines):
        if PLAIN.search(sourcecheck.without_comment(line)):
            yield i


def offences(root):
    return sourcecheck.line_offences(root, offending, MARKER, folders=FOLDERS)


def main():
    return sourcecheck.report(offences(sys.argv[1] if len(sys.argv) > 1 else "."),
                              lambda n: f"{n} refusal(s) of a path not worded through "
                                        "CameraFileError::cannotOpen(path)")


if __name__ == "__main__":
    sys.exit(main())
