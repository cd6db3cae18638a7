#pragma once

#include <compare>
#include <cstdint>

namespace ley5127::common {

// A money value: a 64-bit whole number of ten-thousandths, so sums are exact. Conversions and
// arithmetic that leave the range throw RuntimeError::overflow().
class Currency {
  public:
    static constexpr std::int64_t kUnitsPerWhole = 10000;

    constexpr Currency() = default;
    static constexpr Currency fromUnits(std::int64_t units) { return Currency(units); }
    // To the nearest ten-thousandth: the double is multiplied by 10000 and the product rounded
    // half to even, so every amount the program computes in double lands on the same cent. NaN and
    // values out of range overflow.
    static Currency fromDouble(double value);

    constexpr std::int64_t units() const { return units_; }
    double toDouble() const;

    Currency operator+(Currency other) const;
    Currency operator-(Currency other) const;
    Currency& operator+=(Currency other) { return *this = *this + other; }
    Currency& operator-=(Currency other) { return *this = *this - other; }
    constexpr auto operator<=>(const Currency&) const = default;

  private:
    constexpr explicit Currency(std::int64_t units) : units_(units) {}

    std::int64_t units_ = 0;
};

}  // namespace ley5127::common
