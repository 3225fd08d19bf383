#include "processrunner.h"

#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QThread>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <vector>

#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

extern char **environ;

namespace {
ProcessRunner *g_installed = nullptr;
} // namespace

ProcessRunner::~ProcessRunner() = default;

bool ProcessRunner::startDetached(const QString &program, const QStringList &arguments)
{
    return QProcess::startDetached(program, arguments);
}

namespace {

// The pipe ends and the child of one run; whatever is still open or running
// when the run returns is closed, killed and reaped.
struct Child
{
    int out[2] = {-1, -1};
    int err[2] = {-1, -1};
    pid_t pid = -1;

    ~Child()
    {
        for (int fd : {out[0], out[1], err[0], err[1]}) {
            if (fd >= 0)
                ::close(fd);
        }
        if (pid > 0) {
            ::kill(pid, SIGKILL);
            reap(nullptr);
        }
    }

    // Waits for the child's end (blocking unless noHang); false while it runs.
    bool reap(int *status, bool noHang = false)
    {
        int st = 0;
        for (;;) {
            const pid_t r = ::waitpid(pid, &st, noHang ? WNOHANG : 0);
            if (r == pid) {
                pid = -1;
                if (status)
                    *status = st;
                return true;
            }
            if (r == 0)
                return false;
            if (errno != EINTR) {
                pid = -1; // not ours to wait for any more
                if (status)
                    *status = 0;
                return true;
            }
        }
    }
};

// Reads what the pipe holds now (it is non-blocking); false at its end.
bool readAvailable(int &fd, QByteArray &into)
{
    char buffer[16384];
    for (;;) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n > 0) {
            into.append(buffer, int(n));
            continue;
        }
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK))
            return true;
        ::close(fd);
        fd = -1;
        return false;
    }
}

} // namespace

ProcessRunner::RunResult ProcessRunner::run(const QString &program, const QStringList &arguments,
                                           int timeoutMs, qint64 maxOutputBytes, const Progress &progress)
{
    RunResult result;
    QElapsedTimer timer;
    timer.start();
    // posix_spawn rather than QProcess (fork): a fork copies the whole
    // process's page tables while holding its memory map, and the GUI thread
    // waited on that for tens to hundreds of milliseconds every time adb was
    // started from a worker thread. The spawned child shares the memory
    // until it has exec'd, and nothing else of this process waits on it.
    Child child;
    if (::pipe2(child.out, O_CLOEXEC) != 0 || ::pipe2(child.err, O_CLOEXEC) != 0)
        return result;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_adddup2(&actions, child.out[1], 1);
    posix_spawn_file_actions_adddup2(&actions, child.err[1], 2);
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    // The child starts with the default signal handling, not this process's.
    sigset_t all;
    sigfillset(&all);
    posix_spawnattr_setsigdefault(&attributes, &all);
    sigset_t none;
    sigemptyset(&none);
    posix_spawnattr_setsigmask(&attributes, &none);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGDEF | POSIX_SPAWN_SETSIGMASK);
    QList<QByteArray> encoded;
    encoded << QFile::encodeName(program);
    for (const QString &argument : arguments)
        encoded << argument.toLocal8Bit();
    std::vector<char *> argv;
    for (QByteArray &each : encoded)
        argv.push_back(each.data());
    argv.push_back(nullptr);
    pid_t pid = -1;
    const int spawned = ::posix_spawnp(&pid, argv[0], &actions, &attributes, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    posix_spawnattr_destroy(&attributes);
    if (spawned != 0)
        return result;
    child.pid = pid;
    result.started = true;
    ::close(child.out[1]);
    child.out[1] = -1;
    ::close(child.err[1]);
    child.err[1] = -1;
    for (int fd : {child.out[0], child.err[0]})
        ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) | O_NONBLOCK);

    if (progress)
        progress(result);

    const auto collect = [&] {
        const int before = result.standardOutput.size() + result.standardError.size();
        if (child.out[0] >= 0)
            readAvailable(child.out[0], result.standardOutput);
        if (child.err[0] >= 0)
            readAvailable(child.err[0], result.standardError);
        const qint64 read = result.standardOutput.size() + result.standardError.size();
        const bool flooded = maxOutputBytes >= 0 && read > maxOutputBytes;
        if (progress && !flooded && read > before)
            progress(result);
        return flooded;
    };
    // Read as it comes rather than all at the end: what the program prints
    // is held here, and a program that keeps printing is ended long before
    // its output could fill the memory. Its end is its exit, not the end of
    // its output (a server it starts may keep the pipes open).
    for (;;) {
        if (collect()) {
            result.flooded = true;
            break;
        }
        int status = 0;
        if (child.reap(&status, true)) {
            if (collect()) {
                result.flooded = true;
                break;
            }
            result.finished = true;
            result.crashed = WIFSIGNALED(status);
            result.exitCode = result.crashed ? -1 : WEXITSTATUS(status);
            return result;
        }
        const qint64 left = timeoutMs - timer.elapsed();
        if (left <= 0)
            break;
        pollfd fds[2];
        nfds_t count = 0;
        for (int fd : {child.out[0], child.err[0]}) {
            if (fd >= 0)
                fds[count++] = pollfd{fd, POLLIN, 0};
        }
        const int slice = int(std::min<qint64>(left, count > 0 ? 50 : 10));
        if (count > 0)
            ::poll(fds, count, slice);
        else
            QThread::msleep(unsigned(slice));
    }
    ::kill(child.pid, SIGKILL);
    child.reap(nullptr);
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
