#pragma once

// How long the GUI thread goes without running its event loop while a
// benchmark drives the program: a timer posted to the GUI thread every 5 ms,
// and the longest interval between two of its timeouts (5 ms when the loop
// is never held up). A user notices a pause from about 100 ms on.
//
// The figure depends on the machine and on what else runs, so it is only
// read beside a minimal Qt window measured in the same run: MinimalWindow is
// a window with one label whose text changes every frame, run for as long
// as the program's round took; the rounds of the two alternate (see
// PairedRounds::inTurn) and each side's median is reported.

#include "pairedrounds.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QMainWindow>
#include <QTimer>

#include <algorithm>
#include <string>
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

// The longest gap of a minimal Qt window shown at size and repainted every
// 16 ms (a label's text changing) for seconds, as the baseline of a round.
inline double minimalWindowLongestMs(double seconds, const QSize &size = QSize(1366, 768))
{
    QMainWindow window;
    auto *label = new QLabel(QStringLiteral("0"));
    window.setCentralWidget(label);
    window.resize(size);
    window.show();
    QCoreApplication::processEvents();
    Probe probe;
    probe.start();
    QTimer frames;
    int frame = 0;
    QObject::connect(&frames, &QTimer::timeout, label, [&] { label->setText(QString::number(++frame)); });
    frames.start(16);
    QElapsedTimer clock;
    clock.start();
    while (clock.nsecsElapsed() < qint64(seconds * 1e9))
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    probe.stop();
    return probe.longestMs();
}

// The rounds of a benchmark that drives the program, each paired with a
// round of the minimal window. round(probe) runs one round of the program,
// restarting the running probe where the part to measure begins (after its
// set-up), and returns that part's wall seconds, which the minimal window of
// the same pair, or of the next when it goes first, runs for.
struct Figures
{
    std::vector<double> program, minimal, over100;

    template <typename Round>
    void run(int rounds, Round round, const QSize &size = QSize(1366, 768))
    {
        bool programFirst = true;
        double length = 1.0;
        for (int r = 0; r < rounds; ++r) {
            const auto [programGap, minimalGap] = PairedRounds::inTurn(
                programFirst,
                [&] {
                    Probe probe;
                    probe.start();
                    length = std::max(round(probe), 0.2);
                    probe.stop();
                    over100.push_back(probe.pausesOver100Ms());
                    return probe.longestMs();
                },
                [&] { return minimalWindowLongestMs(length, size); });
            program.push_back(programGap);
            minimal.push_back(minimalGap);
        }
    }

    // Medians over the rounds: the program's longest gap, the minimal
    // window's, and how many pauses over 100 ms a round of the program had.
    void report(benchmark::State &state, const std::string &prefix = std::string()) const
    {
        state.counters[prefix + "max_gap_ms"] = PairedRounds::median(program);
        state.counters[prefix + "minimal_max_gap_ms"] = PairedRounds::median(minimal);
        state.counters[prefix + "pauses_over_100ms"] = PairedRounds::median(over100);
    }
};

} // namespace GuiPause
