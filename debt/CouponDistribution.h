#pragma once

#include <QVariant>
#include <array>

#include "common/Currency.h"
#include "debt/LineBalances.h"

namespace ley5127::debt {

// Index 1..11: the coupon amount that falls on each discount line; index 0 is unused.
using LineAmounts = std::array<common::Currency, kLastLine + 1>;

// What the coupon of instalment nCuota pays (nImpDistrib): the down payment (nAnticipo) for the
// down-payment coupon of a financed plan (instalment 1 for taxpayer type 1, 0 for type 2), the
// whole debt (nDeudTotal) for a plan paid in one sum, and otherwise one instalment without
// financing interest (nImpCtaSin).
enum class CouponAmount { DownPayment, WholeDebt, Instalment };
// An empty code matches none of the conditions, so it gives the instalment.
CouponAmount couponAmountFor(const QVariant& nCodPago, const QVariant& nTipoCont, int nCuota);

// Splits nImpDistrib over the lines in proportion to their balances, in exact currency sums:
// the remainder line takes nImpDistrib less the other lines' shares. A positive balance with a
// total debt of 0 is RuntimeError::divisionByZero(); amounts out of currency range overflow.
LineAmounts distributeCouponAmount(const LineBalances& balances, double nDeudTotal,
                                   double nImpDistrib);

}  // namespace ley5127::debt
