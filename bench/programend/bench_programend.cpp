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
// A program is one argument, split at spaces; "{home}" becomes the run's own
// fresh home folder. Every run has its own home, configuration and
// temporary folders (KIVDUDAVEZ_TEST_FOLDER_ROOT too). Reported per
// program: the median and the worst round, and for "term" the ends that were
// no normal exit with code 0.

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
    if (args.size() < 2 || (args.first() != QLatin1String("probe") && args.first() != QLatin1String("term"))) {
        std::fprintf(stderr, "usage: bench_programend [--rounds N] [--xvfb] [--delays a,b,...] probe|term <program>...\n");
        return 2;
    }
    const bool probe = args.takeFirst() == QLatin1String("probe");
    XvfbDisplay display;
    if (xvfb && display.display().isEmpty()) {
        std::fprintf(stderr, "%s\n", qPrintable(display.why()));
        return 2;
    }
    const QString shown = xvfb ? display.display() : QString();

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
