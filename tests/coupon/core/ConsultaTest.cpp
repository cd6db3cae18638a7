// The coupon's data gathered through the engine from tables written by python3-dbf.
#include "coupon/core/Consulta.h"

#include <gtest/gtest.h>

#include "CouponFixture.h"
#include "coupon/core/CouponBarcodeData.h"
#include "data/Database.h"
#include "support/ErrorNumber.h"

namespace ley5127::coupon::core {
namespace {

using common::Currency;
using ley5127::testing::errorNumberOf;
using testing::kTypeOnePlan;
using testing::kTypeTwoPlan;

// The index is the line number, counted from 1, so element 0 is left out of the total.
Currency sumOf(const debt::LineAmounts& lines) {
    Currency total;
    for (std::size_t line = 1; line < lines.size(); ++line) {
        total += lines[line];
    }
    return total;
}

class ConsultaTest : public ::testing::Test {
  protected:
    void SetUp() override { testing::linkTwoPlans(scratch_); }
    data::Database& db() { return scratch_.db(); }

    // Part of the fixture object, which GoogleTest builds anew for each test; the Manchas rows one
    // test inserts go into its own instance.
    ley5127::testing::TestDatabase scratch_;
};

TEST_F(ConsultaTest, InstalmentZeroTakesTheDownPaymentForm) {
    const core::CouponQuery query = core::Consulta(db(), kTypeTwoPlan, 0);
    ASSERT_EQ(query.cuota.pageRows.rowCount(), 1);
    EXPECT_EQ(query.cuota.row.nCuota.toInt(), 0);
    // Due on the presentation date.
    EXPECT_EQ(query.cuota.row.fVencim.toString(), QStringLiteral("2002-01-10"));
    EXPECT_EQ(query.dInteres, 0);
    // This is NANTICIPO of the presentation, not the 100 of an ordinary instalment.
    EXPECT_EQ(sumOf(query.aImpLinea), Currency::fromDouble(200));  // the down payment
}

TEST_F(ConsultaTest, InstalmentAboveZeroTakesTheInstalmentForm) {
    const core::CouponQuery query = core::Consulta(db(), kTypeOnePlan, 2);
    ASSERT_EQ(query.cuota.pageRows.rowCount(), 1);
    EXPECT_EQ(query.cuota.row.nCuota.toInt(), 2);
    // Due on the instalment's date in t591Cuo.
    EXPECT_EQ(query.cuota.row.fVencim.toString(), QStringLiteral("2002-02-15"));
    EXPECT_EQ(query.cuota.row.cApyNom.toString(), QStringLiteral("GARCÍA PÉREZ, JOSÉ"));
    EXPECT_EQ(query.dInteres, 15.5);
    // The lines share out NIMPCTASIN, the amount without interest. The 15.50 stays apart in
    // dInteres, and the two together make the 115.50 stored as NIMPCUOTA.
    EXPECT_EQ(sumOf(query.aImpLinea), Currency::fromDouble(100));  // one instalment
}

TEST_F(ConsultaTest, FinancingInterestByInstalmentAndTaxpayerType) {
    struct Case {
        int nPresen;
        int nCuota;
        double dInteres;
    };
    // The two types number their instalments differently: type 1 counts the down payment as number
    // 1, type 2 as number 0. Interest therefore starts at number 2 in the one and at number 1 in
    // the other.
    const Case cases[] = {
        {kTypeOnePlan, 1, 0},     // the down payment of a type-1 plan
        {kTypeOnePlan, 2, 15.5},  //
        {kTypeOnePlan, 3, 15.5},  //
        {kTypeTwoPlan, 0, 0},     // the down payment of a type-2 plan
        {kTypeTwoPlan, 1, 15.5},  //
        {kTypeTwoPlan, 2, 15.5},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(core::Consulta(db(), c.nPresen, c.nCuota).dInteres, c.dInteres)
            << c.nPresen << "/" << c.nCuota;
    }
}

// Number 0 would be the down payment of 200 for a type-2 plan, as the first test shows. With the
// payment code or the taxpayer type left null, the amount is the 100 of one instalment instead.
TEST(ConsultaEmptyCodes, AnEmptyPaymentCodeOrTaxpayerTypePaysOneInstalment) {
    constexpr int kNoPaymentCode = 3002;
    constexpr int kNoTaxpayerType = 3003;
    QVariantMap noPaymentCode = testing::presentation(kNoPaymentCode, 1, "SIN CÓDIGO");
    // insert replaces the value already under this key, so the column is written as null and not
    // left out of the row.
    noPaymentCode.insert(QStringLiteral("NCODPAGO"), QVariant());
    ley5127::testing::TestDatabase scratch;
    // Neither presentation has rows in t591Cuo. Number 0 needs none, since its due date is the
    // presentation date; the debt lines are added by linkTwoPlans for the extra presentations as
    // well.
    testing::linkTwoPlans(
        scratch, {noPaymentCode, testing::presentation(kNoTaxpayerType, QVariant(), "SIN TIPO")});
    const QLocale locale(QLocale::Spanish, QLocale::Argentina);

    for (const int nPresen : {kNoPaymentCode, kNoTaxpayerType}) {
        const core::CouponQuery query = core::Consulta(scratch.db(), nPresen, 0);
        // The instalment without interest (100.00), split by each line's share of the debt.
        const debt::LineAmounts& lines = query.aImpLinea;
        EXPECT_EQ(lines[1], Currency::fromDouble(40)) << nPresen;
        EXPECT_EQ(lines[2], Currency::fromDouble(25.5)) << nPresen;
        EXPECT_EQ(lines[10], Currency::fromDouble(20)) << nPresen;
        EXPECT_EQ(lines[11], Currency::fromDouble(14.5)) << nPresen;

        core::CouponInputs inputs = query.inputs(true);
        // Fixes the day to the due date, so that no days are overdue whenever the suite runs.
        inputs.hoy = QDate(2002, 1, 10);
        const moratorium::CouponRow& row = query.cuota.row;
        // The figures have to be worked out first, because code128Data takes them along with the
        // row.
        const core::CouponFigures figures = workOutFigures(row, inputs, locale);
        // Office, taxpayer, year, instalment, amount in cents, due date, presentation.
        EXPECT_EQ(core::code128Data(row, figures, locale),
                  QStringLiteral("404") + "20123456789" + "2002" + "00" + "00000010000" +
                      "20020110" + QString::number(nPresen).rightJustified(6, u'0'))
            << nPresen;
    }
}

TEST_F(ConsultaTest, BarcodesOfAnotherPresentationAreNotCarried) {
    db().execute("INSERT INTO Manchas (nPresen, barra, mancha) VALUES (?1, ?2, ?3)",
                 {kTypeTwoPlan, QStringLiteral("}-Cs~"), QByteArray("BM")});
    const core::CouponQuery other = core::Consulta(db(), kTypeOnePlan, 2);
    // A presentation without stored barcodes reads as null in these columns.
    EXPECT_TRUE(other.cuota.pageRows.value(0, "c1").isNull());
    EXPECT_TRUE(other.cuota.pageRows.value(0, "mancha").isNull());
    // The stored row names no instalment, so it is found for number 1 by its presentation alone.
    // Its barra column comes back under the name c1.
    const core::CouponQuery same = core::Consulta(db(), kTypeTwoPlan, 1);
    EXPECT_EQ(same.cuota.pageRows.value(0, "c1").toString(), QStringLiteral("}-Cs~"));
    EXPECT_EQ(same.cuota.pageRows.value(0, "mancha").toByteArray(), QByteArray("BM"));
}

TEST_F(ConsultaTest, TheCouponKeepsItsRowsAsReadAndAnotherReadSeesLaterBarcodes) {
    const core::CouponQuery query = core::Consulta(db(), kTypeOnePlan, 3);
    // Inserted after the first query on purpose: the rows that query holds must not change under
    // the coupon.
    db().execute("INSERT INTO Manchas (nPresen, barra) VALUES (?1, ?2)",
                 {kTypeOnePlan, QStringLiteral("}-Cs~")});
    EXPECT_TRUE(query.cuota.pageRows.value(0, "c1").isNull());
    // Whoever stores a barcode and needs it among the page rows has to run Consulta again.
    const core::CouponQuery again = core::Consulta(db(), kTypeOnePlan, 3);
    ASSERT_EQ(again.cuota.pageRows.rowCount(), 1);
    EXPECT_EQ(again.cuota.row.nCuota.toInt(), 3);
    EXPECT_EQ(again.cuota.pageRows.value(0, "c1").toString(), QStringLiteral("}-Cs~"));
}

TEST(Consulta, EngineErrorsReachTheCaller) {
    // Nothing is linked here, so reading the coupon's tables fails at once and the engine's own
    // number comes through unchanged.
    ley5127::testing::TestDatabase unlinked;
    EXPECT_EQ(errorNumberOf([&] { core::Consulta(unlinked.db(), kTypeOnePlan, 0); }), 3078);

    // A presentation whose locality is missing yields no coupon row: reading it fails before
    // the breakdown runs, which would fail on the debt tables left unlinked here.
    ley5127::testing::TestDatabase scratch;
    // Locality 99 matches no row of t591Loca, which holds only 5; the other columns are filled so
    // that the locality alone is at fault.
    scratch.linkMoratorium({{"t591Pres",
                             {{{"NPRESEN", 4321},
                               {"NCODLOC", 99},
                               {"NCODPAGO", 1},
                               {"NTIPOCONT", 1},
                               {"NDEUDTOTAL", 10.0}}}},
                            {"t591Loca", {{{"NCODLOC", 5}}}}});
    EXPECT_EQ(errorNumberOf([&] { core::Consulta(scratch.db(), 4321, 0); }), 3021);
}

}  // namespace
}  // namespace ley5127::coupon::core
