#include "debt/ApplicationDistribution.h"

#include <gtest/gtest.h>

#include "BalancesFixture.h"
#include "LineSums.h"
#include "common/RuntimeError.h"

namespace ley5127::debt {
namespace {

using testing::balancesOf;
using testing::sharesTotal;

double percent4(const ApplicationDebtLines& lines, int line) {
    return lines.aPorc[static_cast<std::size_t>(line)][1];
}
double percent2(const ApplicationDebtLines& lines, int line) {
    return lines.aPorc[static_cast<std::size_t>(line)][2];
}
double share(const ApplicationDebtLines& lines, int line) {
    return lines.aDeuda[static_cast<std::size_t>(line)][2];
}
TEST(DistributeDownPayment, ThreeEqualLinesGiveTwoThirdsAndTheRemainder) {
    const auto lines =
        distributeDownPayment(balancesOf({{1, 100}, {2, 100}, {3, 100}}, 3), 300, 100);
    for (const int line : {1, 2}) {
        EXPECT_DOUBLE_EQ(percent4(lines, line), 33.3333);
        EXPECT_DOUBLE_EQ(percent2(lines, line), 33.33);
        EXPECT_DOUBLE_EQ(share(lines, line), 33.33);
    }
    EXPECT_DOUBLE_EQ(percent4(lines, 3), 33.3334);
    EXPECT_DOUBLE_EQ(percent2(lines, 3), 33.34);
    EXPECT_DOUBLE_EQ(share(lines, 3), 33.34);
    EXPECT_DOUBLE_EQ(lines.aPorc[kTotalsRow][2], 100.0);
    EXPECT_DOUBLE_EQ(sharesTotal(lines), 100.0);
    EXPECT_DOUBLE_EQ(lines.aDeuda[2][1], 100.0);  // column 1 keeps the balance
}

// Exact halves at the second decimal go to the even digit, one down and one up here; with half
// away from zero the first line would get 12.13 and the shares would not need the remainder.
TEST(DistributeDownPayment, RoundsExactHalvesToEven) {
    const auto lines = distributeDownPayment(balancesOf({{1, 12.125}, {2, 87.875}}, 2), 100, 0.25);
    EXPECT_DOUBLE_EQ(percent4(lines, 1), 12.125);
    EXPECT_DOUBLE_EQ(percent2(lines, 1), 12.12);
    EXPECT_DOUBLE_EQ(percent2(lines, 2), 87.88);
    EXPECT_DOUBLE_EQ(share(lines, 1), 0.03);  // 12.125% of 0.25 is 0.0303125
    EXPECT_DOUBLE_EQ(share(lines, 2), 0.22);

    const auto halves = distributeDownPayment(balancesOf({{1, 50}, {2, 50}}, 2), 100, 0.25);
    EXPECT_DOUBLE_EQ(share(halves, 1), 0.12);  // 0.125 to even
    EXPECT_DOUBLE_EQ(share(halves, 2), 0.13);  // the remainder
}

TEST(DistributeDownPayment, NoDownPaymentGivesNoSharesButThePercentages) {
    const auto lines = distributeDownPayment(balancesOf({{1, 100}, {2, 100}, {3, 100}}, 3), 300, 0);
    for (int line = kFirstLine; line <= kLastLine; ++line) {
        EXPECT_EQ(share(lines, line), 0.0) << line;
    }
    EXPECT_DOUBLE_EQ(percent2(lines, 3), 33.34);
    EXPECT_DOUBLE_EQ(lines.aPorc[kTotalsRow][2], 100.0);
}

// The line named for the remainder gets no share (zero or negative balance, or the application
// table's line 12): the last line that did get one takes the remainder instead.
TEST(DistributeDownPayment, RemainderGoesToTheLastLineWithAShare) {
    struct Case {
        const char* name;
        LineBalances balances;
    };
    const Case cases[] = {
        {"zero balance", balancesOf({{1, 100}, {2, 100}, {3, 100}, {5, 0}}, 5)},
        {"negative line 11", balancesOf({{1, 100}, {2, 100}, {3, 100}, {11, -50}}, 11)},
        {"line 12", balancesOf({{1, 100}, {2, 100}, {3, 100}, {12, 40}}, 12)},
    };
    for (const Case& c : cases) {
        const auto lines = distributeDownPayment(c.balances, 300, 100);
        EXPECT_DOUBLE_EQ(share(lines, 3), 33.34) << c.name;
        EXPECT_DOUBLE_EQ(percent2(lines, 3), 33.34) << c.name;
        EXPECT_DOUBLE_EQ(sharesTotal(lines), 100.0) << c.name;
        EXPECT_DOUBLE_EQ(lines.aPorc[kTotalsRow][2], 100.0) << c.name;
        for (const int skipped : {5, 11}) {
            EXPECT_EQ(share(lines, skipped), 0.0) << c.name;
            EXPECT_EQ(percent4(lines, skipped), 0.0) << c.name;
        }
    }
}

TEST(DistributeDownPayment, NothingIsDistributedWithoutAPositiveBalance) {
    const auto lines = distributeDownPayment(balancesOf({{1, 0}, {11, -20}}, 11), 0, 100);
    EXPECT_EQ(sharesTotal(lines), 0.0);
    EXPECT_EQ(lines.aPorc[kTotalsRow][2], 0.0);
    EXPECT_EQ(lines.aDeuda[11][1], -20.0);
}

TEST(DistributeDownPayment, PositiveBalanceWithNoTotalDebtIsDivisionByZero) {
    try {
        (void)distributeDownPayment(balancesOf({{1, 100}}, 1), 0, 100);
        FAIL() << "no error";
    } catch (const common::RuntimeError& error) {
        EXPECT_EQ(error.number(), 11);
        EXPECT_EQ(error.description(), QStringLiteral("División por cero"));
    }
}

}  // namespace
}  // namespace ley5127::debt
