#pragma once

// Times a measured routine against its baseline in the same process, round
// by round: each benchmark iteration is one round that runs a batch of the
// measured calls and a batch of the baseline's, in an order that alternates
// from round to round, so that neither side always runs on the caches the
// other left. Both sides are timed with this thread's processor clock.
//
// Reported per repetition (run them with Repetitions(7) and read the
// medians):
//   measured_us, baseline_us  median time of one call over the rounds
//   ratio                      median over the rounds of measured / baseline
// A ratio is only taken within a round, never between runs at different
// moments, so a host that speeds up or slows down between runs does not move
// it.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <ctime>
#include <vector>

namespace PairedRounds {

inline double threadSeconds()
{
    timespec ts{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
    return double(ts.tv_sec) + double(ts.tv_nsec) * 1e-9;
}

inline double median(std::vector<double> values)
{
    if (values.empty())
        return 0;
    const size_t mid = values.size() / 2;
    std::nth_element(values.begin(), values.begin() + mid, values.end());
    double m = values[mid];
    if (values.size() % 2 == 0) {
        std::nth_element(values.begin(), values.begin() + mid - 1, values.begin() + mid);
        m = (m + values[mid - 1]) / 2;
    }
    return m;
}

// measured() and baseline() each do one call's work; callsPerRound of each
// make a round.
template <class Measured, class Baseline>
void run(benchmark::State &state, int callsPerRound, Measured &&measured, Baseline &&baseline)
{
    std::vector<double> measuredTimes, baselineTimes, ratios;
    bool measuredFirst = true;
    auto timeBatch = [callsPerRound](auto &&side) {
        const double start = threadSeconds();
        for (int i = 0; i < callsPerRound; ++i)
            side();
        return (threadSeconds() - start) / callsPerRound;
    };
    for (auto _ : state) {
        double m, b;
        if (measuredFirst) {
            m = timeBatch(measured);
            b = timeBatch(baseline);
        } else {
            b = timeBatch(baseline);
            m = timeBatch(measured);
        }
        measuredFirst = !measuredFirst;
        measuredTimes.push_back(m);
        baselineTimes.push_back(b);
        if (b > 0)
            ratios.push_back(m / b);
    }
    state.counters["measured_us"] = median(measuredTimes) * 1e6;
    state.counters["baseline_us"] = median(baselineTimes) * 1e6;
    state.counters["ratio"] = median(ratios);
    state.counters["rounds"] = double(ratios.size());
}

} // namespace PairedRounds
