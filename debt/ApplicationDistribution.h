#pragma once

#include <array>

#include "debt/LineBalances.h"

namespace ley5127::debt {

// Rows 0..12 by columns 0..2, indexed by discount line as the application form prints them.
using LineTable = std::array<std::array<double, 3>, kTotalsRow + 1>;

// aDeuda: column 1 the line's balance, column 2 its share of the down payment.
// aPorc: column 1 the line's share of the total debt in percent with 4 decimals, column 2 with
// 2 decimals; aPorc[12][2] is the total of column 2.
struct ApplicationDebtLines {
    LineTable aDeuda{};
    LineTable aPorc{};
};

// Splits the down payment over the lines in proportion to their balances. Lines with no
// positive balance keep 0; the remainder line takes what rounding left over, so the shares add
// up to dAnticipo and the two-decimal percentages to 100. A positive balance with a total debt
// of 0 is RuntimeError::divisionByZero().
ApplicationDebtLines distributeDownPayment(const LineBalances& balances, double vDeudTotal,
                                           double dAnticipo);

}  // namespace ley5127::debt
