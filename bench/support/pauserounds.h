#pragma once

// The figures every pause benchmark reports, one way: per round the
// program's longest pause and a minimal Qt window's, measured at the same
// moments (the two started in an order that alternates round by round).
// A user meets the worst round, not the median one, so the worst round and
// the rounds over 100 ms come first; the medians are secondary.
//
// Reported, in ms, prefix before each name:
//   worst_gap_ms, rounds_over_100ms       the program's worst round, and
//                                         its rounds whose longest pause
//                                         was over 100 ms
//   minimal_worst_gap_ms, minimal_rounds_over_100ms   the same of the
//                                         minimal window
//   worst_beyond_minimal_ms               the largest of the rounds'
//                                         differences program - minimal
//   median_gap_ms, minimal_median_gap_ms, median_beyond_minimal_ms
//                                         the medians over the rounds
//   rounds

#include "pairedrounds.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <string>
#include <vector>

namespace PauseRounds {

constexpr double NoticedMs = 100;

struct Rounds
{
    std::vector<double> program, minimal;

    void add(double programMs, double minimalMs)
    {
        program.push_back(programMs);
        minimal.push_back(minimalMs);
    }

    void report(benchmark::State &state, const std::string &prefix = std::string()) const
    {
        std::vector<double> beyond;
        for (size_t i = 0; i < program.size() && i < minimal.size(); ++i)
            beyond.push_back(program[i] - minimal[i]);
        state.counters[prefix + "worst_gap_ms"] = worst(program);
        state.counters[prefix + "rounds_over_100ms"] = over(program);
        state.counters[prefix + "minimal_worst_gap_ms"] = worst(minimal);
        state.counters[prefix + "minimal_rounds_over_100ms"] = over(minimal);
        state.counters[prefix + "worst_beyond_minimal_ms"] = worst(beyond);
        state.counters[prefix + "median_gap_ms"] = PairedRounds::median(program);
        state.counters[prefix + "minimal_median_gap_ms"] = PairedRounds::median(minimal);
        state.counters[prefix + "median_beyond_minimal_ms"] = PairedRounds::median(beyond);
        state.counters[prefix + "rounds"] = double(program.size());
    }

private:
    static double worst(const std::vector<double> &values)
    {
        return values.empty() ? 0.0 : *std::max_element(values.begin(), values.end());
    }

    static double over(const std::vector<double> &values)
    {
        return double(std::count_if(values.begin(), values.end(), [](double v) { return v > NoticedMs; }));
    }
};

} // namespace PauseRounds
