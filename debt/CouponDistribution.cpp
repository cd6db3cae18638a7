#include "CouponDistribution.h"

#include "ShareOfDebt.h"
#include "common/Rounding.h"
#include "common/VariantNumber.h"

namespace ley5127::debt {

namespace {

constexpr double kContado = 1;
constexpr double kFinanciado = 2;

}  // namespace

CouponAmount couponAmountFor(const QVariant& nCodPago, const QVariant& nTipoCont, int nCuota) {
    using common::holdsNumber;
    if (holdsNumber(nCodPago, kFinanciado) && ((holdsNumber(nTipoCont, 1) && nCuota == 1) ||
                                               (holdsNumber(nTipoCont, 2) && nCuota == 0))) {
        return CouponAmount::DownPayment;
    }
    return holdsNumber(nCodPago, kContado) ? CouponAmount::WholeDebt : CouponAmount::Instalment;
}

LineAmounts distributeCouponAmount(const LineBalances& balances, double nDeudTotal,
                                   double nImpDistrib) {
    using common::Currency;
    LineAmounts aImpLinea{};
    const int lastShare = remainderLine(balances);
    Currency total;
    for (int line = kFirstLine; line <= kLastLine; ++line) {
        const auto i = static_cast<std::size_t>(line);
        const double balance = balances.saldo[i];
        if (balance <= 0) {
            continue;
        }
        const double percent = percentOfDebt(balance, nDeudTotal);
        aImpLinea[i] = Currency::fromDouble(common::roundHalfEven(percent * nImpDistrib / 100, 2));
        total += aImpLinea[i];
        if (line == lastShare) {
            aImpLinea[i] = Currency::fromDouble(nImpDistrib) - total + aImpLinea[i];
        }
    }
    return aImpLinea;
}

}  // namespace ley5127::debt
