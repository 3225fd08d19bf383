#pragma once

#include "commonutil_global.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

// The one way the suite runs other programs (adb). It ends only the
// programs it started itself, and only when their time is up: the suite
// never looks processes up, nor ends one it did not start (an adb server
// ends by its own "adb kill-server"). Tests install a fake with setInstance.
class COMMONUTIL_EXPORT ProcessRunner
{
public:
    virtual ~ProcessRunner();

    // Starts a program detached from this one; false when it cannot start.
    virtual bool startDetached(const QString &program, const QStringList &arguments);

    struct RunResult
    {
        bool started = false;  // the program could be started
        bool finished = false; // it ended by itself within the time limit
        int exitCode = -1;     // meaningful only when finished and not crashed
        bool crashed = false;
        bool flooded = false;  // it printed more than allowed and was killed (not finished)
        QByteArray standardOutput;
        QByteArray standardError;
    };
    // What a run may print, both channels together, unless the caller says.
    static constexpr qint64 DefaultOutputCap = 256 * 1024;
    // Runs a program with an argument list (no shell) and waits for it at most
    // timeoutMs in all; a program still running then is killed and reported as
    // not finished. Output is read as it comes: a program that prints more
    // than maxOutputBytes is killed at once and reported as flooded, with
    // what was read up to then. Blocks the calling thread.
    // progress, when given, is called on the calling thread once the program
    // has started, and each time more of its output has been read, with the
    // result so far.
    using Progress = std::function<void(const RunResult &soFar)>;
    virtual RunResult run(const QString &program, const QStringList &arguments, int timeoutMs,
                          qint64 maxOutputBytes = DefaultOutputCap, const Progress &progress = Progress());

    // The runner in force (the real one unless a test installed another).
    static ProcessRunner *instance();
    // Installs a runner; null puts the real one back. Not owned.
    static void setInstance(ProcessRunner *runner);
};
