#!/usr/bin/env python3
"""The application folder runs wherever it is copied.

Every program and library of the folder names its run paths relative to its
own file ($ORIGIN), none the absolute path of the build tree; and a copy of
the folder, put elsewhere, loads its own libraries and modules, not the
original's.

Usage: check_relocatable.py <application folder> <build folder>
"""

import os
import shutil
import subprocess
import sys
import tempfile


def is_elf(path):
    try:
        with open(path, 'rb') as f:
            return f.read(4) == b'\x7fELF'
    except OSError:
        return False


def elf_files(folder):
    for root, _, names in os.walk(folder):
        for name in names:
            path = os.path.join(root, name)
            if not os.path.islink(path) and is_elf(path):
                yield path


def run_paths(path):
    out = subprocess.run(['readelf', '-d', path], capture_output=True, text=True, check=True).stdout
    paths = []
    for line in out.splitlines():
        if '(RUNPATH)' in line or '(RPATH)' in line:
            value = line.split('[', 1)[1].rsplit(']', 1)[0]
            paths.extend(value.split(':'))
    return paths


def resolved_libraries(path):
    """name -> file the loader picks, as ldd reports them."""
    out = subprocess.run(['ldd', path], capture_output=True, text=True).stdout
    found = {}
    for line in out.splitlines():
        if '=>' not in line:
            continue
        name, rest = line.strip().split('=>', 1)
        target = rest.strip().split(' (', 1)[0].strip()
        found[name.strip()] = target
    return found


def main():
    app = os.path.realpath(sys.argv[1])
    build = os.path.realpath(sys.argv[2])
    failures = []
    binaries = list(elf_files(app))
    if not binaries:
        print('no program or library in', app)
        return 1
    own = {os.path.basename(p) for p in binaries}

    for path in binaries:
        for entry in run_paths(path):
            if entry.startswith(build) or entry.startswith(app):
                failures.append('%s: run path %s names the build tree' % (os.path.relpath(path, app), entry))

    with tempfile.TemporaryDirectory() as temp:
        copy = os.path.join(temp, 'moved app')
        shutil.copytree(app, copy, symlinks=True)
        for path in elf_files(copy):
            for name, target in resolved_libraries(path).items():
                if name not in own:
                    continue
                if target == 'not found':
                    failures.append('%s: %s not found in the copy' % (os.path.relpath(path, copy), name))
                elif not os.path.realpath(target).startswith(os.path.realpath(copy) + os.sep):
                    failures.append('%s: %s loaded from %s, outside the copy'
                                    % (os.path.relpath(path, copy), name, target))

    for failure in failures:
        print(failure)
    print('%d programs and libraries checked, %d faults' % (len(binaries), len(failures)))
    return 1 if failures else 0


if __name__ == '__main__':
    sys.exit(main())
