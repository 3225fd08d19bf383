#!/usr/bin/env python3
"""The answer-wait check catches a device's answer awaited with the scaled sleep.

A copy of the program's folders gets one file at a time: a scaled sleep
followed by a look at a command's acknowledgement, and one followed by a look
at whether a started video camera is there and without an error. The check
must fail on each and name the file and line. The same waits on the answer
clock (WaitingBox::waitForAnswer) must pass, as must the copy as it is.

Usage: check_answer_waits_catches.py <source root>
"""
import os
import shutil
import subprocess
import sys
import tempfile

FOLDERS = ["sharedui", "plugins", "thermview"]
FIXTURE = os.path.join("thermview", "live", "answerfixture.cpp")

HEADER = """#include "rtcommandreply.h"
#include "uvccamerabackend.h"
#include "waitingbox.h"

"""

# (name, code that must fail, code that must pass)
CASES = [
    ("an acknowledgement",
     """bool acknowledged()
{
    WaitingBox::sleep(400);
    return RtCommandReply::accepted();
}
""",
     """bool acknowledged()
{
    return WaitingBox::waitForAnswer([] { return RtCommandReply::accepted(); }, 400);
}
"""),
    ("a started camera",
     """bool started(UvcCameraBackend *cameras, const UvcCameraInfo &info)
{
    cameras->startCamera(info, nullptr);
    WaitingBox::sleep(1000);
    return cameras->hasCamera() && cameras->errorString().isEmpty();
}
""",
     """bool started(UvcCameraBackend *cameras, const UvcCameraInfo &info)
{
    cameras->startCamera(info, nullptr);
    WaitingBox::waitForAnswer([cameras] { return !cameras->errorString().isEmpty(); }, 1000);
    return cameras->hasCamera() && cameras->errorString().isEmpty();
}
"""),
]


def check(tree):
    script = os.path.join(ROOT, "scripts", "check_answer_waits.py")
    run = subprocess.run([sys.executable, script, tree], capture_output=True, text=True)
    return run.returncode, run.stdout + run.stderr


def main():
    failures = []
    with tempfile.TemporaryDirectory() as tmp:
        for folder in FOLDERS:
            shutil.copytree(os.path.join(ROOT, folder), os.path.join(tmp, folder))
        code, out = check(tmp)
        if code != 0:
            failures.append("the copy as it is fails:\n" + out)
        fixture = os.path.join(tmp, FIXTURE)
        for name, bad, good in CASES:
            with open(fixture, "w", encoding="utf-8") as f:
                f.write(HEADER + bad)
            code, out = check(tmp)
            if code == 0 or "answerfixture.cpp:" not in out:
                failures.append(f"{name}: not caught:\n{out}")
            with open(fixture, "w", encoding="utf-8") as f:
                f.write(HEADER + good)
            code, out = check(tmp)
            if code != 0:
                failures.append(f"{name}: the wait on the answer clock fails:\n{out}")
    for failure in failures:
        print(failure)
    if failures:
        return 1
    print(f"the check catches all {len(CASES)} kinds and passes their waits on the answer clock")
    return 0


if __name__ == "__main__":
    ROOT = os.path.abspath(sys.argv[1]) if len(sys.argv) > 1 else \
        os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
    sys.exit(main())
