// Start to first painted window: the suite's program against a minimal Qt
// Widgets window (minimalwindow.cpp), each run as a whole new process, the
// two alternating run by run. Each run gets an empty home folder, so the
// program starts as on a first use. Per side, medians over the runs:
//   wall_ms   from starting the process to its probe's line (the first
//             paint of the main window is done)
//   cpu_ms    the process's processor time at that moment (all threads)
//   rss_mb    its resident memory at that moment
//   libs      the shared objects it has mapped then
// and ratio_wall, ratio_cpu: medians over the rounds of program / minimal.
// The processor time is the figure to compare on a shared machine; wall
// time waits for whatever else runs.
//
// Two rows: "offscreen" (Qt's offscreen platform), and "xcb" on an X display
// of the benchmark's own (Xvfb with its software OpenGL, both sides with
// Qt's default GL integration). The X row is skipped with a message where
// Xvfb is missing.
//
// THERMVIEW_STARTUP_PROGRAM names another build of the program to measure
// instead of this one's (a build of an earlier commit, to compare before and
// after); its libraries must be found as they are for that build.

#include "pairedrounds.h"
#include "xvfbdisplay.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace {

constexpr int Runs = 7;

struct Sample
{
    double wallMs = 0, cpuMs = 0, rssMb = 0, libs = 0;
    bool ok = false;
};

// platform: "offscreen", or "xcb" with display the X display to use.
Sample runOnce(const QString &program, const QString &platform, const QString &display)
{
    Sample sample;
    QTemporaryDir home;
    if (!home.isValid())
        return sample;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("HOME"), home.path());
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), home.filePath(QStringLiteral(".config")));
    env.insert(QStringLiteral("XDG_DATA_HOME"), home.filePath(QStringLiteral(".local/share")));
    env.insert(QStringLiteral("XDG_CACHE_HOME"), home.filePath(QStringLiteral(".cache")));
    // The single-instance lock lives in the runtime folder: a folder of the
    // run's own, so that no other copy of the program on this machine makes
    // a run end as a second instance.
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), home.path());
    env.insert(QStringLiteral("KIVDUDAVEZ_STARTUP_PROBE"), QStringLiteral("1"));
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), platform);
    if (display.isEmpty())
        env.remove(QStringLiteral("DISPLAY"));
    else
        env.insert(QStringLiteral("DISPLAY"), display);
    QProcess process;
    process.setProcessEnvironment(env);
    process.setProcessChannelMode(QProcess::SeparateChannels);
    QElapsedTimer clock;
    clock.start();
    process.start(program, QStringList());
    QByteArray line;
    while (!line.contains('\n')) {
        if (!process.waitForReadyRead(60000))
            break;
        line += process.readAllStandardOutput();
    }
    sample.wallMs = double(clock.nsecsElapsed()) * 1e-6;
    process.waitForFinished(30000);
    if (process.state() != QProcess::NotRunning) {
        process.kill();
        process.waitForFinished();
    }
    // "painted <cpu s> <rss kB> [<libraries>]" (older builds print no count)
    const QList<QByteArray> fields = line.trimmed().split(' ');
    if (fields.size() >= 3 && fields[0] == "painted") {
        sample.cpuMs = fields[1].toDouble() * 1e3;
        sample.rssMb = fields[2].toDouble() / 1024.0;
        sample.libs = fields.size() >= 4 ? fields[3].toDouble() : -1;
        sample.ok = true;
    }
    return sample;
}

void BM_StartToFirstPaint(benchmark::State &state)
{
    const bool onX = state.range(0) == 1;
    std::unique_ptr<XvfbDisplay> xvfb;
    if (onX) {
        xvfb = std::make_unique<XvfbDisplay>();
        if (xvfb->display().isEmpty()) {
            const std::string why = "X row skipped: " + xvfb->why().toStdString();
            state.SkipWithError(why.c_str());
            return;
        }
    }
    const QString platform = onX ? QStringLiteral("xcb") : QStringLiteral("offscreen");
    const QString display = onX ? xvfb->display() : QString();
    QString program = qEnvironmentVariable("THERMVIEW_STARTUP_PROGRAM");
    if (program.isEmpty())
        program = QStringLiteral(THERMVIEW_APP_DIR "/thermview");
    const QString minimal = QCoreApplication::applicationDirPath() + QStringLiteral("/minimalwindow");
    std::vector<double> wall[2], cpu[2], rss[2], libs[2], ratioWall, ratioCpu;
    for (auto _ : state) {
        for (int run = 0; run < Runs; ++run) {
            Sample s[2];
            // alternate which side starts a round
            for (int k = 0; k < 2; ++k) {
                const int side = (run + k) % 2;
                s[side] = runOnce(side == 0 ? program : minimal, platform, display);
            }
            if (!s[0].ok || !s[1].ok) {
                state.SkipWithError("a run did not report its first paint");
                return;
            }
            for (int side = 0; side < 2; ++side) {
                wall[side].push_back(s[side].wallMs);
                cpu[side].push_back(s[side].cpuMs);
                rss[side].push_back(s[side].rssMb);
                libs[side].push_back(s[side].libs);
            }
            ratioWall.push_back(s[0].wallMs / s[1].wallMs);
            ratioCpu.push_back(s[0].cpuMs / s[1].cpuMs);
        }
    }
    state.counters["program_wall_ms"] = PairedRounds::median(wall[0]);
    state.counters["minimal_wall_ms"] = PairedRounds::median(wall[1]);
    state.counters["ratio_wall"] = PairedRounds::median(ratioWall);
    state.counters["program_cpu_ms"] = PairedRounds::median(cpu[0]);
    state.counters["minimal_cpu_ms"] = PairedRounds::median(cpu[1]);
    state.counters["ratio_cpu"] = PairedRounds::median(ratioCpu);
    state.counters["program_rss_mb"] = PairedRounds::median(rss[0]);
    state.counters["minimal_rss_mb"] = PairedRounds::median(rss[1]);
    state.counters["program_libs"] = PairedRounds::median(libs[0]);
    state.counters["minimal_libs"] = PairedRounds::median(libs[1]);
    state.SetLabel(platform.toStdString());
}
BENCHMARK(BM_StartToFirstPaint)->ArgName("x")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
