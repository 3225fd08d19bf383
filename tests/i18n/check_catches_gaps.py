#!/usr/bin/env python3
"""The translation check fails on a gap in any language, not only English.

A copy of the language files gets one Polish message marked unfinished, one
Russian message emptied and the Swedish file removed; the check must fail and
name all three. The families' files are checked too: in the copy, one Italian
message of Fiskel's is marked unfinished, Lorvan's French file is removed,
Lorvan's folder gets a file copied from Fiskel's, and Obrano's own glossary
repeats a text of the project's; the check must name each.
"""
import os
import shutil
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
TS_DIR = os.path.join(ROOT, "resources", "translations")
PLUGINS_DIR = os.path.join(ROOT, "plugins")


def spoil(path, how):
    tree = ET.parse(path)
    for msg in tree.getroot().iter("message"):
        tr = msg.find("translation")
        if how == "unfinished":
            tr.set("type", "unfinished")
        else:
            tr.text = ""
        source = msg.findtext("source")
        tree.write(path, encoding="utf-8", xml_declaration=True)
        return source
    sys.exit("no message in %s" % path)


def main():
    with tempfile.TemporaryDirectory() as tmp:
        for name in os.listdir(TS_DIR):
            if name.endswith(".ts"):
                shutil.copy(os.path.join(TS_DIR, name), tmp)
        plugins = os.path.join(tmp, "plugins")
        for family in os.listdir(PLUGINS_DIR):
            folder = os.path.join(PLUGINS_DIR, family, "translations")
            if os.path.isdir(folder):
                shutil.copytree(folder, os.path.join(plugins, family, "translations"))
        polish = spoil(os.path.join(tmp, "main_pl.ts"), "unfinished")
        russian = spoil(os.path.join(tmp, "main_ru.ts"), "empty")
        os.remove(os.path.join(tmp, "main_sv.ts"))
        italian = spoil(os.path.join(plugins, "fiskel", "translations", "fiskel_it.ts"), "unfinished")
        os.remove(os.path.join(plugins, "lorvan", "translations", "lorvan_fr.ts"))
        shutil.copy(os.path.join(plugins, "fiskel", "translations", "fiskel_de.ts"),
                    os.path.join(plugins, "lorvan", "translations"))
        with open(os.path.join(TS_DIR, "glossary.tsv"), encoding="utf-8") as f:
            header, row = f.readline(), f.readline()
        with open(os.path.join(plugins, "obrano", "translations", "glossary.tsv"), "w", encoding="utf-8") as f:
            f.write(header + row)
        run = subprocess.run([sys.executable, os.path.join(ROOT, "scripts", "i18n.py"), "check", "--ts-dir", tmp,
                              "--plugins-dir", plugins], capture_output=True, text=True)
        out = run.stdout
        failures = []
        if run.returncode == 0:
            failures.append("the check passed")
        for needle in ("main_pl.ts: ", "main_ru.ts: ", "main_sv.ts: missing"):
            if needle not in out:
                failures.append("not reported: %s" % needle)
        if polish not in out or russian not in out:
            failures.append("the spoilt texts are not named")
        for needle in ("fiskel_it.ts: ", "lorvan_fr.ts: missing", "fiskel_de.ts: not a language file of lorvan",
                       "is also in"):
            if needle not in out:
                failures.append("not reported: %s" % needle)
        if italian not in out:
            failures.append("the spoilt family text is not named")
        if "main_en.ts: " in out or "main_de.ts: " in out:
            failures.append("untouched languages reported")
        if failures:
            print(out)
            print("\n".join(failures))
            return 1
    print("gaps in Polish, Russian and Swedish caught, and in the families' files")
    return 0


if __name__ == "__main__":
    sys.exit(main())
