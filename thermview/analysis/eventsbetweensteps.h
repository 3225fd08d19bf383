#pragma once

#include <QCoreApplication>

// A piece of GUI work made of a few steps of some tens of milliseconds each
// (building a page or a family window, reading a file into it, showing them)
// runs this between its steps: the window repaints and timers run, so that
// the work holds the program up for one step at a time. The user's input
// waits until the work is done, so nothing the user does lands between two
// steps; what else arrives meanwhile (a device event, a timer) does, and
// the caller checks afterwards whether its work still stands.
inline void runEventsBetweenSteps()
{
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}
