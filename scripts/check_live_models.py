#!/usr/bin/env python3
"""Fails when a page that must learn every model from the device catalogue
(the live page, thermview/live, by default; or the folder given) switches on a
camera model's number instead of asking the model's row of the catalogue
(KivCatalogue::liveFacts, KivCatalogue::adbLinked and the other look-ups of
kivcatalogue.h).

What counts as naming a model:
- a type compared with a number ("devType == 10", "9 != type"); comparing
  with the "no model" value (< 0, >= 0, == -1, != -1) is no model;
- a switch over a device type ("switch (devType)");
- a model's name of KivDevType ("KivBrenmo"), read from kivdevtype.h;
- a name that carries a model number ("Type10FrameDelayMs").

Usage: check_live_models.py <source root> [folder]   (prints each offending line)
"""
import os
import re
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import sourcecheck  # noqa: E402

FOLDER = "thermview/live"
PAGES = {"thermview/live": "the live page", "thermview/filebrowser": "the file browser"}
# The adb camera's socket client speaks the camera's protocol, whose requests
# have type numbers of their own; it knows no model.
OWN_TYPES = {"thermview/filebrowser": "thermview/filebrowser/module/"}
TYPE_NAME = r"(?<![\w])(?:[A-Za-z_][\w:.>-]*?)?[tT]ype(?:\s*\(\s*\))?"
NUMBER = r"-?\d+"
COMPARED = re.compile(
    r"(?P<a>" + TYPE_NAME + r")\s*(?P<op>==|!=|<=|>=|<|>)\s*(?P<n>" + NUMBER + r")\b"
    r"|(?<![\w.])(?P<n2>" + NUMBER + r")\s*(?P<op2>==|!=|<=|>=|<|>)\s*(?P<b>" + TYPE_NAME + r")"
)
DEVTYPE_SWITCH = re.compile(r"\bswitch\s*\([^)]*[dD]ev[tT]ype")
NUMBERED_NAME = re.compile(r"\b\w*[tT]ype\d+\w*\b")
ENUMERATOR = re.compile(r"^\s*(Kiv\w+)\s*=\s*(-?\d+)\s*,", re.M)
# "no model" against the sentinel -1
NO_MODEL = {("<", "0"), (">=", "0"), ("==", "-1"), ("!=", "-1"), (">", "-1"), ("<=", "-1")}
MIRROR = {"<": ">", ">": "<", "<=": ">=", ">=": "<=", "==": "==", "!=": "!="}


def strip(line):
    return sourcecheck.strip(line, characters=True)


def model_names(root):
    """KivDevType's names of models (not the unknown or the lister's any type)."""
    path = os.path.join(root, "platform/commonutil/kivdevtype.h")
    if not os.path.exists(path):
        for dirpath, _, files in os.walk(os.path.join(root, "platform")):
            if "kivdevtype.h" in files:
                path = os.path.join(dirpath, "kivdevtype.h")
                break
    with open(path, encoding="utf-8") as f:
        text = f.read()
    names = [name for name, value in ENUMERATOR.findall(text)
             if int(value) >= 0 and "AllType" not in name]
    if not names:
        raise SystemExit("check_live_models: no model names found in " + path)
    return re.compile(r"\b(?:" + "|".join(map(re.escape, names)) + r")\b")


def offending_code(code, models):
    for m in COMPARED.finditer(code):
        if m.group("op"):
            op, n = m.group("op"), m.group("n")
        else:
            op, n = MIRROR[m.group("op2")], m.group("n2")
        if (op, n) not in NO_MODEL:
            return True
    return bool(DEVTYPE_SWITCH.search(code) or NUMBERED_NAME.search(code) or models.search(code))


def self_check(models):
    """The patterns catch what they are meant to, and leave the rest."""
    caught = ["if (devType == 8 && x)", "geometry.i420 = (type == 10);", "sizeGiven = 9 == devType;",
              "if (m_devType != 4)", "x = RtState::devType() == 3;", "switch (devType) {",
              "KitClock::singleShot(Type10FrameDelayMs, this);", "if (t == KivBrenmo)"]
    left = ["if (type < 0)", "row.devType >= 0 && x", "if (devType == -1)", "switch (type) {",
            "KivCatalogue::liveFacts(devType).video", "int rowType = 3;", "// devType == 10"]
    for line in caught:
        if not offending_code(strip(line), models):
            raise SystemExit("check_live_models: does not catch: " + line)
    for line in left:
        if offending_code(strip(line), models):
            raise SystemExit("check_live_models: wrongly catches: " + line)


def offences(root, folder=FOLDER):
    models = model_names(root)
    self_check(models)

    def offending(source):
        for i, line in enumerate(source.lines):
            code = strip(line)
            if not sourcecheck.in_block_comment(code) and offending_code(code, models):
                yield i

    exempt = OWN_TYPES.get(folder)
    door = {rel for rel, _ in sourcecheck.sources(root, folders=[folder]) if exempt and rel.startswith(exempt)}
    return sourcecheck.line_offences(root, offending, folders=[folder], door=door)


def main():
    folder = sys.argv[2] if len(sys.argv) > 2 else FOLDER
    if folder not in PAGES:
        raise SystemExit("check_live_models: no such page folder: " + folder)
    found = offences(sourcecheck.root_argument(), folder)
    return sourcecheck.report(found, PAGES[folder] + " names a camera model: ask its row of the device catalogue "
                                     "(KivCatalogue::liveFacts, KivCatalogue::adbLinked) instead", stream=sys.stderr)


if __name__ == "__main__":
    sys.exit(main())
