#pragma once

#include <string>

namespace ley5127::bench {

// One benchmark's figure: the time of what is measured against the time of its baseline, and
// the bound that their ratio must keep.
struct Comparison {
    enum class Bound { AtLeast, AtMost };

    std::string title;
    std::string measured;
    double measuredSeconds = 0;
    std::string baseline;
    double baselineSeconds = 0;
    Bound bound = Bound::AtMost;
    double limit = 0;

    // measured / baseline for an upper bound, baseline / measured (times faster) for a lower one.
    double ratio() const;
    bool passes() const { return bound == Bound::AtLeast ? ratio() >= limit : ratio() <= limit; }
    std::string report() const;
};

}  // namespace ley5127::bench
