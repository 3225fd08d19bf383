#!/usr/bin/env python3
"""The thread-handoff check catches a raw pointer on each way across a thread.

A copy of the program's folders gets one file at a time: a connect by name
(SIGNAL()/SLOT()) whose signal carries a float pointer, an invokeMethod by
name with a Q_ARG(const float*, ...), and a single-shot timer's lambda that
captures a raw pointer into a frame. The check must fail on each and name the
file and line. The same calls passing a shared frame, or by a direct
connection, must pass, as must the copy as it is.

Usage: check_thread_handoff_catches.py <source root>
"""
import os
import shutil
import subprocess
import sys
import tempfile

FOLDERS = ["sharedui", "plugins", "thermview"]
FIXTURE = os.path.join("thermview", "live", "handofffixture.cpp")

HEADER = """#include "rtanalysisthread.h"
#include "usb/usbcontrol.h"

#include <QMetaObject>
#include <QTimer>

"""

# (name, code that must fail, code that must pass)
CASES = [
    ("connect by name",
     """void wire(UsbControl *usb, RtAnalysisThread *worker)
{
    QObject::connect(usb, SIGNAL(sendTempData(float*)), worker, SLOT(takeTemperatures(float*)));
}
""",
     """void wire(UsbControl *usb, RtAnalysisThread *worker)
{
    QObject::connect(usb, SIGNAL(sendTempData(TemperatureFrame,QSize)), worker, SLOT(take(TemperatureFrame,QSize)));
    QObject::connect(usb, SIGNAL(sendTempData(float*)), worker, SLOT(takeTemperatures(float*)),
                     Qt::DirectConnection);
}
"""),
    ("invokeMethod by name",
     """void hand(RtAnalysisThread *worker, const TemperatureFrame &frame)
{
    const float *values = frame.get();
    QMetaObject::invokeMethod(worker, "takeTemperatures", Qt::QueuedConnection,
                              Q_ARG(const float*, values));
}
""",
     """void hand(RtAnalysisThread *worker, const TemperatureFrame &frame)
{
    QMetaObject::invokeMethod(worker, "takeFrame", Qt::QueuedConnection,
                              Q_ARG(TemperatureFrame, frame), Q_ARG(QSize, QSize(4, 3)));
}
"""),
    ("single-shot lambda",
     """void later(QObject *context, const TemperatureFrame &frame)
{
    const float *values = frame.get();
    QTimer::singleShot(10, context, [values] { qDebug() << values[0]; });
}
""",
     """void later(QObject *context, const TemperatureFrame &frame)
{
    QTimer::singleShot(10, context, [frame] { qDebug() << frame[0]; });
}
"""),
]


def check(tree):
    script = os.path.join(ROOT, "scripts", "check_thread_handoff.py")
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
            if code == 0 or "handofffixture.cpp:" not in out:
                failures.append(f"{name}: not caught:\n{out}")
            with open(fixture, "w", encoding="utf-8") as f:
                f.write(HEADER + good)
            code, out = check(tmp)
            if code != 0:
                failures.append(f"{name}: the shared or direct form fails:\n{out}")
    for failure in failures:
        print(failure)
    if failures:
        return 1
    print(f"the check catches all {len(CASES)} ways and passes their safe forms")
    return 0


if __name__ == "__main__":
    ROOT = os.path.abspath(sys.argv[1]) if len(sys.argv) > 1 else \
        os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
    sys.exit(main())
