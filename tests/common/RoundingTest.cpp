#include "common/Rounding.h"

#include <gtest/gtest.h>

namespace ley5127::common {
namespace {

struct RoundingCase {
    double value;
    int decimals;
    double expected;
};

// The product value * 10^n is what gets rounded: a product that lands on a half goes to the
// even digit, one that lands just beside a written half follows its side.
TEST(RoundHalfEven, RoundsTheScaledProductHalfToEven) {
    const RoundingCase cases[] = {
        {2.225, 2, 2.22},           // product 222.5: to even
        {3.825, 2, 3.82},           // product 382.5: to even
        {2.675, 2, 2.68},           // product 267.5: to even, upwards
        {1233.715, 2, 1233.71},     // product 123371.49999999999: down
        {0.125, 2, 0.12},           // exact half
        {0.375, 2, 0.38},           // exact half
        {0.035, 2, 0.04},           // product 3.5000000000000004: up
        {2.5, 0, 2.0},              //
        {3.5, 0, 4.0},              //
        {-2.5, 0, -2.0},            // negative halves too
        {-0.125, 2, -0.12},         //
        {33.33333333, 4, 33.3333},  //
        {66.66666666, 4, 66.6667},  //
        {1.0051, 2, 1.01},          // above the half
        {7.0, 2, 7.0},              //
    };
    for (const RoundingCase& c : cases) {
        EXPECT_EQ(roundHalfEven(c.value, c.decimals), c.expected)
            << c.value << " to " << c.decimals << " decimals";
    }
}

TEST(RoundHalfEven, LeavesValuesTooLargeToScaleAlone) {
    EXPECT_EQ(roundHalfEven(1e300, 2), 1e300);
    EXPECT_EQ(roundHalfEven(4503599627370497.0, 0), 4503599627370497.0);
}

TEST(RoundHalfEvenToInteger, SendsOnlyExactHalvesToEven) {
    EXPECT_EQ(roundHalfEvenToInteger(0.5), 0.0);
    EXPECT_EQ(roundHalfEvenToInteger(1.5), 2.0);
    EXPECT_EQ(roundHalfEvenToInteger(-1.5), -2.0);
    EXPECT_EQ(roundHalfEvenToInteger(0.49999999999999994), 0.0);
    EXPECT_EQ(roundHalfEvenToInteger(2.5000000000000004), 3.0);
}

}  // namespace
}  // namespace ley5127::common
