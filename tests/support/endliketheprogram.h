#pragma once

// The end of a test process whose background jobs may still run (a run of a
// hung adb left on purpose, a stalled download's socket thread), as the
// program ends (ProgramEnd): the jobs get their moment, and when one still
// runs then, the process ends without the exit handlers and static
// destructors it could still reach (the process runner a hung adb run waits
// in). When none runs, the ordinary end follows, with the sanitizers' leak
// check. For a test's main, and for a child that plays the program.
//
//   return endLikeTheProgram(QTest::qExec(&test, argc, argv));

#include <shell/programend.h>

#include <QStringList>

#include <cstdio>
#include <unistd.h>

//
// With sayRunning, the child also says on its standard output which jobs
// still ran at the end of their moment ("still running at the end: <kinds>",
// nothing after the colon when none did), for a test that checks that work
// its close must not wait for was still under way.
inline int endLikeTheProgram(int exitCode, bool sayRunning = false)
{
    const QStringList running = ProgramEnd::waitForJobs();
    if (sayRunning) {
        std::printf("still running at the end: %s\n", qPrintable(running.join(QStringLiteral(", "))));
        std::fflush(stdout);
    }
    if (running.isEmpty())
        return exitCode;
    std::fprintf(stderr, "ending without the libraries' clean-up, still running: %s\n",
                 qPrintable(running.join(QStringLiteral(", "))));
    std::fflush(nullptr);
    ::_exit(exitCode);
}
