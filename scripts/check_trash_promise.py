#!/usr/bin/env python3
"""Fails when the program's code may remove for good a file the user was
told goes to the trash.

FileDoor::removeForGood is for what the user agreed to delete for good (no
trash could be had and the user said so) or for what is not the user's
loss (a pasted file's source once its copy is whole). So:

- no statement falls back from the trash to removeForGood (a
  "moveToTrash(...) || removeForGood(...)" chain, or the like): where the
  trash refuses, the file stays, or the user is asked again;
- the save path (AtomicFileWriter, its sweep, the voice note pair commit,
  the family writers and the save flow) never calls removeForGood but in
  the one place that states the user's leave;
- every other call says why on its own line or the line above, in a
  comment with the marker "trash-promise:";
- no statement puts files in the trash one after the other (two
  moveToTrash calls chained): the first may go while the second stays, so
  what replaces them together asks FileDoor::moveAllToTrash, which takes
  them all or none.

Usage: check_trash_promise.py <source root>   (prints each offending line)
"""
import os
import re
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import sourcecheck  # noqa: E402

MARKER = "trash-promise:"
# the door itself: where removeForGood is defined and others are built on it
DOOR = {"platform/settingscore/filedoor.cpp", "platform/settingscore/filedoor.h"}
REMOVE = re.compile(r"\bremoveForGood\s*\(")
TRASH = re.compile(r"\b(?:moveToTrash|keepInTrash|removeKeptInTrash)\s*\(")
MOVE = re.compile(r"\bmoveToTrash\s*\(")
# Where a save replaces a user's file: no removal for good at all, but
# AtomicFileWriter's one step for a replacement the user agreed to.
SAVE_PATH = (
    "platform/settingscore/atomicfilewriter.cpp",
    "platform/settingscore/stalecopysweep.cpp",
    "plugins/common/format/",
    "plugins/common/window/analysissaveflow.cpp",
)
SAVE_PATH_ALLOWED = {"platform/settingscore/atomicfilewriter.cpp": 1}


def statements(source):
    """(first line, code) of each statement: lines joined up to a ';' or a
    brace, so that a chain spread over lines is seen whole."""
    start, parts = None, []
    for i, code in enumerate(source.codes):
        if sourcecheck.in_block_comment(code):
            continue
        if start is None:
            start = i
        parts.append(code)
        if re.search(r"[;{}]\s*$", code) or not code.strip():
            yield start, " ".join(parts)
            start, parts = None, []
    if parts:
        yield start, " ".join(parts)


def offending(source):
    save_path = source.rel.startswith(SAVE_PATH)
    seen = 0
    for first, code in statements(source):
        if REMOVE.search(code) and TRASH.search(code):
            yield first, "the trash falls back to removeForGood: "
        if len(MOVE.findall(code)) > 1:
            yield first, "files put in the trash one after the other, not all or none (moveAllToTrash): "
    for i, code in enumerate(source.codes):
        if sourcecheck.in_block_comment(code) or not REMOVE.search(code):
            continue
        seen += 1
        if save_path and seen > SAVE_PATH_ALLOWED.get(source.rel, 0):
            yield i, "removeForGood on the save path: "
        elif not sourcecheck.marked(source.lines, i, MARKER):
            yield i, f"removeForGood without a '{MARKER}' reason: "


def offences(root):
    return sourcecheck.line_offences(root, offending, ends=sourcecheck.C_SOURCE, door=DOOR)


def main():
    found = offences(sourcecheck.root_argument())
    return sourcecheck.report(found, lambda n: f"{n} step(s) that may break the trash's promise")


if __name__ == "__main__":
    sys.exit(main())
