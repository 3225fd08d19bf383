#pragma once

#include <QStringList>

class SingleInstanceGuard;

// The program's end, once its main window has closed and been destroyed:
// the pages have finished their recordings, stopped the threads they own and
// removed the temporary files they made; saves ended before the close, and
// the settings are written as they are set. What is left are the background
// jobs nobody waits for (decodes, listings, runs of adb, the adb link's
// socket thread, the pictures' scaling worker) and the libraries they run in.
//
// leave() first waits for a run of adb that is starting the adb server
// (within that run's own time limit) and for the kill-server that ends a
// server of the program's to begin: the close ends the server the program
// started, even one still starting then. It then gives the jobs a short
// moment to end, and ends the process without the exit handlers and static
// destructors of the libraries (nor Qt's own teardown of the display): a
// job still running cannot reach state freed under it, and the end costs no
// more than the moment, beyond a starting adb server. What is still running
// then is said on stderr. The single-instance lock is released and standard
// output and error flushed before the process goes.
//
// The one exception: when nothing runs any more and the program owns the
// clipboard (text the user copied), leave() returns, and the ordinary end
// follows, which hands the clipboard to the desktop's clipboard manager.
namespace ProgramEnd {

// The moment the running jobs get, in all.
constexpr int JobWaitMs = 1000;

// Gives the running jobs (every pool's, and Qt's shared pool's) their
// moment, JobWaitMs in all, and says which kinds still run then.
QStringList waitForJobs();

// Returns only when the ordinary end is to follow (see above).
void leave(int exitCode, SingleInstanceGuard &guard);

} // namespace ProgramEnd
