#!/usr/bin/env python3
"""The translation check fails on a gap in any language, not only English.

A copy of the language files gets one Polish message marked unfinished, one
Russian message emptied and the Swedish file removed; the check must fail and
name all three.
"""
import os
import shutil
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
TS_DIR = os.path.join(ROOT, "resources", "translations")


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
        polish = spoil(os.path.join(tmp, "main_pl.ts"), "unfinished")
        russian = spoil(os.path.join(tmp, "main_ru.ts"), "empty")
        os.remove(os.path.join(tmp, "main_sv.ts"))
        run = subprocess.run([sys.executable, os.path.join(ROOT, "scripts", "i18n.py"), "check", "--ts-dir", tmp],
                             capture_output=True, text=True)
        out = run.stdout
        failures = []
        if run.returncode == 0:
            failures.append("the check passed")
        for needle in ("main_pl.ts: ", "main_ru.ts: ", "main_sv.ts: missing"):
            if needle not in out:
                failures.append("not reported: %s" % needle)
        if polish not in out or russian not in out:
            failures.append("the spoilt texts are not named")
        if "main_en.ts: " in out or "main_de.ts: " in out:
            failures.append("untouched languages reported")
        if failures:
            print(out)
            print("\n".join(failures))
            return 1
    print("gaps in Polish, Russian and Swedish caught")
    return 0


if __name__ == "__main__":
    sys.exit(main())
