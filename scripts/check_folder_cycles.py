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
        with open(path, encoding="utf-8", errors="replace") as f:
            text = f.read()
        for target in INCLUDE.findall(text):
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
    root = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "..")
    graph = edges(root)
    found = cycles(graph)
    for cycle in found:
        print(" -> ".join(cycle))
        for a, b in zip(cycle, cycle[1:]):
            print("    " + graph[a][b])
    if found:
        print("the program's folders include each other: move what both need below them", file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
