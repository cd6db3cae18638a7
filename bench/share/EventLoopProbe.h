// How long the GUI thread's event loop goes without turning: a 10 ms timer on that thread whose
// ticks are noted; a tick fires late when the thread was busy elsewhere. With each tick the
// thread's own running time and its wait for a free core (Linux's schedstat) are noted too, so
// that a stall can be told apart from a machine too busy to run the thread.
#pragma once

#include <QTimer>
#include <vector>

#include "BenchClock.h"

namespace ley5127::bench {

class EventLoopProbe {
  public:
    static constexpr int kIntervalMs = 10;

    struct Stall {
        double seconds = 0;
        Clock::time_point began;
        double running = 0;         // seconds the GUI thread ran meanwhile
        double waitingForCore = 0;  // seconds it was ready to run but had no core
    };

    // Ticks from now on, on the calling thread's event loop.
    EventLoopProbe();

    // The largest gap between consecutive ticks that overlaps [from, to]: the longest the event
    // loop stood still then, the interval included. The time after the last tick counts as a
    // gap up to now.
    Stall longestStall(Clock::time_point from, Clock::time_point to) const;
    // Every gap over `over` seconds that overlaps [from, to], in order.
    std::vector<Stall> stallsOver(double over, Clock::time_point from, Clock::time_point to) const;
    // The ticks so far.
    std::size_t ticks() const { return ticks_.size(); }

  private:
    struct Tick {
        Clock::time_point at;
        double running = 0;
        double waitingForCore = 0;
    };
    static Tick now();

    QTimer timer_;
    std::vector<Tick> ticks_;
};

}  // namespace ley5127::bench
