#!/usr/bin/env python3
"""The answer-wait check catches a device's answer awaited with the scaled sleep.

A copy of the program's folders gets a file for each of these: a scaled sleep
followed by a look at a command's acknowledgement, and one followed by a look
at whether a started video camera is there and without an error. The check
must fail on each and name the file and line. The same waits on the answer
clock (WaitingBox::waitForAnswer) must pass, as must the copy as it is.

Usage: check_answer_waits_catches.py <source root>
"""
import os
import sys

ROOT = os.path.abspath(sys.argv[1]) if len(sys.argv) > 1 else \
    os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
sys.path.insert(0, os.path.join(ROOT, "scripts"))
import sourcecheck  # noqa: E402

FOLDERS = sourcecheck.PROGRAM_FOLDERS
FIXTURE = os.path.join("thermview", "live", "answerfixture{}.cpp")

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


if __name__ == "__main__":
    sys.exit(sourcecheck.catches(ROOT, os.path.join("scripts", "check_answer_waits.py"), FIXTURE,
                                 [(name, HEADER + bad, HEADER + good) for name, bad, good in CASES], FOLDERS))
