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
                                           int timeoutMs, qint64 maxOutputBytes)
{
    RunResult result;
    QProcess process;
    QElapsedTimer timer;
    timer.start();
    process.start(program, arguments, QIODevice::ReadOnly);
    if (!process.waitForStarted(std::max(timeoutMs, 1)))
        return result;
    result.started = true;
    const auto collect = [&] {
        result.standardOutput += process.readAllStandardOutput();
        result.standardError += process.readAllStandardError();
        return maxOutputBytes >= 0 && result.standardOutput.size() + result.standardError.size() > maxOutputBytes;
    };
    // Read in short slices rather than all at the end: what the program
    // prints is held here, and a program that keeps printing is ended long
    // before its output could fill the memory.
    for (;;) {
        if (collect()) {
            result.flooded = true;
            break;
        }
        if (process.state() == QProcess::NotRunning) {
            if (collect()) {
                result.flooded = true;
                break;
            }
            result.finished = true;
            result.crashed = process.exitStatus() == QProcess::CrashExit;
            result.exitCode = result.crashed ? -1 : process.exitCode();
            return result;
        }
        const qint64 left = timeoutMs - timer.elapsed();
        if (left <= 0)
            break;
        const int slice = int(std::min<qint64>(left, 50));
        // Nothing on standard output within the slice (or it is closed):
        // wait for the end instead, which also takes what stderr brings.
        if (!process.waitForReadyRead(slice))
            process.waitForFinished(slice);
    }
    process.kill();
    process.waitForFinished(1000);
    if (!result.flooded)
        collect();
    if (maxOutputBytes >= 0) {
        const int keepOut = int(std::min<qint64>(result.standardOutput.size(), maxOutputBytes));
        result.standardOutput.truncate(keepOut);
        result.standardError.truncate(int(std::min<qint64>(result.standardError.size(), maxOutputBytes - keepOut)));
    }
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
