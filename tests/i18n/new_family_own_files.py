#!/usr/bin/env python3
"""A new camera family's translations need nothing outside its folder.

In a copy of the sources and language files, main's English file is first
shuffled (contexts and messages in reverse order): the update must write it
back byte for byte as it is in the tree. Then a family "Newfamily" is added as a
copy of plugins/fiskel with its classes renamed and no language files; the
update must create its ten files, holding its own contexts, change no other
file, and leave the check passing.
"""
import hashlib
import os
import shutil
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
FOLDERS = ["scripts", "resources/translations", "thermview", "sharedui", "plugins", "resboost", "platform"]
KEPT = (".py", ".cpp", ".h", ".ui", ".ts", ".tsv")
LANGUAGES = ["en", "fr", "de", "it", "es", "sv", "pl", "cs_CZ", "es_CZ", "ru"]


def copy_tree(destination):
    def ignore(folder, names):
        return [n for n in names if not os.path.isdir(os.path.join(folder, n)) and not n.endswith(KEPT)]
    for folder in FOLDERS:
        shutil.copytree(os.path.join(ROOT, folder), os.path.join(destination, folder), ignore=ignore)


def language_files(root):
    """relative path -> digest of every .ts file under root."""
    result = {}
    for folder, _dirs, names in os.walk(root):
        for name in names:
            if name.endswith(".ts"):
                path = os.path.join(folder, name)
                with open(path, "rb") as f:
                    result[os.path.relpath(path, root)] = hashlib.sha256(f.read()).hexdigest()
    return result


def shuffle(path):
    tree = ET.parse(path)
    root = tree.getroot()
    contexts = list(root.findall("context"))
    for ctx in contexts:
        root.remove(ctx)
    for ctx in reversed(contexts):
        msgs = list(ctx.findall("message"))
        for msg in msgs:
            ctx.remove(msg)
        for msg in reversed(msgs):
            ctx.append(msg)
        root.append(ctx)
    tree.write(path, encoding="utf-8", xml_declaration=True)


def add_newfamily(root):
    source = os.path.join(root, "plugins", "fiskel")
    target = os.path.join(root, "plugins", "newfamily")
    shutil.copytree(source, target, ignore=shutil.ignore_patterns("translations"))
    for folder, _, names in os.walk(target):
        for name in names:
            path = os.path.join(folder, name)
            with open(path, encoding="utf-8") as f:
                text = f.read().replace("Fiskel", "Newfamily").replace("fiskel", "newfamily")
            os.remove(path)
            with open(os.path.join(folder, name.replace("fiskel", "newfamily")), "w", encoding="utf-8") as f:
                f.write(text)


def run(root, command):
    return subprocess.run([sys.executable, os.path.join(root, "scripts", "i18n.py"), command],
                          capture_output=True, text=True)


def main():
    failures = []
    with tempfile.TemporaryDirectory() as tmp:
        copy_tree(tmp)
        before = language_files(tmp)
        shuffle(os.path.join(tmp, "resources", "translations", "main_en.ts"))
        update = run(tmp, "update")
        if update.returncode != 0 or update.stdout:
            failures.append("update of the unchanged code: %s%s" % (update.stdout, update.stderr))
        if language_files(tmp) != before:
            failures.append("the update of the unchanged code changed a language file")

        add_newfamily(tmp)
        update = run(tmp, "update")
        if update.returncode != 0 or update.stdout:
            failures.append("update with the new family: %s%s" % (update.stdout, update.stderr))
        after = language_files(tmp)
        changed = sorted(p for p in before if after.get(p) != before[p])
        if changed:
            failures.append("changed by the new family: %s" % ", ".join(changed))
        new = sorted(set(after) - set(before))
        expected = sorted(os.path.join("plugins", "newfamily", "translations", "newfamily_%s.ts" % language)
                          for language in LANGUAGES)
        if new != expected:
            failures.append("new files %s, expected %s" % (new, expected))
        else:
            contexts = {c.findtext("name") for c in ET.parse(os.path.join(tmp, expected[0])).getroot().iter("context")}
            if not contexts or any("Newfamily" not in c for c in contexts):
                failures.append("the new family's contexts: %s" % sorted(contexts))
        check = run(tmp, "check")
        if check.returncode != 0:
            failures.append("check with the new family: %s" % check.stdout)
    if failures:
        print("\n".join(failures))
        return 1
    print("a new family's translations are its own ten files; no other file changed")
    return 0


if __name__ == "__main__":
    sys.exit(main())
