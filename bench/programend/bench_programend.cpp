// Measures the end of whole programs, alternating them run by run so that a
// machine whose load changes weighs on each alike.
//
//   bench_programend [--rounds N] [--xvfb] probe  <program> [<program> ...]
//     Each program runs with KIVDUDAVEZ_STARTUP_PROBE set: it leaves its
//     event loop right after its window's first paint and prints "painted";
//     the figure is the time from that line to the process's end (the end
//     after the window closed). A minimal Qt window (bench/minimalwindow)
//     reports through the same probe.
//
//   bench_programend [--rounds N] [--xvfb] [--delays 0,100,...] term <program> [<program> ...]
//     Each program (e.g. "tests/bin/tst_programend --program {home}/files")
//     runs until it prints "added", then, after each delay in turn, gets
//     SIGTERM; the figures are how the runs ended (crashes, exit codes), the
//     time from the signal to the end and, for a program that prints
//     "quitting" as its event loop returns, from there to the end.
//
//   bench_programend [--rounds N] [--xvfb] adb <program>
//     The program (the real one, whose file browser runs adb) runs beside
//     the tests' stand-in adb (tests/adbcamera/fakeadb.sh, alone on its
//     PATH) in three setups in turn: no adb server, a server of another
//     program running before it, and the server its own first run starts.
//     Once its scan has asked adb for the devices it gets SIGTERM; the
//     figures are the time from the signal to the end, and the runs in
//     which another program's server was ended or its own was left.
//
// A program is one argument, split at spaces; "{home}" becomes the run's own
// fresh home folder. Every run has its own home, configuration and
// temporary folders (KIVDUDAVEZ_TEST_FOLDER_ROOT too). Reported per
// program: the median and the worst round, and for "term" the ends that were
// no normal exit with code 0.

#include "fakeadbserver.h"
#include "pairedrounds.h"
#include "pauserounds.h"
#include "programenvironment.h"
#include "xvfbdisplay.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

struct Figures
{
    QString program;
    std::vector<double> ms;
    std::vector<double> afterLoopMs; // from "quitting" to the end
    int runs = 0;
    int crashes = 0;     // ended by a signal (other than the SIGTERM it handles)
    int otherCodes = 0;  // a normal exit with a code other than 0
    int hung = 0;        // still running 120 s after the signal
};

QStringList commandOf(const QString &program, const QString &home)
{
    QStringList parts = program.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    for (QString &part : parts)
        part.replace(QStringLiteral("{home}"), home);
    return parts;
}

// Waits for what a line of standard output begins with; false when the
// process ended first.
bool waitForLine(QProcess &process, const QByteArray &begins, QByteArray *out)
{
    QElapsedTimer waited;
    waited.start();
    for (;;) {
        *out += process.readAllStandardOutput();
        if (out->startsWith(begins) || out->contains('\n' + begins))
            return true;
        if (process.state() != QProcess::Running || waited.elapsed() > 180000)
            return false;
        process.waitForReadyRead(50);
    }
}

void oneRun(Figures &figures, const QString &display, bool probe, int delayMs)
{
    QTemporaryDir home;
    const QStringList command = commandOf(figures.program, home.path());
    QProcessEnvironment env = isolatedProgramEnvironment(home.path(), display);
    if (probe)
        env.insert("KIVDUDAVEZ_STARTUP_PROBE", "1");
    QProcess process;
    process.setProcessEnvironment(env);
    process.setProcessChannelMode(QProcess::SeparateChannels);
    process.start(command.first(), command.mid(1));
    if (!process.waitForStarted(60000))
        return;
    ++figures.runs;
    QByteArray out;
    QElapsedTimer end;
    if (!waitForLine(process, probe ? QByteArray("painted ") : QByteArray("added\n"), &out)) {
        process.waitForFinished(120000);
        if (process.exitStatus() != QProcess::NormalExit)
            ++figures.crashes;
        else if (process.exitCode() != 0)
            ++figures.otherCodes;
        return;
    }
    if (probe) {
        end.start(); // the probe has left the event loop
    } else {
        if (delayMs > 0)
            QThread::msleep(ulong(delayMs));
        end.start();
        process.terminate();
    }
    // a program that says "quitting" as its event loop returns is timed
    // from there: the end after its window closed
    qint64 quitAt = -1;
    QElapsedTimer bound;
    bound.start();
    while (process.state() == QProcess::Running && bound.elapsed() < 120000) {
        process.waitForReadyRead(2);
        out += process.readAllStandardOutput();
        if (quitAt < 0 && out.contains("quitting\n"))
            quitAt = end.nsecsElapsed();
    }
    if (process.state() == QProcess::Running) {
        ++figures.hung;
        process.kill();
        process.waitForFinished(60000);
        return;
    }
    process.waitForFinished(1000);
    const qint64 endedAt = end.nsecsElapsed();
    figures.ms.push_back(double(endedAt) / 1e6);
    if (quitAt >= 0)
        figures.afterLoopMs.push_back(double(endedAt - quitAt) / 1e6);
    if (process.exitStatus() != QProcess::NormalExit)
        ++figures.crashes;
    else if (process.exitCode() != 0)
        ++figures.otherCodes;
}

using PairedRounds::median;

// The adb server beside a run of "adb".
enum class AdbServer {
    None,  // no server at all
    Other, // another program's, running before the program
    Own,   // the one the program's first run of adb starts
};

struct AdbFigures
{
    AdbFigures(const char *n, AdbServer s) : name(n), server(s) {}
    const char *name;
    AdbServer server;
    std::vector<double> ms;
    int runs = 0;
    int otherEnded = 0; // another program's server did not survive
    int ownLeft = 0;    // the program's own server outlived it
    int hung = 0;
};

void oneAdbRun(AdbFigures &figures, const QString &program, const QString &display)
{
    QTemporaryDir home;
    const QString tools = home.filePath(QStringLiteral("tools"));
    const QString serverFolder = home.filePath(QStringLiteral("server"));
    const QString log = home.filePath(QStringLiteral("adb.log"));
    QDir().mkpath(tools);
    QDir().mkpath(serverFolder);
    const QString adb = tools + QStringLiteral("/adb");
    QFile::copy(QStringLiteral(THERMVIEW_SOURCE_DIR "/tests/adbcamera/fakeadb.sh"), adb);
    QFile::setPermissions(adb, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    QProcessEnvironment env = isolatedProgramEnvironment(home.path(), display);
    // the stand-in alone: the machine's adb is never run
    env.insert(QStringLiteral("PATH"), tools);
    env.insert(QStringLiteral("FAKEADB_MODE"), QStringLiteral("nodevice"));
    env.insert(QStringLiteral("FAKEADB_LOG"), log);
    if (figures.server != AdbServer::None)
        env.insert(QStringLiteral("FAKEADB_SERVER"), serverFolder);
    if (figures.server == AdbServer::Other) {
        QProcess start;
        start.setProcessEnvironment(env);
        start.start(adb, {QStringLiteral("start-server")});
        start.waitForFinished(60000);
    }
    const FakeAdbServer servers(serverFolder);
    const QStringList command = commandOf(program, home.path());
    QProcess process;
    process.setProcessEnvironment(env);
    process.start(command.first(), command.mid(1));
    if (!process.waitForStarted(60000)) {
        servers.endLeftOvers();
        return;
    }
    ++figures.runs;
    // the scan at start-up has asked adb for its devices, and taken the answer
    QElapsedTimer waited;
    waited.start();
    QFile calls(log);
    while (process.state() == QProcess::Running && waited.elapsed() < 180000) {
        if (calls.open(QIODevice::ReadOnly)) {
            const bool asked = calls.readAll().contains("devices");
            calls.close();
            if (asked)
                break;
        }
        QThread::msleep(50);
    }
    QThread::msleep(1500);
    QElapsedTimer end;
    end.start();
    process.terminate();
    if (!process.waitForFinished(120000)) {
        ++figures.hung;
        process.kill();
        process.waitForFinished(60000);
        servers.endLeftOvers();
        return;
    }
    figures.ms.push_back(double(end.nsecsElapsed()) / 1e6);
    const QList<qint64> started = servers.started();
    if (figures.server == AdbServer::Other && (started.isEmpty() || !FakeAdbServer::runs(started.first())))
        ++figures.otherEnded;
    if (figures.server == AdbServer::Own) {
        // its kill-server has run within the end; the server's own end follows
        QElapsedTimer gone;
        gone.start();
        while (!started.isEmpty() && FakeAdbServer::runs(started.first()) && gone.elapsed() < 5000)
            QThread::msleep(10);
        if (started.isEmpty() || FakeAdbServer::runs(started.first()))
            ++figures.ownLeft;
    }
    servers.endLeftOvers();
}

// Runs a user would notice as a pause: the pause benchmarks' limit.
int overNoticed(const std::vector<double> &ms)
{
    return int(std::count_if(ms.begin(), ms.end(), [](double v) { return v > PauseRounds::NoticedMs; }));
}

double loadAverage()
{
    double load = 0;
    if (FILE *file = std::fopen("/proc/loadavg", "r")) {
        if (std::fscanf(file, "%lf", &load) != 1)
            load = 0;
        std::fclose(file);
    }
    return load;
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QStringList args = app.arguments().mid(1);
    int rounds = 10;
    bool xvfb = false;
    QList<int> delays{0};
    while (!args.isEmpty() && args.first().startsWith(QLatin1String("--"))) {
        const QString option = args.takeFirst();
        if (option == QLatin1String("--rounds") && !args.isEmpty())
            rounds = args.takeFirst().toInt();
        else if (option == QLatin1String("--xvfb"))
            xvfb = true;
        else if (option == QLatin1String("--delays") && !args.isEmpty()) {
            delays.clear();
            for (const QString &delay : args.takeFirst().split(QLatin1Char(',')))
                delays << delay.toInt();
        }
    }
    const QStringList modes{QStringLiteral("probe"), QStringLiteral("term"), QStringLiteral("adb")};
    if (args.size() < 2 || !modes.contains(args.first()) || (args.first() == modes.last() && args.size() != 2)) {
        std::fprintf(stderr, "usage: bench_programend [--rounds N] [--xvfb] [--delays a,b,...] probe|term <program>...\n"
                             "       bench_programend [--rounds N] [--xvfb] adb <program>\n");
        return 2;
    }
    const QString mode = args.takeFirst();
    const bool probe = mode == QLatin1String("probe");
    XvfbDisplay display;
    if (xvfb && display.display().isEmpty()) {
        std::fprintf(stderr, "%s\n", qPrintable(display.why()));
        return 2;
    }
    const QString shown = xvfb ? display.display() : QString();

    if (mode == QLatin1String("adb")) {
        std::vector<AdbFigures> setups{{"no adb server", AdbServer::None},
                                       {"another program's adb server", AdbServer::Other},
                                       {"its own adb server", AdbServer::Own}};
        for (int round = 0; round < rounds; ++round) {
            for (size_t k = 0; k < setups.size(); ++k)
                oneAdbRun(setups[(k + size_t(round)) % setups.size()], args.first(), shown);
            std::fprintf(stderr, "round %d of %d done\n", round + 1, rounds);
        }
        std::printf("end after SIGTERM beside adb's server, %d rounds, %s\n", rounds, xvfb ? "Xvfb" : "offscreen");
        for (const AdbFigures &f : setups) {
            const double worst = f.ms.empty() ? 0 : *std::max_element(f.ms.begin(), f.ms.end());
            std::printf("  %-30s worst %8.1f ms  median %8.1f ms  runs %d  other's server ended %d"
                        "  own server left %d  hung %d\n",
                        f.name, worst, median(f.ms), f.runs, f.otherEnded, f.ownLeft, f.hung);
        }
        return 0;
    }

    std::vector<Figures> figures(size_t(args.size()));
    for (int i = 0; i < args.size(); ++i)
        figures[size_t(i)].program = args.at(i);
    std::vector<double> loads;
    for (int round = 0; round < rounds; ++round) {
        for (const int delay : (probe ? QList<int>{0} : delays)) {
            // the order turns round by round
            for (size_t k = 0; k < figures.size(); ++k) {
                const size_t i = (k + size_t(round)) % figures.size();
                loads.push_back(loadAverage());
                oneRun(figures[i], shown, probe, delay);
            }
        }
        std::fprintf(stderr, "round %d of %d done\n", round + 1, rounds);
    }
    std::printf("%s, %d rounds, %s, load average %.1f to %.1f (median %.1f)\n",
                probe ? "end after the event loop (probe)" : "end after SIGTERM", rounds,
                xvfb ? "Xvfb" : "offscreen", *std::min_element(loads.begin(), loads.end()),
                *std::max_element(loads.begin(), loads.end()), median(loads));
    for (const Figures &f : figures) {
        const double worst = f.ms.empty() ? 0 : *std::max_element(f.ms.begin(), f.ms.end());
        std::printf("  %-60s worst %8.1f ms  over 100 ms %d  median %8.1f ms  runs %d  crashes %d  other codes %d"
                    "  hung %d\n",
                    qPrintable(f.program), worst, overNoticed(f.ms), median(f.ms), f.runs, f.crashes, f.otherCodes,
                    f.hung);
        if (!f.afterLoopMs.empty())
            std::printf("  %-60s after the event loop: worst %8.1f ms  over 100 ms %d  median %8.1f ms\n", "",
                        *std::max_element(f.afterLoopMs.begin(), f.afterLoopMs.end()), overNoticed(f.afterLoopMs),
                        median(f.afterLoopMs));
    }
    return 0;
}
