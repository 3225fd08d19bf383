#!/usr/bin/env python3
"""Counts the forwarders of the program's facade classes and fails when a
facade holds more than its ceiling.

A facade (the file browser page, the thermal view, the live page) builds
its parts and wires them; a caller that wants what a part does calls the
part. A forwarder is a member whose body is one statement that calls one
member of one part (a member object named m_<name>), optionally guarded by
one if:

    void Page::scanDevices() { m_drives->scan(); }
    int Page::count() const { return m_tiles->count(); }

Members defined in the class body of the header count as well. The
ceilings are the counts once the callers went to the parts; a new
forwarder needs a reason, and the ceiling is raised with it.

    check_facade_forwarders.py [source-root] [--list]

--list prints every forwarder found, and the counts, without failing.
"""
import os
import re
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import sourcecheck  # noqa: E402

# class, header, source, ceiling
FACADES = [
    ("ImageSys", "thermview/filebrowser/imagesys.h", "thermview/filebrowser/imagesys.cpp", 0),
    ("GraphicsView", "sharedui/view/graphicsview.h", "sharedui/view/graphicsview.cpp", 17),
    ("RtAnalysis", "thermview/live/rtanalysis.h", "thermview/live/rtanalysis.cpp", 1),
]

# One statement: an optional guard, an optional return, a part, one call.
FORWARD = re.compile(
    r"^(?:if\s*\([^;{}]*\)\s*)?(?:return\s+)?\*?\s*(m_\w+)(?:\.get\(\))?\s*(?:->|\.)\s*(\w+)\s*(?=\().*\)\s*;$",
    re.S)


def matching(text, start, open_char, close_char):
    """The index after the bracket that closes the one at start."""
    depth = 0
    for i in range(start, len(text)):
        if text[i] == open_char:
            depth += 1
        elif text[i] == close_char:
            depth -= 1
            if depth == 0:
                return i + 1
    return len(text)


def bodies(code, head):
    """(name, body) of every function whose name matches head, a pattern
    ending just before the parameter list's bracket."""
    for m in re.finditer(head, code):
        after = matching(code, m.end(), "(", ")")
        rest = re.match(r"\s*(?:const\s*)?(?:override\s*)?(?:noexcept\s*)?(:[^{;]*)?\{", code[after:])
        if not rest or rest.group(1):
            continue
        open_at = after + rest.end() - 1
        close_at = matching(code, open_at, "{", "}")
        yield m.group("name"), code[open_at + 1:close_at - 1]


def class_body(code, name):
    m = re.search(r"\bclass\s+(?:\w+\s+)?" + name + r"\b[^;{]*\{", code)
    if not m:
        return ""
    return code[m.end() - 1:matching(code, m.end() - 1, "{", "}")]


def forwarders(root, name, header, source):
    found = []
    candidates = []
    header_code = sourcecheck.code_of(sourcecheck.read(os.path.join(root, header)))
    inline = class_body(header_code, name)
    candidates += list(bodies(inline, r"(?<![\w:~])(?P<name>\w+)\s*(?=\()"))
    source_code = sourcecheck.code_of(sourcecheck.read(os.path.join(root, source)))
    candidates += list(bodies(source_code, r"\b" + name + r"::(?P<name>~?\w+)\s*(?=\()"))
    seen = set()
    for member, body in candidates:
        statement = " ".join(body.split())
        if statement.count(";") != 1:
            continue
        m = FORWARD.match(statement)
        if m and matching(statement, m.end(2), "(", ")") != len(statement) - 1:
            m = None  # the call is one operand of a longer expression
        if m and (member, statement) not in seen:
            seen.add((member, statement))
            found.append(f"{name}::{member} -> {m.group(1)}->{m.group(2)}")
    return found


def main():
    args = [a for a in sys.argv[1:] if a != "--list"]
    listing = "--list" in sys.argv[1:]
    root = args[0] if args else os.path.join(os.path.dirname(os.path.abspath(__file__)), "..")
    over = []
    for name, header, source, ceiling in FACADES:
        found = forwarders(root, name, header, source)
        if listing:
            for line in found:
                print(line)
        print(f"{name}: {len(found)} forwarders (at most {ceiling})")
        if len(found) > ceiling:
            over.append(f"{name} holds {len(found)} forwarders, more than {ceiling}: "
                        "let the caller call the part")
    if listing:
        return 0
    return sourcecheck.report(over, passed="Every facade within its forwarder ceiling.")


if __name__ == "__main__":
    sys.exit(main())
