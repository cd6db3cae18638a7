#include "Rounding.h"

#include <array>
#include <cmath>

namespace ley5127::common {

namespace {

constexpr std::array<double, 16> kPowersOfTen = {1e0, 1e1, 1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                                 1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};

// From 2^52 up every double is whole.
constexpr double kFirstWholeOnly = 4503599627370496.0;

}  // namespace

double roundHalfEvenToInteger(double value) {
    if (!std::isfinite(value) || std::fabs(value) >= kFirstWholeOnly) {
        return value;
    }
    const double below = std::floor(value);
    const double fraction = value - below;  // exact below 2^52
    if (fraction > 0.5) {
        return below + 1.0;
    }
    if (fraction < 0.5) {
        return below;
    }
    return std::fmod(below, 2.0) == 0.0 ? below : below + 1.0;
}

double roundHalfEven(double value, int decimals) {
    const double scale = kPowersOfTen.at(static_cast<std::size_t>(decimals));
    const double scaled = value * scale;
    // A product that is already whole needs no rounding, and dividing it back could lose bits.
    if (!std::isfinite(scaled) || std::fabs(scaled) >= kFirstWholeOnly) {
        return value;
    }
    return roundHalfEvenToInteger(scaled) / scale;
}

}  // namespace ley5127::common
