#!/usr/bin/env python3
"""The thread-handoff check catches a raw pointer on each way across a thread.

A copy of the program's folders gets a file for each of these: a connect by name
(SIGNAL()/SLOT()) whose signal carries a float pointer, an invokeMethod by
name with a Q_ARG(const float*, ...), and a single-shot timer's lambda that
captures a raw pointer into a frame. The check must fail on each and name the
file and line. The same calls passing a shared frame, or by a direct
connection, must pass, as must the copy as it is.

Usage: check_thread_handoff_catches.py <source root>
"""
import os
import sys

ROOT = os.path.abspath(sys.argv[1]) if len(sys.argv) > 1 else \
    os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
sys.path.insert(0, os.path.join(ROOT, "scripts"))
import sourcecheck  # noqa: E402

FOLDERS = ["sharedui", "plugins", "thermview"]
FIXTURE = os.path.join("thermview", "live", "handofffixture{}.cpp")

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


if __name__ == "__main__":
    sys.exit(sourcecheck.catches(ROOT, os.path.join("scripts", "check_thread_handoff.py"), FIXTURE,
                                 [(name, HEADER + bad, HEADER + good) for name, bad, good in CASES], FOLDERS))
