/*
 * Stamps the time at each timeout of a timer on the constructing thread's event loop and derives
 * stalls from the distance between neighbouring stamps. The scheduler counters beside each stamp
 * are running totals, so a stall's share is the difference of two. Queries add a closing stamp of
 * the calling thread, so they belong on that same thread.
 */
#include "EventLoopProbe.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>

namespace ley5127::bench {

EventLoopProbe::EventLoopProbe() {
    // Room for 65,536 ticks, about 655 s at 10 ms, before the vector reallocates.
    ticks_.reserve(1 << 16);
    // Keeps ticks_ from being empty, which stallsOver needs for front() and begin() + 1.
    ticks_.push_back(now());
    timer_.setTimerType(Qt::PreciseTimer);
    QObject::connect(&timer_, &QTimer::timeout, [this] { ticks_.push_back(now()); });
    timer_.start(kIntervalMs);
}

EventLoopProbe::Tick EventLoopProbe::now() {
    Tick tick{Clock::now()};
    // "<running ns> <waiting for a core ns> <time slices>" of the calling thread.
    const int file = ::open("/proc/thread-self/schedstat", O_RDONLY | O_CLOEXEC);
    if (file >= 0) {
        char text[96] = {};
        if (::read(file, text, sizeof text - 1) > 0) {
            unsigned long long running = 0;
            unsigned long long waiting = 0;
            if (std::sscanf(text, "%llu %llu", &running, &waiting) == 2) {
                tick.running = static_cast<double>(running) / 1e9;
                tick.waitingForCore = static_cast<double>(waiting) / 1e9;
            }
        }
        ::close(file);
    }
    return tick;
}

EventLoopProbe::Stall EventLoopProbe::longestStall(Clock::time_point from,
                                                   Clock::time_point to) const {
    const std::vector<Stall> stalls = stallsOver(0, from, to);
    const auto longest =
        std::max_element(stalls.begin(), stalls.end(),
                         [](const Stall& a, const Stall& b) { return a.seconds < b.seconds; });
    return longest == stalls.end() ? Stall{0, from} : *longest;
}

std::vector<EventLoopProbe::Stall> EventLoopProbe::stallsOver(double over, Clock::time_point from,
                                                              Clock::time_point to) const {
    std::vector<Stall> stalls;
    const Tick* previous = &ticks_.front();
    auto gapTo = [&](const Tick& tick) {
        const double gap = secondsBetween(previous->at, tick.at);
        // An overlapping gap counts whole: with from at 100 ms, ticks at 95 and 250 give 155 ms.
        if (tick.at > from && previous->at < to && gap > over) {
            stalls.push_back(Stall{gap, previous->at, tick.running - previous->running,
                                   tick.waitingForCore - previous->waitingForCore});
        }
        previous = &tick;
    };
    std::for_each(ticks_.begin() + 1, ticks_.end(), gapTo);
    // Without this unstored tick, a block that held the timer back until this call would go
    // unseen.
    const Tick last = now();
    gapTo(last);
    return stalls;
}

}  // namespace ley5127::bench
