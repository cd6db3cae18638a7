// The application window's steps driven without the window, on moratorium tables written by
// python3-dbf: what each step reads, what it hands the reports and when, and what it answers.
#include <gtest/gtest.h>

#include "ApplicationTables.h"
#include "RecordingReports.h"
#include "application/core/PresentationCheck.h"
#include "application/core/SolicitudWorkflow.h"
#include "common/RuntimeError.h"
#include "support/TestDatabase.h"

namespace ley5127::application::testing {
namespace {

using core::SolicitudWorkflow;

// The tables are written and linked once for the whole suite, since the tests only read them.
// Reports and workflow are built anew for each test, so no validated presentation or recorded
// print carries over.
class SolicitudWorkflowTest : public ::testing::Test {
  protected:
    static void SetUpTestSuite() {
        program_ = new ley5127::testing::TestDatabase;
        program_->linkMoratorium(applicationTables());
    }
    static void TearDownTestSuite() {
        delete program_;
        program_ = nullptr;
    }
    static data::Database& db() { return program_->db(); }

    // The presentation check of nPresen, read and then taken by the workflow.
    std::optional<QString> check(int nPresen) {
        // Reading needs only the database and the number; it is checkPresentation that makes the
        // workflow hold the result.
        return workflow_.checkPresentation(SolicitudWorkflow::readPresentation(db(), nPresen));
    }
    int validated() const {
        const moratorium::CheckedPresentation* presentation = workflow_.presentation();
        // 0 means that the workflow holds no presentation; no fixture row has that number.
        return presentation == nullptr ? 0 : presentation->row.nPresen.toInt();
    }

    // Must stay above workflow_, which is built from it: members are initialised in the order of
    // their declaration.
    RecordingReports reports_;
    SolicitudWorkflow workflow_{reports_};
    static inline ley5127::testing::TestDatabase* program_ = nullptr;
};

TEST_F(SolicitudWorkflowTest, TheCheckValidatesAPrintablePresentationOnly) {
    const std::optional<QString> printable;
    const struct {
        int nPresen;
        std::optional<QString> rejection;
        int validated;
    } cases[] = {
        {202, printable, 202},
        {999, core::kPresentacionInexistente, 0},
        {404, core::kPresentacionInexistente, 0},  // its locality is missing
        {321, core::kSinDiskette, 0},
        {311, printable, 311},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.nPresen);
        // Validating 101 first gives the workflow something to lose. A rejected case must then end
        // at 0, which shows that the rejection cleared the earlier presentation and did not merely
        // fail to set a new one.
        ASSERT_EQ(check(101), printable);
        EXPECT_EQ(check(c.nPresen), c.rejection);
        EXPECT_EQ(validated(), c.validated);
    }
    // 311, the last case of the loop, is still the one held.
    EXPECT_EQ(workflow_.presentation()->row.cApyNom, QStringLiteral("CONTADO CUOTA VACÍA"));
    EXPECT_EQ(workflow_.presentation()->rows.rowCount(), 1);
    EXPECT_TRUE(reports_.prints.isEmpty());
}

// The workflow takes the presentation before it applies the rule, so when comparing the payment
// code "X" with a number throws error 13 (type mismatch), 808 is already held and stays so.
TEST_F(SolicitudWorkflowTest, ARuleThatCannotReadTheRowLeavesItValidated) {
    moratorium::CheckedPresentation unreadable;
    unreadable.row.nPresen = 808;
    unreadable.row.nCodPago = QStringLiteral("X");
    try {
        workflow_.checkPresentation(unreadable);
        FAIL() << "a payment code that is no number was taken";
    } catch (const common::RuntimeError& error) {
        EXPECT_EQ(error.number(), 13);
    }
    EXPECT_EQ(validated(), 808);
}

TEST_F(SolicitudWorkflowTest, TheFormIsReadThenShown) {
    ASSERT_EQ(check(101), std::nullopt);
    const core::ApplicationForm form =
        SolicitudWorkflow::readApplicationForm(db(), *workflow_.presentation());
    EXPECT_TRUE(reports_.prints.isEmpty()) << "reading shows nothing";
    EXPECT_EQ(form.presentation.row.nPresen.toInt(), 101);
    EXPECT_EQ(form.vDeudTotal.toDouble(), 750.0);
    EXPECT_EQ(form.dAnticipo, 75.0);

    // Showing is a separate step that works from the form already read.
    workflow_.showApplicationForm(form, nullptr);
    ASSERT_EQ(reports_.prints.size(), 1);
    const RecordingReports::Print& shown = reports_.prints.first();
    EXPECT_EQ(shown.document, QStringLiteral("application"));
    EXPECT_EQ(shown.nPresen, 101);
    // Line 1 holds the tax, 10 the update and 11 the interest; the down payment is split by share.
    for (const auto& [line, debt, share] :
         {std::tuple{1, 600.0, 60.0}, std::tuple{10, 100.0, 10.0}, std::tuple{11, 50.0, 5.0}}) {
        // The down payment of 75 is a tenth of the 750 owed, so each line bears a tenth of its
        // debt: 60 + 10 + 5 = 75.
        EXPECT_EQ(shown.lineas.aDeuda[line][1], debt) << "line " << line;
        EXPECT_EQ(shown.lineas.aDeuda[line][2], share) << "line " << line;
    }
}

// 505 passes the check and has a debt line, so the empty down payment alone causes error 94
// (invalid use of null).
TEST_F(SolicitudWorkflowTest, AnEmptyDownPaymentStopsTheFormBeforeItsBreakdown) {
    ASSERT_EQ(check(505), std::nullopt);
    try {
        SolicitudWorkflow::readApplicationForm(db(), *workflow_.presentation());
        FAIL() << "a form was read without a down payment";
    } catch (const common::RuntimeError& error) {
        EXPECT_EQ(error.number(), 94);
    }
}

// 707 passes the presentation check although it has no detail lines. Reading its sheet succeeds
// too, with 0 rows, and only the show step answers with the problem and hands nothing to the
// reports.
TEST_F(SolicitudWorkflowTest, TheSheetIsShownOnlyWithADebtLine) {
    const QString noLines = QStringLiteral(
        "No puede imprimirse la Planilla Determinativa: la presentación no tiene líneas de deuda");
    const struct {
        int nPresen;
        int lines;
        std::optional<QString> problem;
    } cases[] = {{101, 1, std::nullopt}, {606, 1, std::nullopt}, {707, 0, noLines}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.nPresen);
        // One recorder serves all the cases, so earlier prints must go before counting.
        reports_.prints.clear();
        ASSERT_EQ(check(c.nPresen), std::nullopt);
        const core::DeterminationSheet sheet =
            SolicitudWorkflow::readDeterminationSheet(db(), workflow_.presentation()->row);
        EXPECT_EQ(sheet.presentation.cApyNom, workflow_.presentation()->row.cApyNom);
        EXPECT_EQ(sheet.rsPlanilla.rowCount(), c.lines);
        EXPECT_TRUE(reports_.prints.isEmpty()) << "reading shows nothing";

        EXPECT_EQ(workflow_.showDeterminationSheet(sheet, nullptr), c.problem);
        ASSERT_EQ(reports_.prints.size(), c.problem ? 0 : 1);
        if (!c.problem) {
            EXPECT_EQ(reports_.prints.first().document, QStringLiteral("sheet"));
            EXPECT_EQ(reports_.prints.first().nPresen, c.nPresen);
            EXPECT_EQ(reports_.prints.first().sheetLines, c.lines);
        }
    }
}

}  // namespace
}  // namespace ley5127::application::testing
