#!/usr/bin/env python3
"""Fails when the main program's folders (thermview/<folder>: the shell and
the pages) include each other in a cycle. The shell includes the pages; a
page includes neither the shell nor a page that includes it back. What
pages and shell share lives below them (sharedui, plugins/common, platform).

An include names a folder by its path ("shell/pages.h") or, without one, by
a file name that only one folder of thermview holds.

Usage: check_folder_cycles.py <source root>   (prints each cycle)
"""
import os
import re
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import sourcecheck  # noqa: E402

PROGRAM = "thermview"
INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"', re.M)


def folders_and_files(root):
    base = os.path.join(root, PROGRAM)
    folders = sorted(d for d in os.listdir(base) if os.path.isdir(os.path.join(base, d)))
    owner = {}  # file name -> set of folders holding a file of that name
    sources = []
    for folder in folders:
        for dirpath, _, files in os.walk(os.path.join(base, folder)):
            for name in files:
                owner.setdefault(name, set()).add(folder)
                if name.endswith((".cpp", ".h")):
                    sources.append((folder, os.path.join(dirpath, name)))
    return folders, owner, sources


def edges(root):
    folders, owner, sources = folders_and_files(root)
    graph = {f: {} for f in folders}
    for folder, path in sources:
        for target in INCLUDE.findall(sourcecheck.read(path)):
            parts = target.split("/")
            if len(parts) > 1 and parts[0] in graph:
                to = parts[0]
            else:
                holders = owner.get(parts[-1], set())
                if len(holders) != 1:
                    continue
                to = next(iter(holders))
            if to != folder:
                rel = os.path.relpath(path, root).replace(os.sep, "/")
                graph[folder].setdefault(to, "%s includes \"%s\"" % (rel, target))
    return graph


def cycles(graph):
    found = []
    for start in sorted(graph):
        # a path from start back to it, through folders after start (each cycle once)
        stack = [(start, [start])]
        seen = set()
        while stack:
            node, path = stack.pop()
            for to in sorted(graph[node]):
                if to == start:
                    found.append(path + [start])
                elif to > start and to not in seen:
                    seen.add(to)
                    stack.append((to, path + [to]))
    return found


def main():
    graph = edges(sourcecheck.root_argument())
    lines = []
    for cycle in cycles(graph):
        lines.append(" -> ".join(cycle))
        lines += ["    " + graph[a][b] for a, b in zip(cycle, cycle[1:])]
    return sourcecheck.report(lines, "the program's folders include each other: move what both need below them",
                              stream=sys.stderr)


if __name__ == "__main__":
    sys.exit(main())
