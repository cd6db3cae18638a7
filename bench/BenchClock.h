#pragma once

#include <algorithm>
#include <chrono>
#include <limits>

namespace ley5127::bench {

using Clock = std::chrono::steady_clock;

inline double secondsBetween(Clock::time_point from, Clock::time_point to) {
    return std::chrono::duration<double>(to - from).count();
}

// Wall time of one call, in seconds.
template <class Work>
double secondsOf(Work&& work) {
    const auto start = Clock::now();
    work();
    return secondsBetween(start, Clock::now());
}

// The fastest of several calls: the one least disturbed by other work on a shared machine. Both
// sides of every comparison are timed this way.
template <class Work>
double fastestOf(int runs, Work&& work) {
    double best = std::numeric_limits<double>::infinity();
    for (int i = 0; i < runs; ++i) {
        best = std::min(best, secondsOf(work));
    }
    return best;
}

}  // namespace ley5127::bench
