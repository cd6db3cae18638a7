#include "Currency.h"

#include <cmath>
#include <limits>

#include "Rounding.h"
#include "RuntimeError.h"

namespace ley5127::common {

namespace {

constexpr double kTwoToThe63 = 9223372036854775808.0;

std::int64_t checkedSum(std::int64_t left, std::int64_t right) {
    constexpr auto kMax = std::numeric_limits<std::int64_t>::max();
    constexpr auto kMin = std::numeric_limits<std::int64_t>::min();
    if ((right > 0 && left > kMax - right) || (right < 0 && left < kMin - right)) {
        throw RuntimeError::overflow();
    }
    return left + right;
}

}  // namespace

Currency Currency::fromDouble(double value) {
    const double units = roundHalfEvenToInteger(value * static_cast<double>(kUnitsPerWhole));
    // NaN fails both comparisons.
    if (!(units >= -kTwoToThe63 && units < kTwoToThe63)) {
        throw RuntimeError::overflow();
    }
    return Currency(static_cast<std::int64_t>(units));
}

double Currency::toDouble() const {
    // One correctly rounded division gives the double nearest to the decimal value.
    return static_cast<double>(units_) / static_cast<double>(kUnitsPerWhole);
}

Currency Currency::operator+(Currency other) const {
    return Currency(checkedSum(units_, other.units_));
}

Currency Currency::operator-(Currency other) const {
    if (other.units_ == std::numeric_limits<std::int64_t>::min()) {
        throw RuntimeError::overflow();
    }
    return Currency(checkedSum(units_, -other.units_));
}

}  // namespace ley5127::common
