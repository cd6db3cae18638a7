#include "DecimalDigits.h"

#include <charconv>
#include <cmath>
#include <cstdlib>

namespace ley5127::common {

namespace {

constexpr int kSignificantDigits = 15;

// The significant digits of a finite, non-zero |value| and the count of them that stand before
// the decimal point (negative or zero for values below 0.1).
struct Significand {
    std::string digits;
    int pointPosition = 0;
};

Significand significandOf(double magnitude) {
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, magnitude,
                                      std::chars_format::scientific, kSignificantDigits - 1);
    const std::string text(buffer, result.ptr);
    const auto exponentAt = text.find('e');
    Significand significand;
    for (std::size_t i = 0; i < exponentAt; ++i) {
        if (text[i] != '.') {
            significand.digits.push_back(text[i]);
        }
    }
    significand.pointPosition = std::atoi(text.c_str() + exponentAt + 1) + 1;
    return significand;
}

// Adds one unit to the last digit of digits, carrying leftwards; returns true when the carry
// runs off the left end (all nines).
bool incrementDigits(std::string& digits) {
    for (auto it = digits.rbegin(); it != digits.rend(); ++it) {
        if (*it != '9') {
            ++*it;
            return false;
        }
        *it = '0';
    }
    return true;
}

}  // namespace

FixedDigits toFixedDigits(double value, int decimals) {
    FixedDigits fixed;
    fixed.fraction.assign(static_cast<std::size_t>(decimals), '0');
    if (value == 0.0 || !std::isfinite(value)) {
        return fixed;
    }
    Significand sig = significandOf(std::fabs(value));
    const int kept = sig.pointPosition + decimals;
    if (kept < 0) {
        return fixed;
    }
    std::string digits = sig.digits.substr(0, static_cast<std::size_t>(kept));
    const bool roundUp = static_cast<std::size_t>(kept) < sig.digits.size() &&
                         sig.digits[static_cast<std::size_t>(kept)] >= '5';
    int pointPosition = sig.pointPosition;
    if (roundUp && incrementDigits(digits)) {
        digits.insert(digits.begin(), '1');
        ++pointPosition;
    }
    // Digits now hold the value times 10^decimals; pad on the right for the decimals that the
    // 15 significant digits did not reach, and on the left for values below one.
    const auto wanted = static_cast<std::size_t>(pointPosition + decimals);
    if (digits.size() < wanted) {
        digits.append(wanted - digits.size(), '0');
    }
    if (digits.size() < static_cast<std::size_t>(decimals)) {
        digits.insert(0, static_cast<std::size_t>(decimals) - digits.size(), '0');
    }
    const std::size_t integerLength = digits.size() - static_cast<std::size_t>(decimals);
    fixed.integer = digits.substr(0, integerLength);
    fixed.fraction = digits.substr(integerLength);
    const auto firstSignificant = fixed.integer.find_first_not_of('0');
    fixed.integer = firstSignificant == std::string::npos ? std::string()
                                                          : fixed.integer.substr(firstSignificant);
    fixed.negative = value < 0 && (!fixed.integer.empty() ||
                                   fixed.fraction.find_first_not_of('0') != std::string::npos);
    return fixed;
}

}  // namespace ley5127::common
