#!/usr/bin/env python3
"""The process door's check catches a close that ends a process it did not
start.

A copy of the program's folders gets a file for each of these: processes
looked up by their executable under /proc and ended with a signal, a server
ended by name, adb's server ended past AdbForwarder, and a program run with
QProcess. The check must fail on each and name the file and line. The
close's own way (AdbForwarder's, for a server the program started) and a
look at whether a process id is taken must pass, as must the copy as it is.

Usage: check_process_door_catches.py <source root>
"""
import os
import sys

ROOT = os.path.abspath(sys.argv[1]) if len(sys.argv) > 1 else \
    os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
sys.path.insert(0, os.path.join(ROOT, "scripts"))
import sourcecheck  # noqa: E402

FIXTURE = os.path.join("thermview", "shell", "processfixture{}.cpp")

HEADER = """#include "filebrowser/adbforwarder.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>

#include <csignal>
#include <sys/types.h>

"""

# (name, code that must fail, code that must pass)
CASES = [
    ("processes looked up by their executable",
     """void endAdb(const QString &target)
{
    for (const QString &entry : QDir(QStringLiteral("/proc")).entryList(QDir::Dirs)) {
        if (QFileInfo(QStringLiteral("/proc/") + entry + QStringLiteral("/exe")).symLinkTarget() == target)
            ::kill(pid_t(entry.toInt()), SIGTERM);
    }
}
""",
     """void endAdb(const QString &)
{
    AdbForwarder::endStartedServerLater();
}
"""),
    ("a signal to a process id",
     """bool ends(qint64 pid)
{
    return ::kill(pid_t(pid), SIGKILL) == 0;
}
""",
     """bool runs(qint64 pid)
{
    return ::kill(pid_t(pid), 0) == 0;
}
"""),
    ("a server ended by its name",
     """void endServer()
{
    AdbForwarder::forgetStartedServer();
    std::system("pkill -x adb");
}
""",
     """void endServer()
{
    AdbForwarder::endStartedServer();
}
"""),
    ("adb's server ended past AdbForwarder, with QProcess",
     """void endServer(const QString &adb)
{
    QProcess::execute(adb, {QStringLiteral("kill-server")});
}
""",
     """void endServer(const QString &)
{
    AdbForwarder::endStartedServer();
}
"""),
]


if __name__ == "__main__":
    sys.exit(sourcecheck.catches(ROOT, os.path.join("scripts", "check_process_door.py"), FIXTURE,
                                 [(name, HEADER + bad, HEADER + good) for name, bad, good in CASES]))
