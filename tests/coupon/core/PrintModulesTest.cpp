#include "coupon/core/PrintModules.h"

#include <gtest/gtest.h>

#include "support/ErrorNumber.h"

namespace ley5127::coupon::core {
namespace {

TEST(DotsPerModule, FewestWholeDotsOfAtLeastAHundredthOfAnInch) {
    const std::pair<int, int> cases[] = {{72, 1},  {96, 1},  {100, 1}, {101, 2},  {203, 3},
                                         {300, 3}, {360, 4}, {600, 6}, {1200, 12}};
    for (const auto& [dpi, dots] : cases) {
        EXPECT_EQ(core::dotsPerModule(dpi), dots) << dpi;
        EXPECT_GE(dots * 25.4 / dpi, 0.254 - 1e-12) << dpi;
        EXPECT_LT((dots - 1) * 25.4 / dpi, 0.254) << dpi;
    }
    EXPECT_EQ(ley5127::testing::errorNumberOf([] { core::dotsPerModule(0); }), 5);
}

}  // namespace
}  // namespace ley5127::coupon::core
