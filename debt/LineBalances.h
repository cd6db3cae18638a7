#pragma once

#include <array>

namespace ley5127::debt {

// Discount lines 1..9 group the taxes by t591Trib.NLINEADISC; line 10 is the update and line 11
// the resarcitory interest. Index 0 and, in the application's table, index 12 exist but take no
// part in the distribution.
inline constexpr int kFirstLine = 1;
inline constexpr int kUpdateLine = 10;
inline constexpr int kInterestLine = 11;
inline constexpr int kLastLine = 11;
inline constexpr int kTotalsRow = 12;

// The debt balance of each discount line of one presentation and the line the queries name to
// take the rounding remainder (nUltLinea).
struct LineBalances {
    std::array<double, kTotalsRow + 1> saldo{};
    int nUltLinea = 0;
};

// The line that takes the rounding remainder of a distribution: the highest-numbered line that
// receives a share (has a positive balance), 0 when none does. That is the line nUltLinea names
// whenever nUltLinea receives a share, since the queries name the highest line with rows or a
// non-zero line 11 or 10; when it receives none, this line takes the remainder instead, so that
// the shares always add up to the amount distributed.
int remainderLine(const LineBalances& balances);

bool anyLineHasShare(const LineBalances& balances);

}  // namespace ley5127::debt
