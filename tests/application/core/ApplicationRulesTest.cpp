/*
 * Checks two printing rules as plain functions, on values built in memory, with no window or
 * tables. presentationRejection answers with no value when the presentation may be printed and
 * with the message otherwise, while determinationSheetProblem answers with an empty text when the
 * sheet has something to list.
 */
#include <gtest/gtest.h>

#include "application/core/DeterminationSheetChecks.h"
#include "application/core/PresentationCheck.h"
#include "data/QueryRows.h"

namespace ley5127::application::core {
namespace {

TEST(ApplicationRulesTest, AFinancedPlanNeedsItsInstalmentAmount) {
    const QVariant none;
    const std::optional<QString> printable;
    // Only payment code 2 makes the instalment compulsory, and it must then be above zero. With
    // code 1, or no code, even an empty amount passes.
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
        moratorium::CheckedPresentation presentation;
        presentation.row.nCodPago = nCodPago;
        presentation.row.nImpCtaSin = nImpCtaSin;
        EXPECT_EQ(presentationRejection(presentation), expected);
    }
    EXPECT_EQ(presentationRejection(std::nullopt), kPresentacionInexistente);
}

TEST(ApplicationRulesTest, TheSheetNeedsADebtLine) {
    const QStringList columns{QStringLiteral("NLINEA"), QStringLiteral("CCODIMPUES")};
    EXPECT_FALSE(determinationSheetProblem(data::QueryRows(columns, {})).isEmpty());
    EXPECT_TRUE(determinationSheetProblem(data::QueryRows(columns, {{1, QVariant()}})).isEmpty())
        << "an empty value prints as an empty text";
}

}  // namespace
}  // namespace ley5127::application::core
