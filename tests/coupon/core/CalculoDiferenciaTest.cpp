#include "coupon/core/CalculoDiferencia.h"

#include <gtest/gtest.h>

#include "support/ErrorNumber.h"

namespace ley5127::coupon::core {
namespace {

using ley5127::testing::errorNumberOf;

struct DayCount {
    QDate later;
    QDate earlier;
    int days;
};

// Each case by its dates, so that its test's name is the same in every run of the suite.
void PrintTo(const DayCount& c, std::ostream* out) {
    *out << c.earlier.toString(Qt::ISODate).toStdString() << " to "
         << c.later.toString(Qt::ISODate).toStdString();
}

class CalculoDiferenciaCases : public ::testing::TestWithParam<DayCount> {};

TEST_P(CalculoDiferenciaCases, CountsThirtyDayMonths) {
    const DayCount& c = GetParam();
    EXPECT_EQ(core::CalculoDiferencia(c.later, c.earlier), c.days);
}

INSTANTIATE_TEST_SUITE_P(MonthsOfThirtyDays, CalculoDiferenciaCases,
                         ::testing::Values(DayCount{{2002, 3, 1}, {2002, 1, 31}, 30},
                                           DayCount{{2002, 3, 1}, {2002, 2, 28}, 3},
                                           DayCount{{2002, 1, 1}, {2001, 12, 31}, 0},
                                           DayCount{{2002, 5, 17}, {2002, 5, 17}, 0},
                                           DayCount{{2002, 1, 31}, {2002, 3, 1}, -30},
                                           DayCount{{2003, 1, 10}, {2002, 1, 10}, 360},
                                           DayCount{{2002, 2, 1}, {2002, 1, 31}, 0}));

TEST(CalculoDiferencia, InvalidDateIsInvalidUseOfNull) {
    EXPECT_EQ(errorNumberOf([] { core::CalculoDiferencia(QDate(), QDate(2002, 1, 1)); }), 94);
}

TEST(DiasVencidos, SixteenBitsOrOverflow) {
    EXPECT_EQ(core::diasVencidos({2002, 3, 1}, {2002, 1, 31}), 30);
    // 91 years of 360 days is 32760 days, the most a coupon can be overdue; one more year is not.
    EXPECT_EQ(core::diasVencidos({2091, 1, 1}, {2000, 1, 1}), 32760);
    EXPECT_EQ(errorNumberOf([] { core::diasVencidos({2092, 1, 1}, {2000, 1, 1}); }), 6);
    EXPECT_EQ(errorNumberOf([] { core::diasVencidos({1908, 1, 1}, {2000, 1, 1}); }), 6);
}

}  // namespace
}  // namespace ley5127::coupon::core
