#include "ApplicationDistribution.h"

#include "ShareOfDebt.h"
#include "common/Rounding.h"

namespace ley5127::debt {

namespace {

constexpr std::size_t kBalance = 1;
constexpr std::size_t kShare = 2;
constexpr std::size_t kPercent4 = 1;
constexpr std::size_t kPercent2 = 2;

}  // namespace

ApplicationDebtLines distributeDownPayment(const LineBalances& balances, double vDeudTotal,
                                           double dAnticipo) {
    using common::roundHalfEven;
    ApplicationDebtLines result;
    for (std::size_t row = 0; row < result.aDeuda.size(); ++row) {
        result.aDeuda[row][kBalance] = balances.saldo[row];
    }
    const int lastShare = remainderLine(balances);
    double percent4Total = 0;
    double percent2Total = 0;
    double amountTotal = 0;
    for (int line = kFirstLine; line <= kLastLine; ++line) {
        const auto i = static_cast<std::size_t>(line);
        const double balance = balances.saldo[i];
        if (balance <= 0) {
            continue;
        }
        auto& porc = result.aPorc[i];
        auto& deuda = result.aDeuda[i];
        porc[kPercent4] = percentOfDebt(balance, vDeudTotal);
        porc[kPercent2] = roundHalfEven(porc[kPercent4], 2);
        // The four-decimal percentage is the base of the share, not the two-decimal one.
        deuda[kShare] = roundHalfEven(porc[kPercent4] * dAnticipo / 100, 2);
        percent4Total += porc[kPercent4];
        percent2Total += porc[kPercent2];
        amountTotal += deuda[kShare];
        if (line == lastShare) {
            porc[kPercent4] += 100 - percent4Total;
            porc[kPercent2] += 100 - roundHalfEven(percent2Total, 2);
            deuda[kShare] = dAnticipo > 0 ? dAnticipo - amountTotal + deuda[kShare] : 0;
        }
        result.aPorc[kTotalsRow][kPercent2] += porc[kPercent2];
    }
    return result;
}

}  // namespace ley5127::debt
