#include "processrunner.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QProcess>
#include <QThread>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <sys/types.h>

namespace {
ProcessRunner *g_installed = nullptr;

bool processExists(qint64 pid)
{
    return ::kill(static_cast<pid_t>(pid), 0) == 0 || errno == EPERM;
}
} // namespace

ProcessRunner::~ProcessRunner() = default;

QList<ProcessRunner::ProcessInfo> ProcessRunner::listProcesses()
{
    QList<ProcessInfo> processes;
    const QDir proc(QStringLiteral("/proc"));
    for (const QString &entry : proc.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        bool ok = false;
        const qint64 pid = entry.toLongLong(&ok);
        if (!ok || pid <= 0)
            continue;
        const QFileInfo exe(proc.filePath(entry + QStringLiteral("/exe")));
        const QString target = exe.symLinkTarget();
        if (target.isEmpty())
            continue;
        ProcessInfo info;
        info.pid = pid;
        info.executable = QFileInfo(target).canonicalFilePath();
        processes.append(info);
    }
    return processes;
}

bool ProcessRunner::terminate(qint64 pid, int waitMs)
{
    if (pid <= 0 || !processExists(pid))
        return true;
    ::kill(static_cast<pid_t>(pid), SIGTERM);
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < waitMs) {
        if (!processExists(pid))
            return true;
        QThread::msleep(20);
    }
    ::kill(static_cast<pid_t>(pid), SIGKILL);
    QThread::msleep(20);
    return !processExists(pid);
}

bool ProcessRunner::startDetached(const QString &program, const QStringList &arguments)
{
    return QProcess::startDetached(program, arguments);
}

ProcessRunner::RunResult ProcessRunner::run(const QString &program, const QStringList &arguments,
                                           int timeoutMs)
{
    RunResult result;
    QProcess process;
    QElapsedTimer timer;
    timer.start();
    process.start(program, arguments, QIODevice::ReadOnly);
    if (!process.waitForStarted(std::max(timeoutMs, 1)))
        return result;
    result.started = true;
    const int left = std::max<int>(int(timeoutMs - timer.elapsed()), 1);
    if (!process.waitForFinished(left)) {
        process.kill();
        process.waitForFinished(1000);
        result.standardOutput = process.readAllStandardOutput();
        result.standardError = process.readAllStandardError();
        return result;
    }
    result.finished = true;
    result.crashed = process.exitStatus() == QProcess::CrashExit;
    result.exitCode = result.crashed ? -1 : process.exitCode();
    result.standardOutput = process.readAllStandardOutput();
    result.standardError = process.readAllStandardError();
    return result;
}

ProcessRunner *ProcessRunner::instance()
{
    static ProcessRunner real;
    return g_installed ? g_installed : &real;
}

void ProcessRunner::setInstance(ProcessRunner *runner)
{
    g_installed = runner;
}
