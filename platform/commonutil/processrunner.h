#pragma once

#include "commonutil_global.h"

#include <QList>
#include <QString>
#include <QStringList>

// The one way the suite runs and looks up other programs (the adb server,
// process look-up at shut-down). Tests install a fake with setInstance.
class COMMONUTIL_EXPORT ProcessRunner
{
public:
    struct ProcessInfo
    {
        qint64 pid = 0;
        QString executable; // canonical path of the running executable; empty when unknown
    };

    virtual ~ProcessRunner();

    // Processes of this user whose executable can be read.
    virtual QList<ProcessInfo> listProcesses();
    // Ends a process: a polite request first, a kill when it has not ended
    // within waitMs. Returns whether it is gone.
    virtual bool terminate(qint64 pid, int waitMs);
    // Starts a program detached from this one; false when it cannot start.
    virtual bool startDetached(const QString &program, const QStringList &arguments);

    // The runner in force (the real one unless a test installed another).
    static ProcessRunner *instance();
    // Installs a runner; null puts the real one back. Not owned.
    static void setInstance(ProcessRunner *runner);
};
