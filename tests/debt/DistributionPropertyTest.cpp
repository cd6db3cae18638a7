// Generated presentations: whatever the balances and the line named for the remainder, the
// shares add up to the amount distributed and the two-decimal percentages to 100.
#include <gtest/gtest.h>

#include <cmath>
#include <random>

#include "common/Rounding.h"
#include "debt/ApplicationDistribution.h"
#include "debt/CouponDistribution.h"

namespace ley5127::debt {
namespace {

constexpr int kPresentations = 4000;

struct GeneratedPresentation {
    LineBalances balances;
    bool nUltLineaAsQueried = true;
    double totalDebt = 0;
    double amount = 0;
};

// Balances in cents, most positive, some zero or negative; nUltLinea as the queries choose it
// (the highest tax line, or 11/10 when not zero) or, now and then, any line at all, which the
// split must withstand as well. The total
// debt is at least the positive balances.
class PresentationGenerator {
  public:
    GeneratedPresentation next() {
        GeneratedPresentation p;
        for (int line = kFirstLine; line <= kLastLine; ++line) {
            const int kind = pick(0, 9);
            const double cents = kind < 6 ? pick(1, 500'000'000) : kind < 8 ? 0 : -pick(1, 50'000);
            p.balances.saldo[static_cast<std::size_t>(line)] = cents / 100.0;
            if (line <= 9 && kind < 8) {
                p.balances.nUltLinea = line;
            }
            if (cents > 0) {
                p.totalDebt += cents / 100.0;
            }
        }
        if (p.balances.saldo[kInterestLine] != 0) {
            p.balances.nUltLinea = kInterestLine;
        } else if (p.balances.saldo[kUpdateLine] != 0) {
            p.balances.nUltLinea = kUpdateLine;
        }
        if (pick(0, 9) == 0) {
            p.balances.nUltLinea = pick(0, kTotalsRow);
            p.nUltLineaAsQueried = false;
        }
        if (pick(0, 3) == 0) {  // debt that falls on no line of the breakdown
            p.totalDebt += pick(1, 1'000'000) / 100.0;
        }
        p.amount = pick(0, 2) == 0 ? p.totalDebt : std::round(p.totalDebt * pick(1, 100)) / 100.0;
        return p;
    }

  private:
    int pick(int low, int high) { return std::uniform_int_distribution<int>(low, high)(random_); }

    std::mt19937 random_{5127};
};

bool anyPositive(const LineBalances& balances) {
    for (int line = kFirstLine; line <= kLastLine; ++line) {
        if (balances.saldo[static_cast<std::size_t>(line)] > 0) {
            return true;
        }
    }
    return false;
}

TEST(DistributionProperty, CouponSharesAddUpExactlyToTheAmount) {
    PresentationGenerator generator;
    for (int n = 0; n < kPresentations; ++n) {
        const GeneratedPresentation p = generator.next();
        const LineAmounts amounts = distributeCouponAmount(p.balances, p.totalDebt, p.amount);
        common::Currency total;
        for (int line = kFirstLine; line <= kLastLine; ++line) {
            const auto i = static_cast<std::size_t>(line);
            total += amounts[i];
            if (p.balances.saldo[i] <= 0) {
                ASSERT_EQ(amounts[i], common::Currency()) << "presentation " << n;
            }
        }
        // The line the queries name takes the remainder whenever it gets a share.
        const auto named = static_cast<std::size_t>(p.balances.nUltLinea);
        if (p.nUltLineaAsQueried && p.balances.saldo[named] > 0) {
            ASSERT_EQ(remainderLine(p.balances), p.balances.nUltLinea) << "presentation " << n;
        }
        const auto expected =
            anyPositive(p.balances) ? common::Currency::fromDouble(p.amount) : common::Currency();
        ASSERT_EQ(total, expected) << "presentation " << n;
    }
}

TEST(DistributionProperty, ApplicationSharesAddUpAndPercentagesMakeAHundred) {
    PresentationGenerator generator;
    for (int n = 0; n < kPresentations; ++n) {
        const GeneratedPresentation p = generator.next();
        const ApplicationDebtLines lines = distributeDownPayment(p.balances, p.totalDebt, p.amount);
        double shares = 0;
        double percentages = 0;
        for (int line = kFirstLine; line <= kLastLine; ++line) {
            const auto i = static_cast<std::size_t>(line);
            shares += lines.aDeuda[i][2];
            percentages += lines.aPorc[i][2];
        }
        const bool distributed = anyPositive(p.balances);
        // Floating error only: far below a cent.
        ASSERT_NEAR(shares, distributed ? p.amount : 0.0, 1e-6) << "presentation " << n;
        ASSERT_NEAR(percentages, distributed ? 100.0 : 0.0, 1e-9) << "presentation " << n;
        ASSERT_EQ(common::roundHalfEven(lines.aPorc[kTotalsRow][2], 2), distributed ? 100.0 : 0.0)
            << "presentation " << n;
    }
}

}  // namespace
}  // namespace ley5127::debt
