#include "common/Currency.h"

#include <gtest/gtest.h>

#include <limits>

#include "common/RuntimeError.h"

namespace ley5127::common {
namespace {

TEST(Currency, ConvertsFromDoubleToTheNearestTenThousandthHalfToEven) {
    EXPECT_EQ(Currency::fromDouble(1234.5678).units(), 12345678);
    EXPECT_EQ(Currency::fromDouble(0.1).units(), 1000);
    // The product with 10000 is rounded: an exact half goes to even, and 0.00015, whose
    // product is 1.4999999999999998, goes down.
    EXPECT_EQ(Currency::fromDouble(0.00005).units(), 0);
    EXPECT_EQ(Currency::fromDouble(0.00035).units(), 4);
    EXPECT_EQ(Currency::fromDouble(0.00045).units(), 4);
    EXPECT_EQ(Currency::fromDouble(-0.00035).units(), -4);
    EXPECT_EQ(Currency::fromDouble(0.00015).units(), 1);
    EXPECT_EQ(Currency::fromDouble(33.33333333).units(), 333333);
}

TEST(Currency, RoundTripsThroughDouble) {
    const std::int64_t samples[] = {0, 1, -1, 333333, 12345678, 999999999999};
    for (const std::int64_t units : samples) {
        const Currency value = Currency::fromUnits(units);
        EXPECT_EQ(Currency::fromDouble(value.toDouble()), value) << units;
    }
    EXPECT_EQ(Currency::fromUnits(12345).toDouble(), 1.2345);
}

// Summing 0.1 ten times in double misses 1 by a binary fraction; in currency it is exact.
TEST(Currency, AddsExactly) {
    Currency sum;
    double floatingSum = 0;
    for (int i = 0; i < 10; ++i) {
        sum += Currency::fromDouble(0.1);
        floatingSum += 0.1;
    }
    EXPECT_NE(floatingSum, 1.0);
    EXPECT_EQ(sum, Currency::fromDouble(1.0));
    EXPECT_EQ(Currency::fromUnits(5) - Currency::fromUnits(7), Currency::fromUnits(-2));
}

TEST(Currency, OverflowIsARuntimeError) {
    const auto expectOverflow = [](auto action) {
        try {
            action();
            ADD_FAILURE() << "no overflow";
        } catch (const RuntimeError& error) {
            EXPECT_EQ(error.number(), 6);
            EXPECT_EQ(error.description(), QStringLiteral("Desbordamiento"));
        }
    };
    const Currency largest = Currency::fromUnits(std::numeric_limits<std::int64_t>::max());
    const Currency smallest = Currency::fromUnits(std::numeric_limits<std::int64_t>::min());
    expectOverflow([&] { (void)(largest + Currency::fromUnits(1)); });
    expectOverflow([&] { (void)(smallest - Currency::fromUnits(1)); });
    expectOverflow([&] { (void)(Currency() - smallest); });
    expectOverflow([] { (void)Currency::fromDouble(1e15); });
    expectOverflow([] { (void)Currency::fromDouble(std::numeric_limits<double>::quiet_NaN()); });
    EXPECT_EQ(Currency::fromDouble(1e14).units(), 1'000'000'000'000'000'000LL);
}

}  // namespace
}  // namespace ley5127::common
