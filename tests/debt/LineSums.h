#pragma once

#include "debt/ApplicationDistribution.h"
#include "debt/CouponDistribution.h"

namespace ley5127::debt::testing {

inline common::Currency pesos(double amount) {
    return common::Currency::fromDouble(amount);
}

// The coupon amounts of lines 1..11 added up in currency, as the coupon total is.
inline common::Currency totalOf(const LineAmounts& amounts) {
    common::Currency total;
    for (int line = kFirstLine; line <= kLastLine; ++line) {
        total += amounts[static_cast<std::size_t>(line)];
    }
    return total;
}

// The down-payment shares of lines 1..11.
inline double sharesTotal(const ApplicationDebtLines& lines) {
    double total = 0;
    for (int line = kFirstLine; line <= kLastLine; ++line) {
        total += lines.aDeuda[static_cast<std::size_t>(line)][2];
    }
    return total;
}

}  // namespace ley5127::debt::testing
