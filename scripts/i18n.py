#!/usr/bin/env python3
"""Keeps the translation sources in step with the code.

  i18n.py update   refresh resources/translations/main_*.ts from the code and
                   fill every message from the interface glossary
  i18n.py check    fail when a source text of the code has no finished
                   translation in any of the language files

The code's source texts are simplified Chinese; lupdate finds them. The
project's interface glossary (zh -> nine languages, one row per text, sorted
by the Chinese text) is resources/translations/glossary.tsv, or the file given
with --glossary. A new text gets its row there, with all nine translations.
"""
import argparse
import csv
import os
import shutil
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
TS_DIR = os.path.join(ROOT, "resources", "translations")
SOURCE_DIRS = ["thermview", "sharedui", "plugins", "resboost", "platform"]
# file suffix -> glossary column; the Czech file is loaded under two names.
LANGUAGES = [
    ("en", "en"), ("fr", "fr"), ("de", "de"), ("it", "it"), ("es", "es"),
    ("sv", "sv"), ("pl", "pl"), ("cs_CZ", "cs"), ("es_CZ", "cs"), ("ru", "ru"),
]


def find_lupdate():
    for name in ("lupdate", "/usr/lib/qt5/bin/lupdate"):
        path = shutil.which(name) or (name if os.path.exists(name) else None)
        if path:
            return path
    sys.exit("lupdate not found (install qttools5-dev-tools)")


def run_lupdate(ts_path):
    dirs = [os.path.join(ROOT, d) for d in SOURCE_DIRS if os.path.isdir(os.path.join(ROOT, d))]
    cmd = [find_lupdate(), "-silent", "-no-obsolete", "-locations", "none",
           "-extensions", "cpp,h,ui"] + dirs + ["-ts", ts_path]
    subprocess.run(cmd, check=True, env=dict(os.environ, QT_SELECT="qt5"))


def read_glossary(path):
    table = {}
    if not path or not os.path.exists(path):
        return table
    with open(path, encoding="utf-8", newline="") as f:
        for row in csv.DictReader(f, delimiter="\t"):
            table[row["zh"]] = row
    return table


def messages(ts_path):
    """(context, source) -> (translation text, finished) of one .ts file."""
    result = {}
    if not os.path.exists(ts_path):
        return result
    tree = ET.parse(ts_path)
    for ctx in tree.getroot().iter("context"):
        name = ctx.findtext("name") or ""
        for msg in ctx.iter("message"):
            source = msg.findtext("source") or ""
            tr = msg.find("translation")
            text = (tr.text or "") if tr is not None else ""
            kind = tr.get("type") if tr is not None else "unfinished"
            result[(name, source)] = (text, kind is None)
    return result


def has_cjk(text):
    return any("\u3000" <= ch <= "\u9fff" or "\uff00" <= ch <= "\uffef" for ch in text)


GLOSSARY = os.path.join(TS_DIR, "glossary.tsv")


def update(args):
    glossary = read_glossary(args.glossary)
    missing = set()
    for suffix, column in LANGUAGES:
        ts_path = os.path.join(TS_DIR, "main_%s.ts" % suffix)
        if not os.path.exists(ts_path):
            with open(ts_path, "w", encoding="utf-8") as f:
                f.write('<?xml version="1.0" encoding="utf-8"?>\n<!DOCTYPE TS>\n'
                        '<TS version="2.1" language="%s" sourcelanguage="zh_CN">\n</TS>\n' % suffix)
        run_lupdate(ts_path)
        tree = ET.parse(ts_path)
        root = tree.getroot()
        root.set("language", suffix)
        root.set("sourcelanguage", "zh_CN")
        for msg in root.iter("message"):
            source = msg.findtext("source") or ""
            tr = msg.find("translation")
            if tr is None:
                tr = ET.SubElement(msg, "translation")
            row = glossary.get(source)
            if row and row.get(column):
                tr.text = row[column]
                tr.attrib.pop("type", None)
            elif not has_cjk(source):
                # Texts without Chinese (unit symbols, shortcut keys) stay as they are.
                tr.text = source
                tr.attrib.pop("type", None)
            elif not tr.text or tr.get("type") == "unfinished":
                missing.add(source)
        tree.write(ts_path, encoding="utf-8", xml_declaration=True)
    for source in sorted(missing):
        print("not in the glossary: %s" % source)
    return 0


def check(args):
    with tempfile.TemporaryDirectory() as tmp:
        fresh_path = os.path.join(tmp, "fresh.ts")
        run_lupdate(fresh_path)
        fresh = messages(fresh_path)
    problems = []
    for suffix, _column in LANGUAGES:
        ts_path = os.path.join(args.ts_dir, "main_%s.ts" % suffix)
        if not os.path.exists(ts_path):
            problems.append("main_%s.ts: missing" % suffix)
            continue
        translated = messages(ts_path)
        for (context, source) in sorted(fresh):
            text, finished = translated.get((context, source), ("", False))
            if not finished or not text:
                problems.append("main_%s.ts: %s: %s" % (suffix, context, source))
            elif has_cjk(text) and suffix != "zh":
                problems.append("main_%s.ts: %s: %s (still Chinese: %s)" % (suffix, context, source, text))
    if problems:
        print("Source texts without a finished translation (add them to "
              "resources/translations/glossary.tsv, then run scripts/i18n.py update):")
        for p in problems:
            print("  " + p)
        return 1
    print("%d source texts, all translated into %d languages" % (len(fresh), len(LANGUAGES)))
    return 0


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("command", choices=["update", "check"])
    parser.add_argument("--glossary", default=GLOSSARY)
    parser.add_argument("--ts-dir", default=TS_DIR, help="where check reads the language files")
    args = parser.parse_args()
    return update(args) if args.command == "update" else check(args)


if __name__ == "__main__":
    sys.exit(main())
