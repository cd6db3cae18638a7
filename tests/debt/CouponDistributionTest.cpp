#include "debt/CouponDistribution.h"

#include <gtest/gtest.h>

#include "BalancesFixture.h"
#include "LineSums.h"
#include "common/RuntimeError.h"

namespace ley5127::debt {
namespace {

using common::Currency;
using testing::balancesOf;
using testing::pesos;
using testing::totalOf;

TEST(CouponAmountFor, PicksTheDownPaymentTheWholeDebtOrOneInstalment) {
    const QVariant empty;
    struct Case {
        QVariant nCodPago;
        QVariant nTipoCont;
        int nCuota;
        CouponAmount expected;
    };
    const Case cases[] = {
        {2, 1, 1, CouponAmount::DownPayment},
        {2, 2, 0, CouponAmount::DownPayment},
        {2, 1, 0, CouponAmount::Instalment},
        {2, 2, 1, CouponAmount::Instalment},
        {2, 1, 3, CouponAmount::Instalment},
        {1, 1, 0, CouponAmount::WholeDebt},
        {1, 2, 0, CouponAmount::WholeDebt},
        {1, 1, 1, CouponAmount::WholeDebt},
        // An empty code matches no condition: one instalment.
        {empty, 1, 0, CouponAmount::Instalment},
        {empty, 2, 1, CouponAmount::Instalment},
        {2, empty, 0, CouponAmount::Instalment},
        {2, empty, 1, CouponAmount::Instalment},
        {1, empty, 0, CouponAmount::WholeDebt},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(couponAmountFor(c.nCodPago, c.nTipoCont, c.nCuota), c.expected)
            << c.nCodPago.toString().toStdString() << "/" << c.nTipoCont.toString().toStdString()
            << "/" << c.nCuota;
    }
}

TEST(DistributeCouponAmount, ThreeEqualLinesAddUpExactly) {
    const auto amounts =
        distributeCouponAmount(balancesOf({{1, 100}, {2, 100}, {3, 100}}, 3), 300, 100);
    EXPECT_EQ(amounts[1], pesos(33.33));
    EXPECT_EQ(amounts[2], pesos(33.33));
    EXPECT_EQ(amounts[3], pesos(33.34));
    EXPECT_EQ(totalOf(amounts), pesos(100));
}

TEST(DistributeCouponAmount, RoundsExactHalvesToEven) {
    const auto amounts = distributeCouponAmount(balancesOf({{1, 50}, {2, 50}}, 2), 100, 0.25);
    EXPECT_EQ(amounts[1], pesos(0.12));
    EXPECT_EQ(amounts[2], pesos(0.13));
}

TEST(DistributeCouponAmount, RemainderGoesToTheLastLineWithAShare) {
    for (const LineBalances& balances :
         {balancesOf({{1, 100}, {2, 100}, {3, 100}, {9, 0}}, 9),
          balancesOf({{1, 100}, {2, 100}, {3, 100}, {11, -50}}, 11)}) {
        const auto amounts = distributeCouponAmount(balances, 300, 100);
        EXPECT_EQ(amounts[3], pesos(33.34));
        EXPECT_EQ(amounts[11], Currency());
        EXPECT_EQ(totalOf(amounts), pesos(100));
    }
}

TEST(DistributeCouponAmount, SevenLinesOfALargeAmountAddUpExactly) {
    const auto amounts = distributeCouponAmount(
        balancesOf({{1, 1}, {2, 1}, {3, 1}, {4, 1}, {5, 1}, {6, 1}, {7, 1}}, 7), 7, 98765432.17);
    EXPECT_EQ(totalOf(amounts), pesos(98765432.17));
    EXPECT_EQ(amounts[1], pesos(14109333.34));  // 14.2857 % of the amount
}

TEST(DistributeCouponAmount, PositiveBalanceWithNoTotalDebtIsDivisionByZero) {
    EXPECT_THROW((void)distributeCouponAmount(balancesOf({{10, 5}}, 10), 0, 100),
                 common::RuntimeError);
    EXPECT_EQ(totalOf(distributeCouponAmount(balancesOf({{10, -5}}, 10), 0, 100)), Currency());
}

}  // namespace
}  // namespace ley5127::debt
