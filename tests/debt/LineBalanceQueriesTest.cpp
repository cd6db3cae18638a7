// The balances per discount line, read through the engine from tables written by python3-dbf.
#include "debt/LineBalanceQueries.h"

#include <gtest/gtest.h>

#include "MoratoriumFixture.h"
#include "common/RuntimeError.h"
#include "data/DbError.h"
#include "support/TestDatabase.h"

namespace ley5127::debt {
namespace {

using testing::DetailAmounts;
using testing::detailRow;

constexpr int kPresentation = 7;

QVariantMap row(const QString& code, const DetailAmounts& amounts) {
    return detailRow(kPresentation, code, amounts);
}

QVariantMap withBlank(QVariantMap detail, const QString& column) {
    detail[column] = QVariant();
    return detail;
}

class LineBalanceQueries : public ::testing::Test {
  protected:
    LineBalances load(const QList<QVariantMap>& details, int highestLine = kTotalsRow) {
        scratch_.linkMoratorium({testing::table("t591Det", details), testing::taxCodes()});
        return loadLineBalances(scratch_.db(), kPresentation, highestLine);
    }

    int errorNumberOf(const QList<QVariantMap>& details, int highestLine = kTotalsRow) {
        try {
            (void)load(details, highestLine);
        } catch (const common::RuntimeError& error) {
            return error.number();
        }
        return 0;
    }

    ley5127::testing::TestDatabase scratch_;
};

TEST_F(LineBalanceQueries, SumsTheRowsThatCountPerLineAndAddsUpdateAndInterest) {
    const LineBalances balances = load({
        row("IB", {.impuesto = 1000,
                   .retenciones = 100,
                   .pagosACuenta = 50,
                   .percepciones = 50,
                   .actualizacion = 2,
                   .intereses = 3}),
        row("IB", {.impuesto = 200}),
        row("ib", {.impuesto = 10}),                           // codes ignore letter case
        row("SE", {.impuesto = 300, .retenciones = 400}),      // negative balance: left out
        withBlank(row("INM", {.impuesto = 90}), "NRETENDEC"),  // balance unknown: left out
        row("COM", {.impuesto = 500}),                         // an activity, not a tax
        row("XXX", {.impuesto = 999}),                         // no such code
        row("ACT", {.impuesto = 70, .actualizacion = 1}),
        row("REC", {.impuesto = 30, .intereses = 4}),
        detailRow(8, "IB", {.impuesto = 999, .actualizacion = 1000, .intereses = 1000}),
    });
    EXPECT_DOUBLE_EQ(balances.saldo[1], 1010);
    for (const int line : {2, 3, 5}) {
        EXPECT_EQ(balances.saldo[static_cast<std::size_t>(line)], 0) << line;
    }
    EXPECT_DOUBLE_EQ(balances.saldo[kUpdateLine], 70 + 3);
    EXPECT_DOUBLE_EQ(balances.saldo[kInterestLine], 30 + 7);
    EXPECT_EQ(balances.nUltLinea, kInterestLine);
}

TEST_F(LineBalanceQueries, TaxesOnLinesTenAndElevenJoinTheUpdateAndInterest) {
    const LineBalances balances = load({
        row("T10", {.impuesto = 400, .actualizacion = 5}),
        row("T11", {.impuesto = 60}),
        row("ACT", {.impuesto = 40}),
    });
    EXPECT_DOUBLE_EQ(balances.saldo[kUpdateLine], 445);
    EXPECT_DOUBLE_EQ(balances.saldo[kInterestLine], 60);
    EXPECT_EQ(balances.nUltLinea, kInterestLine);
}

// Line 11 takes the remainder when it is not zero, then line 10, then the highest tax line,
// whatever its balance.
TEST_F(LineBalanceQueries, NamesTheRemainderLine) {
    struct Case {
        const char* name;
        QList<QVariantMap> details;
        int nUltLinea;
        double update;
        double interest;
    };
    const Case cases[] = {
        {"only update and interest",
         {row("ACT", {.impuesto = 120, .actualizacion = 5}), row("REC", {.impuesto = 30})},
         kInterestLine,
         125,
         30},
        {"no interest",
         {row("IB", {.impuesto = 10}), row("ACT", {.impuesto = 120})},
         kUpdateLine,
         120,
         0},
        {"negative interest", {row("IB", {.impuesto = 10, .intereses = -5})}, kInterestLine, 0, -5},
        {"highest tax line at zero",
         {row("IB", {.impuesto = 10}), row("AUT", {.impuesto = 50, .pagosACuenta = 50})},
         4,
         0,
         0},
        {"no detail rows", {}, 0, 0, 0},
    };
    for (const Case& c : cases) {
        const LineBalances balances = load(c.details);
        EXPECT_EQ(balances.nUltLinea, c.nUltLinea) << c.name;
        EXPECT_DOUBLE_EQ(balances.saldo[kUpdateLine], c.update) << c.name;
        EXPECT_DOUBLE_EQ(balances.saldo[kInterestLine], c.interest) << c.name;
    }
}

TEST_F(LineBalanceQueries, ADiscountLineOutsideTheTableIsASubscriptError) {
    EXPECT_EQ(errorNumberOf({row("T13", {.impuesto = 1})}, kTotalsRow), 9);
    EXPECT_EQ(errorNumberOf({row("T12", {.impuesto = 1})}, kLastLine), 9);

    const LineBalances application = load({row("T12", {.impuesto = 1})}, kTotalsRow);
    EXPECT_DOUBLE_EQ(application.saldo[kTotalsRow], 1);
    EXPECT_EQ(application.nUltLinea, kTotalsRow);
}

TEST_F(LineBalanceQueries, AnEmptySumIsAnInvalidUseOfNull) {
    EXPECT_EQ(errorNumberOf({withBlank(row("IB", {.impuesto = 1}), "NACTUALPAR")}), 94);
    EXPECT_EQ(errorNumberOf({withBlank(row("IB", {.impuesto = 1}), "NINTRESPAR")}), 94);
    EXPECT_EQ(errorNumberOf({withBlank(row("REC", {}), "NIMPUESDEC")}), 94);
}

TEST_F(LineBalanceQueries, UnlinkedTablesAreTheEngineError) {
    try {
        (void)loadLineBalances(scratch_.db(), kPresentation, kTotalsRow);
        FAIL() << "no error";
    } catch (const data::DbError& error) {
        EXPECT_EQ(error.number(), data::ErrorNumber::TableNotFound);
    }
}

}  // namespace
}  // namespace ley5127::debt
