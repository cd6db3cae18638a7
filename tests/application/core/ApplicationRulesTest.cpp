#include <gtest/gtest.h>

#include "application/core/DeterminationSheetChecks.h"
#include "application/core/PresentationCheck.h"
#include "data/Database.h"
#include "data/Recordset.h"
#include "support/TestDatabase.h"

namespace ley5127::application::core {
namespace {

TEST(PresentationNumberTest, TheLeadingDigitsOfTheField) {
    const std::vector<std::pair<QString, int>> cases{
        {QString(), 0},
        {QStringLiteral("______"), 0},
        {QStringLiteral("1001__"), 1001},
        {QStringLiteral("000042"), 42},
        {QStringLiteral("12_4__"), 12},
        {QStringLiteral(" 12"), 0},
        {QStringLiteral("999999"), 999999},
    };
    for (const auto& [shown, expected] : cases) {
        EXPECT_EQ(presentationNumber(shown), expected) << shown.toStdString();
    }
}

class ApplicationRulesTest : public ::testing::Test {
  protected:
    // One row as the presentation check reads it.
    std::unique_ptr<data::Recordset> presentation(const QVariant& nCodPago,
                                                  const QVariant& nImpCtaSin) {
        return database_.db().openRecordset(QStringLiteral("SELECT ? AS NCODPAGO, ? AS NIMPCTASIN"),
                                            data::RecordsetKind::Snapshot, {nCodPago, nImpCtaSin});
    }
    std::unique_ptr<data::Recordset> noRows() {
        return database_.db().openRecordset(QStringLiteral("SELECT 1 AS NLINEA WHERE 0"),
                                            data::RecordsetKind::Snapshot);
    }

    testing::TestDatabase database_;
};

TEST_F(ApplicationRulesTest, AFinancedPlanNeedsItsInstalmentAmount) {
    const QVariant none;
    const std::optional<QString> printable;
    const std::vector<std::tuple<const char*, QVariant, QVariant, std::optional<QString>>> cases{
        {"one sum without amount", 1, none, printable},
        {"financed with amount", 2, 1500.5, printable},
        {"financed without amount", 2, none, kSinDiskette},
        {"financed, amount 0", 2, 0, kSinDiskette},
        {"financed, negative amount", 2, -3, kSinDiskette},
        {"no payment code", none, none, printable},
    };
    for (const auto& [name, nCodPago, nImpCtaSin, expected] : cases) {
        SCOPED_TRACE(name);
        EXPECT_EQ(presentationRejection(*presentation(nCodPago, nImpCtaSin)), expected);
    }
    EXPECT_EQ(presentationRejection(*noRows()), kPresentacionInexistente);
}

TEST_F(ApplicationRulesTest, TheSheetNeedsADebtLine) {
    EXPECT_FALSE(determinationSheetProblem(*noRows()).isEmpty());
    const auto oneLine = database_.db().openRecordset(
        QStringLiteral("SELECT 1 AS NLINEA, NULL AS CCODIMPUES"), data::RecordsetKind::Snapshot);
    EXPECT_TRUE(determinationSheetProblem(*oneLine).isEmpty())
        << "an empty value prints as an empty text";
}

}  // namespace
}  // namespace ley5127::application::core
