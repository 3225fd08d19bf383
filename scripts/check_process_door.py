#!/usr/bin/env python3
"""Fails when the program could end a process it did not start, or a test
could reach the machine's adb.

ProcessRunner (platform/commonutil/processrunner.cpp) is the one way the
program runs other programs; it ends only the runs it started itself, when
their time is up. The adb server ends only by its own "adb kill-server", run
by AdbForwarder (thermview/filebrowser/adbforwarder.cpp) and only for a
server a run of the program started. So, in the program's code:

- a signal is sent (kill, killpg, sigqueue) and QProcess is used only in
  the runner; "kill(pid, 0)", which only asks whether a process is there,
  is allowed anywhere;
- no process is looked up: no listing of /proc, no executable of another
  process read ("/proc/<pid>/exe"), no pidof, pgrep, pkill, killall,
  tasklist or taskkill;
- "kill-server" is asked for only by AdbForwarder.

In the tests and benchmarks, no adb is put into the application folder of
the test (the program would take it for its own), and the machine's adb is
never named: a test brings a stand-in on a path of its own, or finds the
test command's stand-in first on its PATH.

Usage: check_process_door.py <source root>   (prints each offence)
"""
import os
import re
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import sourcecheck  # noqa: E402

RUNNER = "platform/commonutil/processrunner.cpp"
ADB = "thermview/filebrowser/adbforwarder.cpp"
TEST_FOLDERS = ["tests", "bench"]

SIGNAL = re.compile(r"(?<![\w.>])(?:::|std::)?(?:kill|killpg|sigqueue|tgkill|pidfd_send_signal)\s*\(")
PROBE = re.compile(r"(?<![\w.>])(?:::)?kill\s*\([^;]*,\s*0\s*\)")
QPROCESS = re.compile(r"\bQProcess\b")
LOOKUP = re.compile(r'"/proc/?"|/exe"|\b(?:pidof|pgrep|pkill|killall|tasklist|taskkill)\b')
KILL_SERVER = re.compile(r'"kill-server"')
APP_FOLDER_ADB = re.compile(r"applicationDirPath\s*\(\s*\).*adb|adb.*applicationDirPath\s*\(\s*\)")
MACHINE_ADB = re.compile(r"/usr/(?:local/)?bin/adb\b|platform-tools")


def program_offences(source):
    for i, code in enumerate(source.codes):
        if sourcecheck.in_block_comment(code) or code.lstrip().startswith("#"):
            continue
        line = sourcecheck.without_comment(source.lines[i])
        if source.rel != RUNNER:
            if SIGNAL.search(code) and not PROBE.search(code):
                yield i, "a signal sent past ProcessRunner: "
            if QPROCESS.search(code):
                yield i, "a program run past ProcessRunner: "
        if LOOKUP.search(line):
            yield i, "a process looked up: "
        if KILL_SERVER.search(line) and source.rel != ADB:
            yield i, "adb's server ended past AdbForwarder: "


def test_offences(source):
    for i, code in enumerate(source.codes):
        line = sourcecheck.without_comment(source.lines[i])
        if APP_FOLDER_ADB.search(line):
            yield i, "an adb in the test's application folder: "
        if MACHINE_ADB.search(line):
            yield i, "the machine's adb named: "


def main():
    root = sourcecheck.root_argument()
    problems = sourcecheck.line_offences(root, program_offences)
    problems += sourcecheck.line_offences(root, test_offences, folders=TEST_FOLDERS,
                                          ends=sourcecheck.SOURCE + (".sh", ".py"))
    return sourcecheck.report(problems, lambda n: f"{n} way(s) past the one door of processes",
                              passed="the program ends only what it started, and no test reaches the machine's adb")


if __name__ == "__main__":
    sys.exit(main())
