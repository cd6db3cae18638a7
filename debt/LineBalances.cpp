#include "LineBalances.h"

namespace ley5127::debt {

namespace {

bool receivesShare(const LineBalances& balances, int line) {
    return balances.saldo[static_cast<std::size_t>(line)] > 0;
}

}  // namespace

int remainderLine(const LineBalances& balances) {
    for (int line = kLastLine; line >= kFirstLine; --line) {
        if (receivesShare(balances, line)) {
            return line;
        }
    }
    return 0;
}

bool anyLineHasShare(const LineBalances& balances) {
    return remainderLine(balances) != 0;
}

}  // namespace ley5127::debt
