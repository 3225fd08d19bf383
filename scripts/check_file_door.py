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

FOLDERS = ["sharedbase", "sharedui", "platform", "plugins", "thermview", "resboost"]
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
COMMENT = re.compile(r"//.*$")


def strip(line):
    """The code of a line without its // comment and string literals."""
    line = re.sub(r'"(?:\\.|[^"\\])*"', '""', line)
    return COMMENT.sub("", line)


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
                for i, line in enumerate(lines):
                    code = strip(line)
                    if code.lstrip().startswith(("*", "/*")):
                        continue
                    if not CALLS.search(code):
                        continue
                    if MARKER in line or (i > 0 and MARKER in lines[i - 1]):
                        continue
                    found.append(f"{rel}:{i + 1}: {line.strip()}")
    return found


def main():
    root = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "..")
    found = offences(root)
    for line in found:
        print(line)
    if found:
        print(f"{len(found)} removal(s) or rename(s) outside FileDoor/AtomicFileWriter without a '{MARKER}' reason")
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
