// The application window's two print commands with the program's reports: each shows its
// document in the modal preview and waits for it; the sheet holds the printer in landscape only
// while it is shown; a sheet that cannot be prepared is reported and the window goes on working.
#include <gtest/gtest.h>

#include <QPrinter>

#include "ReportsFixture.h"
#include "WindowDriver.h"
#include "application/frmSolicitud.h"
#include "application/reports/RenderedSolicitudReports.h"
#include "lookup/KeptPresentationList.h"
#include "moratorium/SystemLocation.h"
#include "moratorium/modUtiles.h"
#include "report/preview/ProgramPrinter.h"
#include "report/preview/ReportPreview.h"
#include "support/TestReads.h"
#include "widgets/MessageRecorder.h"

namespace ley5127::application::testing {
namespace {

// What the test saw of a preview while it was open.
struct SeenPreview {
    QString caption;
    bool modal = false;
    int pages = 0;
    QPageLayout::Orientation printerOrientation = QPageLayout::Portrait;
    QString firstPageText;
};

class PrintCommandsTest : public ::testing::Test {
  protected:
    static void SetUpTestSuite() { program_ = new LinkedProgram; }
    static void TearDownTestSuite() { delete program_; }

    void SetUp() override {
        printer_.printer().setPageOrientation(QPageLayout::Portrait);
        reads_ = ley5127::reads::BackgroundReads::sharing(program_->db());
        window_ = std::make_unique<frmSolicitud>(program_->db(), nullptr, reports_, messages_,
                                                 presentations_, *reads_);
        ASSERT_TRUE(showActive(*window_));
    }

    // Presses the button and notes what its preview shows. Nothing when no preview opened.
    std::optional<SeenPreview> printWith(const char* button) {
        std::optional<SeenPreview> seen;
        pressAndLookAtPreview(*window_, *reads_, button,
                              [this, &seen](report::preview::ReportPreview& preview) {
                                  seen = SeenPreview{preview.windowTitle(), preview.isModal(),
                                                     preview.document().pageCount(),
                                                     printer_.printer().pageLayout().orientation(),
                                                     pdfPages(preview.document()).first().text()};
                              });
        return seen;
    }

    static inline LinkedProgram* program_ = nullptr;
    widgets::MessageRecorder messages_;
    report::preview::ProgramPrinter printer_;
    reports::RenderedSolicitudReports reports_{report::preview::systemPreviewHooks(), messages_,
                                               printer_};
    lookup::KeptPresentationList presentations_;
    std::unique_ptr<reads::BackgroundReads> reads_;
    std::unique_ptr<frmSolicitud> window_;
};

TEST_F(PrintCommandsTest, ImprimirShowsTheApplicationFormAndWaitsForItsPreview) {
    checkPresentation(*window_, *reads_, kFinancedPlan);
    const auto seen = printWith("cmdImprimir");
    // The command returned only after the preview closed: the preview was seen by then.
    ASSERT_TRUE(seen);
    EXPECT_EQ(seen->caption, QStringLiteral("Solicitud de Financiación"));
    EXPECT_TRUE(seen->modal);
    EXPECT_EQ(seen->pages, 1);
    EXPECT_TRUE(seen->firstPageText.contains(QStringLiteral("PÉREZ ANA")));
    EXPECT_TRUE(seen->firstPageText.contains(QStringLiteral("Financiado")));
    EXPECT_TRUE(messages_.messages().isEmpty());
}

TEST_F(PrintCommandsTest, SheetIsLandscapeWhileShownAndThePrinterGetsItsOrientationBack) {
    checkPresentation(*window_, *reads_, kLongSheet);
    for (int run = 1; run <= 2; ++run) {
        const auto seen = printWith("cmdPlanDeterm");
        ASSERT_TRUE(seen) << "run " << run;
        EXPECT_EQ(seen->caption, QStringLiteral("Planilla Determinativa"));
        EXPECT_TRUE(seen->modal);
        EXPECT_EQ(seen->pages, 3);
        EXPECT_EQ(seen->printerOrientation, QPageLayout::Landscape);
        EXPECT_TRUE(seen->firstPageText.contains(QStringLiteral("DISTRIBUIDORA SOSA S.A.")));
        EXPECT_EQ(printer_.printer().pageLayout().orientation(), QPageLayout::Portrait)
            << "run " << run;
    }
    EXPECT_TRUE(messages_.messages().isEmpty());
}

TEST_F(PrintCommandsTest, SheetWithoutLinkedTablesIsReportedAndTheWindowStaysUsable) {
    LinkedProgram unlinked;
    window_.reset();
    reads_ = ley5127::reads::BackgroundReads::sharing(unlinked.db());
    window_ = std::make_unique<frmSolicitud>(unlinked.db(), nullptr, reports_, messages_,
                                             presentations_, *reads_);
    ASSERT_TRUE(showActive(*window_));
    checkPresentation(*window_, *reads_, kSheetEdgeCases);
    unlinked.db().tableDefs().remove(QStringLiteral("t591Det"));

    EXPECT_FALSE(printWith("cmdPlanDeterm"));
    ASSERT_EQ(messages_.messages().size(), 1);
    EXPECT_EQ(messages_.messages().first().text,
              QStringLiteral("Debe indicar la ubicación correcta del Sistema Ley5127"));
    EXPECT_EQ(messages_.messages().first().icon, QMessageBox::Critical);
    EXPECT_EQ(printer_.printer().pageLayout().orientation(), QPageLayout::Portrait);

    // Linked again, the same window prints the sheet.
    moratorium::VinculoTabla(unlinked.db(), QStringLiteral("t591Det"), unlinked.dataFolder());
    const auto seen = printWith("cmdPlanDeterm");
    ASSERT_TRUE(seen);
    EXPECT_EQ(seen->pages, 1);
}

}  // namespace
}  // namespace ley5127::application::testing
