#pragma once

// Times a measured routine against its baseline in the same process, round
// by round: each benchmark iteration is one round that runs a batch of the
// measured calls and a batch of the baseline's, in an order that alternates
// from round to round, so that neither side always runs on the caches the
// other left. run() times both sides with this thread's processor clock.
//
// Reported per repetition (run them with Repetitions(7) and read the
// medians):
//   measured_us, baseline_us  median time of one call over the rounds
//   ratio                      median over the rounds of measured / baseline
// A ratio is only taken within a round, never between runs at different
// moments, so a host that speeds up or slows down between runs does not move
// it.
//
// Work that runs on other threads (a thread pool, a socket thread) is not on
// this thread's clock: runOn(Clock::Process, ...) takes the whole process's
// processor time, runOn(Clock::Wall, ...) the monotonic wall clock. A
// benchmark whose rounds need more than a batch of calls (set-up outside the
// timing, figures of its own) times them itself and hands each round's pair
// to Rounds, which reports the same medians.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <ctime>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

namespace PairedRounds {

inline double clockSeconds(clockid_t id)
{
    timespec ts{};
    clock_gettime(id, &ts);
    return double(ts.tv_sec) + double(ts.tv_nsec) * 1e-9;
}

inline double threadSeconds() { return clockSeconds(CLOCK_THREAD_CPUTIME_ID); }
inline double processSeconds() { return clockSeconds(CLOCK_PROCESS_CPUTIME_ID); }
inline double wallSeconds() { return clockSeconds(CLOCK_MONOTONIC); }

// Clears the upper halves of the vector registers where the processor has
// AVX. Code that leaves them dirty (glibc's AVX-512 memset on some hosts
// does) makes every later SSE instruction pay until they are cleared: the
// plain 640 x 512 palette mapping of bench_graphicsview took 4.7 x as long
// right after the view's work as on its own. Each batch starts clean, so
// that neither side pays for the state the other left; within a batch, a
// side pays for its own.
inline void cleanVectorState()
{
#if defined(__x86_64__) || defined(__i386__)
    static const bool avx = __builtin_cpu_supports("avx");
    if (avx)
        __asm__ volatile("vzeroupper" ::: "memory", "xmm0", "xmm1", "xmm2", "xmm3", "xmm4", "xmm5", "xmm6", "xmm7",
                         "xmm8", "xmm9", "xmm10", "xmm11", "xmm12", "xmm13", "xmm14", "xmm15");
#endif
}

enum class Clock { Thread, Process, Wall };

inline double now(Clock clock)
{
    switch (clock) {
    case Clock::Process:
        return processSeconds();
    case Clock::Wall:
        return wallSeconds();
    case Clock::Thread:
        break;
    }
    return threadSeconds();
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

// One figure per side and round, in seconds of one call.
struct Rounds
{
    std::vector<double> measured, baseline, ratios;

    void add(double measuredSeconds, double baselineSeconds)
    {
        measured.push_back(measuredSeconds);
        baseline.push_back(baselineSeconds);
        if (baselineSeconds > 0)
            ratios.push_back(measuredSeconds / baselineSeconds);
    }

    // prefix names a second set of figures taken on another clock
    void report(benchmark::State &state, const std::string &prefix = std::string()) const
    {
        state.counters[prefix + "measured_us"] = median(measured) * 1e6;
        state.counters[prefix + "baseline_us"] = median(baseline) * 1e6;
        state.counters[prefix + "ratio"] = median(ratios);
        state.counters["rounds"] = double(ratios.size());
    }
};

// Runs both sides of one round, in the order firstGoesFirst gives, and
// flips that order for the next round, so that neither side always runs on
// the caches the other left; returns the figures of first and second.
template <class First, class Second>
auto inTurn(bool &firstGoesFirst, First &&first, Second &&second)
    -> std::pair<std::invoke_result_t<First &>, std::invoke_result_t<Second &>>
{
    std::invoke_result_t<First &> a{};
    std::invoke_result_t<Second &> b{};
    if (firstGoesFirst) {
        a = first();
        b = second();
    } else {
        b = second();
        a = first();
    }
    firstGoesFirst = !firstGoesFirst;
    return {a, b};
}

// measured() and baseline() each do one call's work; callsPerRound of each
// make a round, timed on the given clock.
template <class Measured, class Baseline>
void runOn(Clock clock, benchmark::State &state, int callsPerRound, Measured &&measured, Baseline &&baseline)
{
    Rounds rounds;
    bool measuredFirst = true;
    auto timeBatch = [clock, callsPerRound](auto &&side) {
        cleanVectorState();
        const double start = now(clock);
        for (int i = 0; i < callsPerRound; ++i)
            side();
        return (now(clock) - start) / callsPerRound;
    };
    for (auto _ : state) {
        const auto [m, b] = inTurn(measuredFirst, [&] { return timeBatch(measured); },
                                   [&] { return timeBatch(baseline); });
        rounds.add(m, b);
    }
    rounds.report(state);
}

template <class Measured, class Baseline>
void run(benchmark::State &state, int callsPerRound, Measured &&measured, Baseline &&baseline)
{
    runOn(Clock::Thread, state, callsPerRound, measured, baseline);
}

} // namespace PairedRounds
