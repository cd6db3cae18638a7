#pragma once

namespace ley5127::debt {

// A line's share of the total debt in percent, rounded half to even to 4 decimals. The total
// must not be 0: that is RuntimeError::divisionByZero(), and the command reports it.
double percentOfDebt(double balance, double totalDebt);

}  // namespace ley5127::debt
