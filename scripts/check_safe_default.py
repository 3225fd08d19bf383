#!/usr/bin/env python3
"""Fails where Enter on one of the program's message boxes could do what
cannot be undone.

Every box goes through DialogProvider, whose question() makes No (else
Cancel) the default where its caller names none. So:

- no QMessageBox static function (QMessageBox::question, ::warning, ...)
  is called: those pick the first button that accepts, the Yes of "delete
  permanently?";
- a box built by hand (QMessageBox name(...)) names its default button
  (name.setDefaultButton(...)) in the same file;
- no DialogProvider call names Yes as the default answer.

A line may stay with a comment "safe-default:" saying why, on it or above.

Usage: check_safe_default.py <source root>   (prints each offending line)
"""
import os
import re
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import sourcecheck  # noqa: E402

MARKER = "safe-default:"
DOOR = {"sharedui/widgets/dialogprovider.cpp"}
STATIC = re.compile(r"\bQMessageBox::(?:question|warning|critical|information)\s*\(")
BUILT = re.compile(r"\bQMessageBox\s+(\w+)\s*[({]")
YES_DEFAULT = re.compile(r"\bDialogProvider::(?:question|warning|critical|information)\s*\(")


def offending(source):
    codes = source.codes
    text = "\n".join(codes)
    for i, code in enumerate(codes):
        if STATIC.search(code):
            yield i, "a QMessageBox static function (goes through DialogProvider): "
        built = BUILT.search(code)
        if built and not re.search(r"\b" + re.escape(built.group(1)) + r"\s*\.\s*setDefaultButton\s*\(", text):
            yield i, "a box with no default button named: "
        if YES_DEFAULT.search(code):
            # the call's arguments, up to its closing ';'
            call = code
            j = i
            while ";" not in call and j + 1 < len(codes):
                j += 1
                call += codes[j]
            args = call[YES_DEFAULT.search(call).end():]
            if re.search(r",\s*QMessageBox::Yes\s*\)\s*[=!;)]", args):
                yield i, "Yes as the default answer: "


def main():
    found = sourcecheck.line_offences(sourcecheck.root_argument(), offending, MARKER, door=DOOR)
    return sourcecheck.report(found, summary=lambda n: f"{n} message box(es) whose Enter may not keep things as they are")


if __name__ == "__main__":
    sys.exit(main())
