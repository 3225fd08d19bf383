#!/usr/bin/env python3
"""Fails when the program's code removes, renames or replaces a file outside
the one door (platform/settingscore: FileDoor and AtomicFileWriter).

A call that must stay outside (a scratch file the same function made, a
method that only happens to be called remove) says why on its own line or
the line above, in a comment with the marker "file-door:".

Usage: check_file_door.py <source root>   (prints each offending line)
"""
import os
import re
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import sourcecheck  # noqa: E402

DOOR = {
    "platform/settingscore/filedoor.cpp",
    "platform/settingscore/atomicfilewriter.cpp",
    # the writer's sweep of its own leftover copies
    "platform/settingscore/stalecopysweep.cpp",
}
MARKER = "file-door:"
CALLS = re.compile(
    r"QFile::remove\s*\("
    r"|QFile::rename\s*\("
    r"|QFile::moveToTrash\s*\("
    r"|\.remove\s*\(\s*\)"                      # a QFile object's remove()
    r"|(?<![\w.>:])(?:::)?(?:unlink|unlinkat|rename|renameat2?|remove|rmdir)\s*\(\s*[^)\s]"  # the C calls
    r"|removeRecursively\s*\("
    r"|\.rmdir\s*\("
    r"|\.rename\s*\("
    r"|\b\w*[dD]ir\w*\s*(?:\.|->)\s*remove\s*\("  # QDir::remove
)


def offending(source):
    for i, code in enumerate(source.codes):
        if not sourcecheck.in_block_comment(code) and CALLS.search(code):
            yield i


def offences(root):
    return sourcecheck.line_offences(root, offending, MARKER, ends=sourcecheck.C_SOURCE, door=DOOR)


def main():
    found = offences(sourcecheck.root_argument())
    return sourcecheck.report(found, lambda n: f"{n} removal(s) or rename(s) outside FileDoor/AtomicFileWriter "
                                               f"without a '{MARKER}' reason")


if __name__ == "__main__":
    sys.exit(main())
