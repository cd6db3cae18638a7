#include "Comparison.h"

#include <cstdio>

namespace ley5127::bench {

namespace {

std::string seconds(double value) {
    char text[32];
    std::snprintf(text, sizeof text, value < 0.01 ? "%.1f us" : "%.3f s",
                  value < 0.01 ? value * 1e6 : value);
    return text;
}

}  // namespace

double Comparison::ratio() const {
    return bound == Bound::AtLeast ? baselineSeconds / measuredSeconds
                                   : measuredSeconds / baselineSeconds;
}

std::string Comparison::report() const {
    char figure[96];
    if (bound == Bound::AtLeast) {
        std::snprintf(figure, sizeof figure, "%.0fx faster (needs at least %.0fx)", ratio(), limit);
    } else {
        std::snprintf(figure, sizeof figure, "%.2fx the baseline (needs at most %.2fx)", ratio(),
                      limit);
    }
    return title + "\n    " + measured + ": " + seconds(measuredSeconds) + "\n    " + baseline +
           ": " + seconds(baselineSeconds) + "\n    " + figure + "  " +
           (passes() ? "OK" : "FAILED");
}

}  // namespace ley5127::bench
