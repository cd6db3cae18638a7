#pragma once

#include <QString>
#include <vector>

#include "BenchClock.h"

namespace ley5127::bench {

// The middle value (the mean of the two middle ones for an even count); 0 for none.
double median(std::vector<double> seconds);

// Wall times of named steps over many runs, kept in the order the steps first ran.
class StepTimings {
  public:
    template <class Work>
    void time(const char* step, Work&& work) {
        samplesOf(step).push_back(secondsOf(work));
    }

    // Each step's median in milliseconds and its share of the sum of the medians.
    void print() const;

  private:
    struct Step {
        QString name;
        std::vector<double> seconds;
    };
    std::vector<double>& samplesOf(const char* step);

    std::vector<Step> steps_;
};

}  // namespace ley5127::bench
