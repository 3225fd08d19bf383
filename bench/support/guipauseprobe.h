#pragma once

// How long the GUI thread goes without running its event loop while a
// benchmark drives the program: a timer posted to the GUI thread every 5 ms,
// and the intervals between two of its timeouts (5 ms when the loop is never
// held up). A user notices a pause from about 100 ms on.
//
// The figure depends on the machine and on what else runs at that moment,
// so it is read beside a minimal Qt window measured at the same moments:
// MinimalWindowProcess runs a window with one label whose text changes every
// frame in a process of its own (this program started again, see
// runMinimalWindowIfAsked), and its probe is started and stopped with the
// program's, so both see the same load. Figures::report gives the worst
// round, the rounds over 100 ms (pauserounds.h) and the pauses over 100 ms
// of all rounds of each side, so a pause that comes in one round of five is
// seen.

#include "pairedrounds.h"
#include "pauserounds.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QMainWindow>
#include <QProcess>
#include <QSocketNotifier>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <unistd.h>
#include <vector>

namespace GuiPause {

constexpr int ProbeIntervalMs = 5;

class Probe
{
public:
    Probe()
    {
        m_timer.setTimerType(Qt::PreciseTimer);
        m_timer.setInterval(ProbeIntervalMs);
        QObject::connect(&m_timer, &QTimer::timeout, [this] { tick(); });
    }

    void start()
    {
        m_longest = 0;
        m_over100 = 0;
        m_clock.start();
        m_timer.start();
    }

    void stop()
    {
        tick();
        m_timer.stop();
    }

    // The longest interval between two timeouts since start(), in ms.
    double longestMs() const { return double(m_longest) / 1e6; }
    // Intervals of more than 100 ms since start().
    int pausesOver100Ms() const { return m_over100; }

private:
    void tick()
    {
        const qint64 gap = m_clock.nsecsElapsed();
        m_clock.restart();
        m_longest = std::max(m_longest, gap);
        if (gap > 100 * 1000 * 1000)
            ++m_over100;
    }

    QTimer m_timer;
    QElapsedTimer m_clock;
    qint64 m_longest = 0;
    int m_over100 = 0;
};

// The minimal window: shown at size, its label's text changed every 16 ms.
class MinimalWindow
{
public:
    explicit MinimalWindow(const QSize &size)
    {
        m_label = new QLabel(QStringLiteral("0"));
        m_window.setCentralWidget(m_label);
        m_window.resize(size);
        m_window.show();
        QObject::connect(&m_frames, &QTimer::timeout, m_label,
                         [this] { m_label->setText(QString::number(++m_frame)); });
        m_frames.start(16);
    }

private:
    QMainWindow m_window;
    QLabel *m_label = nullptr;
    QTimer m_frames;
    int m_frame = 0;
};

constexpr const char *MinimalWindowArgument = "--gui-pause-minimal-window";

// The child's side of MinimalWindowProcess. When argv asks for the minimal
// window, runs it until its standard input closes and returns the exit code;
// else -1 (the caller goes on as the benchmark). Call first thing in main.
// Lines on standard input: "start" starts the probe, "stop" stops it and
// answers "<longest ms> <pauses over 100 ms>"; "ready" is written once the
// window is shown.
inline int runMinimalWindowIfAsked(int argc, char **argv)
{
    if (argc < 4 || std::strcmp(argv[1], MinimalWindowArgument) != 0)
        return -1;
    QApplication app(argc, argv);
    MinimalWindow window(QSize(std::atoi(argv[2]), std::atoi(argv[3])));
    Probe probe;
    QByteArray pending;
    QSocketNotifier input(STDIN_FILENO, QSocketNotifier::Read);
    QObject::connect(&input, &QSocketNotifier::activated, [&] {
        char buffer[256];
        const ssize_t n = ::read(STDIN_FILENO, buffer, sizeof buffer);
        if (n <= 0) {
            input.setEnabled(false);
            QCoreApplication::quit();
            return;
        }
        pending.append(buffer, int(n));
        for (int end = pending.indexOf('\n'); end >= 0; end = pending.indexOf('\n')) {
            const QByteArray line = pending.left(end).trimmed();
            pending.remove(0, end + 1);
            if (line == "start") {
                probe.start();
            } else if (line == "stop") {
                probe.stop();
                std::printf("%.3f %d\n", probe.longestMs(), probe.pausesOver100Ms());
                std::fflush(stdout);
            }
        }
    });
    QTimer::singleShot(200, [] {
        std::printf("ready\n");
        std::fflush(stdout);
    });
    return app.exec();
}

// The minimal window in a process of its own, started with this program's
// environment (so on the same display) and kept for the rounds of a
// benchmark. start() and stop() start and stop its probe; stop() returns
// its figures. ok() is false when the process did not come up or answer.
class MinimalWindowProcess
{
public:
    explicit MinimalWindowProcess(const QSize &size)
    {
        m_process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        m_process.start(QCoreApplication::applicationFilePath(),
                        {QString::fromLatin1(MinimalWindowArgument), QString::number(size.width()),
                         QString::number(size.height())});
        m_ok = m_process.waitForStarted(10000) && readLine() == "ready";
    }

    ~MinimalWindowProcess()
    {
        m_process.closeWriteChannel();
        if (!m_process.waitForFinished(10000)) {
            m_process.kill();
            m_process.waitForFinished(5000);
        }
    }

    MinimalWindowProcess(const MinimalWindowProcess &) = delete;
    MinimalWindowProcess &operator=(const MinimalWindowProcess &) = delete;

    bool ok() const { return m_ok; }

    void start()
    {
        if (m_ok)
            m_process.write("start\n");
        m_process.waitForBytesWritten(1000);
    }

    // The longest gap (ms) and the pauses over 100 ms since start().
    std::pair<double, int> stop()
    {
        if (!m_ok)
            return {0.0, 0};
        m_process.write("stop\n");
        const QList<QByteArray> figures = readLine().split(' ');
        if (figures.size() != 2) {
            m_ok = false;
            return {0.0, 0};
        }
        return {figures[0].toDouble(), figures[1].toInt()};
    }

private:
    QByteArray readLine()
    {
        QElapsedTimer clock;
        clock.start();
        while (!m_process.canReadLine()) {
            if (clock.elapsed() > 30000 || m_process.state() != QProcess::Running)
                return QByteArray();
            m_process.waitForReadyRead(100);
        }
        return m_process.readLine().trimmed();
    }

    QProcess m_process;
    bool m_ok = false;
};

// The rounds of a benchmark that drives the program, each measured beside
// the minimal window at the same moments. round(probe) runs one round of the
// program: it makes what it needs, then calls probe.start() where the part
// to measure begins, which starts the minimal window's probe too; the round
// ends with its return.
struct Figures
{
    std::vector<double> program, minimal;
    std::vector<int> programOver100, minimalOver100;
    bool minimalOk = true;

    // The program's probe, which starts the minimal window's with its own,
    // the minimal window's first or second as the round says.
    class RoundProbe
    {
    public:
        RoundProbe(Probe *probe, MinimalWindowProcess *minimal, bool minimalFirst)
            : m_probe(probe)
            , m_minimal(minimal)
            , m_minimalFirst(minimalFirst)
        {
        }
        void start()
        {
            if (m_minimalFirst)
                m_minimal->start();
            m_probe->start();
            if (!m_minimalFirst)
                m_minimal->start();
        }

    private:
        Probe *m_probe;
        MinimalWindowProcess *m_minimal;
        bool m_minimalFirst;
    };

    template <typename Round>
    void run(int rounds, Round round, const QSize &size = QSize(1366, 768))
    {
        MinimalWindowProcess minimalWindow(size);
        minimalOk = minimalOk && minimalWindow.ok();
        for (int r = 0; r < rounds; ++r) {
            Probe probe;
            // the two start in turn, round by round; the program's stops
            // first, before this thread waits for the minimal window's answer
            RoundProbe roundProbe(&probe, &minimalWindow, r % 2 == 0);
            round(roundProbe);
            probe.stop();
            const auto [minimalGap, minimalPauses] = minimalWindow.stop();
            program.push_back(probe.longestMs());
            programOver100.push_back(probe.pausesOver100Ms());
            minimal.push_back(minimalGap);
            minimalOver100.push_back(minimalPauses);
        }
        minimalOk = minimalOk && minimalWindow.ok();
    }

    // The rounds' figures (pauserounds.h), and of each side the pauses over
    // 100 ms of all rounds together.
    void report(benchmark::State &state) const
    {
        auto total = [](const std::vector<int> &v) {
            int sum = 0;
            for (int n : v)
                sum += n;
            return double(sum);
        };
        PauseRounds::Rounds rounds;
        for (size_t r = 0; r < program.size(); ++r)
            rounds.add(program[r], minimal[r]);
        rounds.report(state);
        state.counters["pauses_over_100ms"] = total(programOver100);
        state.counters["minimal_pauses_over_100ms"] = total(minimalOver100);
    }
};

} // namespace GuiPause
