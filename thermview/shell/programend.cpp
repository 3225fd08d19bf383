#include "programend.h"

#include "singleinstanceguard.h"

#include "filebrowser/adbforwarder.h"

#include <detachedpool.h>

#include <QClipboard>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QStringList>
#include <QThreadPool>

#include <chrono>
#include <cstdio>
#include <unistd.h>

namespace {

bool ownsClipboard()
{
    if (!qobject_cast<QGuiApplication *>(QCoreApplication::instance()))
        return false;
    QClipboard *clipboard = QGuiApplication::clipboard();
    return clipboard->ownsClipboard() || clipboard->ownsSelection();
}

} // namespace

QStringList ProgramEnd::waitForJobs()
{
    QElapsedTimer clock;
    clock.start();
    QStringList running = DetachedPool::end(std::chrono::milliseconds(JobWaitMs));
    // Qt's shared pool holds the pictures' scaling worker, which ends a
    // moment after its last caller, and jobs whose callers waited for them
    // (saves), long over once the window has closed.
    // pool-door: the end's bounded wait, no job
    QThreadPool *shared = QThreadPool::globalInstance();
    if (!shared->waitForDone(int(qMax<qint64>(0, JobWaitMs - clock.elapsed()))))
        running.append(QStringLiteral("Qt's shared pool (%1)").arg(shared->activeThreadCount()));
    return running;
}

void ProgramEnd::leave(int exitCode, SingleInstanceGuard &guard)
{
    // an adb server this program is starting is ended, not left behind
    AdbForwarder::settleServerAtEnd();
    const QStringList running = waitForJobs();
    if (running.isEmpty() && ownsClipboard())
        return;
    if (!running.isEmpty()) {
        std::fprintf(stderr, "%s: ending without the libraries' clean-up, still running: %s\n",
                     qPrintable(QCoreApplication::applicationName()), qPrintable(running.join(QStringLiteral(", "))));
    }
    guard.release();
    std::fflush(nullptr);
    ::_exit(exitCode);
}
