#pragma once

#include <algorithm>
#include <chrono>
#include <limits>

namespace ley5127::bench {

// Wall time of one call, in seconds.
template <class Work>
double secondsOf(Work&& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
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
