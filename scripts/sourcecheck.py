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
