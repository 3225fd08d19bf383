"""What every source check of scripts/check_*.py shares: the program's
folders and how to walk them, the code of a line without its comments and
string literals, the marker comment that lets one line stay, and the report
(each offence on its own line, a summary, exit code 1 when there is any).

A check imports this module by its own folder, so it runs from any working
directory:

    sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
    import sourcecheck
"""
import os
import re
import sys

# The program's code; tests, tools and benchmarks are outside it.
PROGRAM_FOLDERS = ["sharedbase", "sharedui", "platform", "plugins", "thermview", "resboost"]
SOURCE = (".cpp", ".h")
C_SOURCE = (".cpp", ".h", ".c", ".cc")

COMMENT = re.compile(r"//.*$")
STRING = re.compile(r'"(?:\\.|[^"\\])*"')
CHARACTER = re.compile(r"'(?:\\.|[^'\\])'")


def without_comment(line):
    """A line without its // comment (string literals kept)."""
    return COMMENT.sub("", line)


def strip(line, characters=False):
    """The code of a line without its // comment and string literals (and,
    when asked, character literals)."""
    line = STRING.sub('""', line)
    if characters:
        line = CHARACTER.sub("''", line)
    return COMMENT.sub("", line)


def code_of(text):
    """A whole file's text without comments and string literals, its lines
    kept where they were."""
    text = re.sub(r"/\*.*?\*/", lambda m: "\n" * m.group(0).count("\n"), text, flags=re.S)
    text = re.sub(r'"(?:\\.|[^"\\\n])*"', '""', text)
    return re.sub(r"//[^\n]*", "", text)


def in_block_comment(code):
    """Whether a line's code opens or continues a /* */ comment."""
    return code.lstrip().startswith(("*", "/*"))


def marked(lines, i, marker):
    """Whether line i or the line above carries the marker comment."""
    return marker in lines[i] or (i > 0 and marker in lines[i - 1])


def root_argument():
    """The source root a check was given, or the tree the scripts stand in."""
    return sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(os.path.abspath(__file__)), "..")


def sources(root, folders=PROGRAM_FOLDERS, ends=SOURCE, door=()):
    """(path from root, path) of every source file under the folders, in a
    steady order, without the door's own files."""
    for folder in folders:
        for dirpath, dirs, files in os.walk(os.path.join(root, folder)):
            dirs.sort()
            for name in sorted(files):
                if not name.endswith(ends):
                    continue
                path = os.path.join(dirpath, name)
                rel = os.path.relpath(path, root).replace(os.sep, "/")
                if rel not in door:
                    yield rel, path


def closing(code, start, opening="(", closer=")"):
    """The index of the bracket that closes the one at start (the end of
    code when none does)."""
    depth = 0
    for i in range(start, len(code)):
        if code[i] == opening:
            depth += 1
        elif code[i] == closer:
            depth -= 1
            if depth == 0:
                return i
    return len(code)


def closing_paren(code, start):
    """The index of the parenthesis that closes the one at start."""
    return closing(code, start)


def read(path):
    with open(path, encoding="utf-8", errors="replace") as f:
        return f.read()


class Source:
    """One source file: its lines and, made once, each line's code."""

    def __init__(self, rel, text):
        self.rel = rel
        self.lines = text.split("\n")
        self._codes = None

    @property
    def codes(self):
        if self._codes is None:
            self._codes = [strip(line) for line in self.lines]
        return self._codes

    def offence(self, i, what=""):
        return f"{self.rel}:{i + 1}: {what}{self.lines[i].strip()}"


def line_offences(root, offending, marker=None, folders=PROGRAM_FOLDERS, ends=SOURCE, door=()):
    """Every offending line of the program's sources, as "file:line: text".

    offending(source) yields the numbers (from 0) of the lines it finds, or
    (number, what) to put what before the line's text. A line that carries
    the marker, or whose line above does, is left."""
    found = []
    for rel, path in sources(root, folders, ends, door):
        source = Source(rel, read(path))
        for hit in offending(source):
            i, what = hit if isinstance(hit, tuple) else (hit, "")
            if marker and marked(source.lines, i, marker):
                continue
            found.append(source.offence(i, what))
    return found


def report(found, summary=None, passed=None, stream=None):
    """Prints the offences and a summary (a text, or a function of their
    number) and gives the exit code: 1 when there is any."""
    for line in found:
        print(line)
    if found:
        if summary:
            print(summary(len(found)) if callable(summary) else summary, file=stream or sys.stdout)
        return 1
    if passed:
        print(passed)
    return 0



def catches(root, check, fixture, cases, folders=PROGRAM_FOLDERS):
    """A check's own test, as an exit code: it reports each case the check
    script (a path below root) misses, and a clean tree it blames.

    Three runs over a copy of the program's folders: as it is, it must pass;
    with each case's failing code in a file of its own (fixture, a path in
    the copy with "{}" for the case's number), it must name every such file;
    with each case's passing code there instead, it must pass.
    cases: (name, failing code, passing code)."""
    import shutil
    import subprocess
    import tempfile

    def run(tree):
        done = subprocess.run([sys.executable, os.path.join(root, check), tree], capture_output=True, text=True)
        return done.returncode, done.stdout + done.stderr

    failures = []
    with tempfile.TemporaryDirectory() as tmp:
        for folder in folders:
            if os.path.isdir(os.path.join(root, folder)):
                shutil.copytree(os.path.join(root, folder), os.path.join(tmp, folder))
        code, out = run(tmp)
        if code != 0:
            failures.append("the copy as it is fails:\n" + out)
        for column, must_fail in ((1, True), (2, False)):
            for n, case in enumerate(cases):
                with open(os.path.join(tmp, fixture.format(n)), "w", encoding="utf-8") as f:
                    f.write(case[column])
            code, out = run(tmp)
            for n, case in enumerate(cases):
                named = os.path.basename(fixture.format(n)) + ":" in out
                if must_fail and not named:
                    failures.append(f"{case[0]}: not caught:\n{out}")
                elif not must_fail and named:
                    failures.append(f"{case[0]}: its safe form fails:\n{out}")
            if not must_fail and code != 0:
                failures.append(f"the safe forms fail:\n{out}")
    return report(failures, passed=f"{check} catches all {len(cases)} cases and passes their safe forms")
