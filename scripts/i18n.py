#!/usr/bin/env python3
"""Keeps the translation sources in step with the code.

  i18n.py update   refresh the language files from the code and fill every
                   message from the interface glossary
  i18n.py check    fail when a source text of the code has no finished
                   translation in any of the language files

Each camera family folder plugins/<family> keeps the contexts of its own
classes and forms in plugins/<family>/translations/<family>_<lang>.ts;
everything else (the program, the shared libraries, plugins/common) is in
resources/translations/main_<lang>.ts. A context found in more than one
folder, a shared class's into which families pass texts
(QT_TRANSLATE_NOOP("ReportExporter", ...)), is main's with all its texts, so
no text is in two files. The build compiles main's file and those of every
family the program is built with into one .qm per language
(resources/CMakeLists.txt).

The code's source texts are simplified Chinese; lupdate finds them. The
project's interface glossary (zh -> nine languages, one row per text, sorted
by the Chinese text) is resources/translations/glossary.tsv, or the file given
with --glossary. A new text gets its row there, with all nine translations. A
family may keep rows of texts only its own code uses in
plugins/<family>/translations/glossary.tsv (same columns), read for its files
in addition; a text is in one glossary only.

The files are written whole from the code each time, contexts and messages
sorted, so the same code and glossary give the same files whatever the files
held before (a conflict in a .ts file is resolved by running update again).
"""
import argparse
import csv
import os
import shutil
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET
from xml.sax.saxutils import escape

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
TS_DIR = os.path.join(ROOT, "resources", "translations")
PLUGINS_DIR = os.path.join(ROOT, "plugins")
# The folders of main's texts. Every other folder under plugins/ is a camera
# family with language files of its own.
SOURCE_DIRS = ["thermview", "sharedui", "plugins/common", "resboost", "platform"]
# file suffix -> glossary column; the Czech file is loaded under two names.
LANGUAGES = [
    ("en", "en"), ("fr", "fr"), ("de", "de"), ("it", "it"), ("es", "es"),
    ("sv", "sv"), ("pl", "pl"), ("cs_CZ", "cs"), ("es_CZ", "cs"), ("ru", "ru"),
]


class FileSet:
    """One set of language files: main's, or one family's.

    name: "main" or the family folder's name; dirs: the source folders whose
    texts the files hold; ts_dir: the folder of the files, named
    <name>_<suffix>.ts; glossary: the family's own glossary file, if any.
    """

    def __init__(self, name, dirs, ts_dir, glossary=None):
        self.name, self.dirs, self.ts_dir, self.glossary = name, dirs, ts_dir, glossary

    def ts_path(self, suffix):
        return os.path.join(self.ts_dir, "%s_%s.ts" % (self.name, suffix))


def families():
    """The camera family folders under plugins/, sorted."""
    return sorted(name for name in os.listdir(PLUGINS_DIR)
                  if os.path.isdir(os.path.join(PLUGINS_DIR, name))
                  and os.path.join("plugins", name) not in SOURCE_DIRS)


def file_sets(ts_dir=TS_DIR, plugins_dir=PLUGINS_DIR):
    """main's files, then each family's; the files are looked for in ts_dir
    and plugins_dir/<family>/translations (check reads copies from elsewhere)."""
    sets = [FileSet("main", SOURCE_DIRS, ts_dir)]
    for name in families():
        folder = os.path.join(plugins_dir, name, "translations")
        sets.append(FileSet(name, [os.path.join("plugins", name)], folder,
                            os.path.join(folder, "glossary.tsv")))
    return sets


def find_lupdate():
    for name in ("lupdate", "/usr/lib/qt5/bin/lupdate"):
        path = shutil.which(name) or (name if os.path.exists(name) else None)
        if path:
            return path
    sys.exit("lupdate not found (install qttools5-dev-tools)")


def found_texts(dirs):
    """context -> {source: disambiguation comment or None} of what lupdate
    finds in dirs."""
    paths = [os.path.join(ROOT, d) for d in dirs if os.path.isdir(os.path.join(ROOT, d))]
    with tempfile.TemporaryDirectory() as tmp:
        ts_path = os.path.join(tmp, "found.ts")
        cmd = [find_lupdate(), "-silent", "-no-obsolete", "-locations", "none",
               "-extensions", "cpp,h,ui"] + paths + ["-ts", ts_path]
        subprocess.run(cmd, check=True, env=dict(os.environ, QT_SELECT="qt5"))
        result = {}
        if os.path.exists(ts_path):
            for ctx in ET.parse(ts_path).getroot().iter("context"):
                texts = result.setdefault(ctx.findtext("name") or "", {})
                for msg in ctx.iter("message"):
                    texts[msg.findtext("source") or ""] = msg.findtext("comment")
        return result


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


def write_ts(ts_path, suffix, found, translate):
    """Writes the texts found (found_texts()) in lupdate's layout, contexts
    and messages sorted; translate(context, source) gives each translation
    as (text, finished)."""
    lines = ['<?xml version="1.0" encoding="utf-8"?>', "<!DOCTYPE TS>",
             '<TS version="2.1" language="%s" sourcelanguage="zh_CN">' % suffix]
    for context in sorted(found):
        lines += ["<context>", "    <name>%s</name>" % escape(context)]
        for source, comment in sorted(found[context].items()):
            lines += ["    <message>", "        <source>%s</source>" % escape(source)]
            if comment is not None:
                lines.append("        <comment>%s</comment>" % escape(comment))
            text, finished = translate(context, source)
            kind = "" if finished else ' type="unfinished"'
            lines += ["        <translation%s>%s</translation>" % (kind, escape(text)), "    </message>"]
        lines.append("</context>")
    lines.append("</TS>")
    os.makedirs(os.path.dirname(ts_path), exist_ok=True)
    with open(ts_path, "w", encoding="utf-8", newline="\n") as f:
        f.write("\n".join(lines) + "\n")


def texts_by_file_set(sets):
    """name of a file set -> the texts its files hold (as found_texts()).

    A context that only one family's folder has is that family's; any other
    is main's, with the texts of every folder that has it."""
    found = {file_set.name: found_texts(file_set.dirs) for file_set in sets}
    folders = {}
    for name, contexts in found.items():
        for context in contexts:
            folders.setdefault(context, set()).add(name)
    result = {file_set.name: {} for file_set in sets}
    for name, contexts in found.items():
        for context, texts in contexts.items():
            owner = name if folders[context] == {name} else "main"
            result[owner].setdefault(context, {}).update(texts)
    return result


def update(args):
    glossary = read_glossary(args.glossary)
    sets = file_sets()
    texts = texts_by_file_set(sets)
    # What every file held before, per language: a text with no glossary row
    # keeps its translation, also when it moved from one file to another.
    previous = {}
    for suffix, _column in LANGUAGES:
        previous[suffix] = {}
        for file_set in sets:
            ts_path = file_set.ts_path(suffix)
            try:
                previous[suffix].update(messages(ts_path))
            except ET.ParseError:
                # Left with a merge's conflict marks: written anew from the code and the glossary.
                print("%s cannot be read; written anew" % os.path.relpath(ts_path, ROOT))
    missing = set()
    for file_set in sets:
        own_glossary = read_glossary(file_set.glossary)
        for suffix, column in LANGUAGES:
            def translate(context, source):
                row = glossary.get(source) or own_glossary.get(source)
                if row and row.get(column):
                    return row[column], True
                if not has_cjk(source):
                    # Texts without Chinese (unit symbols, shortcut keys) stay as they are.
                    return source, True
                text, finished = previous[suffix].get((context, source), ("", False))
                if not text or not finished:
                    missing.add(source)
                return text, finished
            write_ts(file_set.ts_path(suffix), suffix, texts[file_set.name], translate)
    for source in sorted(missing):
        print("not in the glossary: %s" % source)
    return 0


def check(args):
    problems = []
    glossary = read_glossary(args.glossary)
    sets = file_sets(args.ts_dir, args.plugins_dir)
    texts = texts_by_file_set(sets)
    for file_set in sets:
        found = texts[file_set.name]
        expected = set()
        for suffix, _column in LANGUAGES:
            ts_path = file_set.ts_path(suffix)
            label = os.path.basename(ts_path)
            expected.add(label)
            if not os.path.exists(ts_path):
                problems.append("%s: missing" % label)
                continue
            try:
                translated = messages(ts_path)
            except ET.ParseError as error:
                problems.append("%s: cannot be read: %s" % (label, error))
                continue
            for context in sorted(found):
                for source in sorted(found[context]):
                    text, finished = translated.get((context, source), ("", False))
                    if not finished or not text:
                        problems.append("%s: %s: %s" % (label, context, source))
                    elif has_cjk(text):
                        problems.append("%s: %s: %s (still Chinese: %s)" % (label, context, source, text))
        if file_set.name != "main" and os.path.isdir(file_set.ts_dir):
            # The build compiles only <family>_<lang>.ts (not one copied from another family).
            for name in sorted(os.listdir(file_set.ts_dir)):
                if name.endswith(".ts") and name not in expected:
                    problems.append("%s: not a language file of %s" % (name, file_set.name))
        for source in sorted(set(read_glossary(file_set.glossary)) & set(glossary)):
            problems.append("%s: %s is also in %s" % (file_set.glossary, source, args.glossary))
    if problems:
        print("Source texts without a finished translation (add them to "
              "resources/translations/glossary.tsv, then run scripts/i18n.py update):")
        for p in problems:
            print("  " + p)
        return 1
    total = sum(len(t) for contexts in texts.values() for t in contexts.values())
    print("%d source texts in main's files and %d families', all translated into %d languages"
          % (total, len(sets) - 1, len(LANGUAGES)))
    return 0


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("command", choices=["update", "check"])
    parser.add_argument("--glossary", default=GLOSSARY)
    parser.add_argument("--ts-dir", default=TS_DIR, help="where check reads main's language files")
    parser.add_argument("--plugins-dir", default=PLUGINS_DIR,
                        help="where check reads the families' <family>/translations folders")
    args = parser.parse_args()
    return update(args) if args.command == "update" else check(args)


if __name__ == "__main__":
    sys.exit(main())
