#pragma once

#include <initializer_list>
#include <utility>

#include "debt/LineBalances.h"

namespace ley5127::debt::testing {

// Balances of the given lines (all others 0) with the line the queries named for the remainder.
inline LineBalances balancesOf(std::initializer_list<std::pair<int, double>> lines, int nUltLinea) {
    LineBalances balances;
    for (const auto& [line, saldo] : lines) {
        balances.saldo[static_cast<std::size_t>(line)] = saldo;
    }
    balances.nUltLinea = nUltLinea;
    return balances;
}

}  // namespace ley5127::debt::testing
