/*
 * Drives the report preview through its named actions and checks what reaches the screen, the
 * printer and the disk. Printing is judged by reading back the PDF that the fixture's printer
 * writes into a temporary folder. The answers a user would give in dialogs come from fixture
 * fields, which a test sets before it triggers an action; counters, the suggested path and the
 * recorded messages tell afterwards what the preview asked for. A preview holds the printer in
 * landscape while it lives and gives portrait back on destruction, so the scope of the preview
 * object matters.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QTemporaryDir>
#include <QTimer>

#include "ReportFixtures.h"
#include "report/LayoutFile.h"
#include "report/Report.h"
#include "report/preview/ProgramPrinter.h"
#include "report/preview/ReportPreview.h"
#include "support/PdfProbe.h"
#include "support/QtPrinters.h"
#include "widgets/MessageRecorder.h"

namespace ley5127::report::preview {
namespace {

// The three-page landscape sheet in a preview over a portrait Letter printer that writes a PDF
// file, with the printer list and the dialogs answered by the test.
class PreviewTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // Portrait is set against the landscape sheet on purpose: a preview that did not turn the
        // printer, or did not turn it back, would then show in the orientation checks.
        printer_.setOutputFormat(QPrinter::PdfFormat);
        printer_.setOutputFileName(printedPath());
        printer_.setPageSize(QPageSize(QPageSize::Letter));
        printer_.setPageOrientation(QPageLayout::Portrait);
        // With this layout the 70 rows come to three pages, and the page numbers and labels
        // expected in the tests rest on that.
        Report report(loadLayout(testing::layoutPath(QStringLiteral("sheet.rpt"))));
        report.setData(testing::sheetRows(70));
        document_ = std::make_unique<ReportDocument>(report.prepare(testing::testLocale()));
    }

    QString printedPath() const { return folder_.filePath(QStringLiteral("printed.pdf")); }

    static void trigger(QWidget& preview, const char* actionName) {
        // The action is found by its object name, so renaming one breaks these tests at run time,
        // not at compile time. A failed ASSERT only leaves this helper; the calling test runs on.
        auto* action = preview.findChild<QAction*>(QLatin1String(actionName));
        ASSERT_NE(action, nullptr) << actionName;
        action->trigger();
    }

    // The pages of a written PDF, or -1 when there is none.
    static int pagesIn(const QString& path) {
        // -1 keeps a file that was never written apart from one that was written but holds no
        // pages.
        return QFile::exists(path) ? static_cast<int>(testing::readPdfText(path).size()) : -1;
    }

    QTemporaryDir folder_;
    QPrinter printer_{QPrinter::HighResolution};
    std::unique_ptr<ReportDocument> document_;
    widgets::MessageRecorder messages_;
    // The lambdas capture this and read the fields when called, not when built, so a test can
    // change an answer between two triggers, and the fields may be declared further down.
    const PreviewHooks hooks_{[this] { return printerInstalled_; },
                              [this](QPrinter&, QWidget*) {
                                  ++printDialogs_;
                                  return acceptPrintDialog_;
                              },
                              [this](QWidget*, const QString& suggested) {
                                  // An empty path stands for a cancelled dialog, and
                                  // chosenPdfPath_ is empty until a test sets it.
                                  suggestedPdfPath_ = suggested;
                                  return chosenPdfPath_;
                              }};
    bool printerInstalled_ = true;
    bool acceptPrintDialog_ = true;
    int printDialogs_ = 0;
    QString chosenPdfPath_;
    QString suggestedPdfPath_;
};

TEST_F(PreviewTest, NavigatesZoomsAndHoldsTheReportsOrientationWhileOpen) {
    {
        ReportPreview preview(*document_, hooks_, messages_, printer_);
        preview.show();
        EXPECT_EQ(preview.windowTitle(), QStringLiteral("Listado de prueba"));
        EXPECT_EQ(printer_.pageLayout().orientation(), QPageLayout::Landscape);
        auto* label = preview.findChild<QLabel*>(QStringLiteral("pageLabel"));
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->text(), QStringLiteral("Página 1 de 3"));

        struct Step {
            const char* action;
            int page;
        };
        // The ends are the edge cases: next on page 3 stays at 3, and previous on page 1 stays at
        // 1.
        for (const Step& step : {Step{"nextPageAction", 2}, Step{"lastPageAction", 3},
                                 Step{"nextPageAction", 3}, Step{"previousPageAction", 2},
                                 Step{"firstPageAction", 1}, Step{"previousPageAction", 1}}) {
            trigger(preview, step.action);
            EXPECT_EQ(preview.currentPage(), step.page) << step.action;
        }
        trigger(preview, "lastPageAction");
        EXPECT_EQ(label->text(), QStringLiteral("Página 3 de 3"));

        auto* view = preview.findChild<QPrintPreviewWidget*>();
        ASSERT_NE(view, nullptr);
        EXPECT_EQ(view->pageCount(), 3);
        EXPECT_EQ(view->orientation(), QPageLayout::Landscape);
        trigger(preview, "fitPageAction");
        EXPECT_EQ(view->zoomMode(), QPrintPreviewWidget::FitInView);
        // Read after fitting, so that zooming in is compared with the fitted factor, whatever the
        // window size made it.
        const qreal fitted = view->zoomFactor();
        trigger(preview, "zoomInAction");
        EXPECT_GT(view->zoomFactor(), fitted);
        trigger(preview, "fitWidthAction");
        EXPECT_EQ(view->zoomMode(), QPrintPreviewWidget::FitToWidth);
    }
    // The block above has ended, so the preview is destroyed and the printer must have its own
    // orientation again.
    EXPECT_EQ(printer_.pageLayout().orientation(), QPageLayout::Portrait);
    EXPECT_EQ(printer_.pageLayout().pageSize().id(), QPageSize::Letter);
    EXPECT_EQ(pagesIn(printedPath()), -1) << "previewing prints nothing";
}

TEST_F(PreviewTest, TheProgramsPrinterIsOneForEveryPreview) {
    ProgramPrinter program;
    QPrinter& shared = program.printer();
    EXPECT_EQ(&shared, &program.printer());
    shared.setPageOrientation(QPageLayout::Portrait);
    for (int run = 1; run <= 2; ++run) {
        {
            // Building the preview is enough to turn the printer; it is not shown here. The second
            // run proves that the first left nothing behind.
            ReportPreview preview(*document_, hooks_, messages_, program.printer());
            EXPECT_EQ(shared.pageLayout().orientation(), QPageLayout::Landscape) << run;
        }
        EXPECT_EQ(shared.pageLayout().orientation(), QPageLayout::Portrait) << run;
    }
}

TEST_F(PreviewTest, SavesTheDocumentAsPdf) {
    ReportPreview preview(*document_, hooks_, messages_, printer_);
    trigger(preview, "savePdfAction");  // cancelled: no path
    EXPECT_TRUE(suggestedPdfPath_.endsWith(QStringLiteral("Listado de prueba.pdf")));

    chosenPdfPath_ = folder_.filePath(QStringLiteral("saved.pdf"));
    trigger(preview, "savePdfAction");
    EXPECT_EQ(pagesIn(chosenPdfPath_), 3);

    // The parent folder does not exist, so the write fails. The single message must come from this
    // attempt, since neither the cancelled nor the successful save adds one.
    chosenPdfPath_ = folder_.filePath(QStringLiteral("no-such-folder/saved.pdf"));
    trigger(preview, "savePdfAction");
    ASSERT_EQ(messages_.messages().size(), 1);
    EXPECT_TRUE(messages_.messages().at(0).text.contains(chosenPdfPath_));
}

TEST_F(PreviewTest, WithoutAPrinterPrintingSaysSo) {
    printerInstalled_ = false;
    ReportPreview preview(*document_, hooks_, messages_, printer_);
    trigger(preview, "printDefaultAction");
    trigger(preview, "printAction");
    ASSERT_EQ(messages_.messages().size(), 2);
    for (const auto& message : messages_.messages()) {
        EXPECT_EQ(message.text,
                  QStringLiteral("No hay ninguna impresora instalada en esta "
                                 "computadora. Puede guardar el documento como PDF."));
    }
    EXPECT_EQ(printDialogs_, 0);
    EXPECT_EQ(pagesIn(printedPath()), -1);
}

TEST_F(PreviewTest, PrintsThroughTheDialogOrStraightAway) {
    ReportPreview preview(*document_, hooks_, messages_, printer_);
    acceptPrintDialog_ = false;
    trigger(preview, "printAction");
    EXPECT_EQ(printDialogs_, 1);
    EXPECT_EQ(pagesIn(printedPath()), -1) << "the dialog was cancelled";

    acceptPrintDialog_ = true;
    trigger(preview, "printAction");
    EXPECT_EQ(pagesIn(printedPath()), 3);

    // Without this, the three pages found below could be those of the first printing.
    QFile::remove(printedPath());
    trigger(preview, "printDefaultAction");
    EXPECT_EQ(printDialogs_, 2) << "no dialog for the default printer";
    const auto pages = testing::readPdfText(printedPath());
    ASSERT_EQ(pages.size(), 3);
    EXPECT_GT(pages.at(0).size.width(), pages.at(0).size.height());
    EXPECT_TRUE(messages_.messages().isEmpty());
}

TEST_F(PreviewTest, ShowPreviewReturnsWhenTheUserClosesIt) {
    QString caption;
    // showPreview blocks in a modal loop, so the closing has to be queued first; the timer fires
    // once that loop runs.
    QTimer::singleShot(0, [&caption] {
        QWidget* preview = QApplication::activeModalWidget();
        ASSERT_NE(preview, nullptr);
        caption = preview->windowTitle();
        trigger(*preview, "closeAction");
    });
    showPreview(*document_, hooks_, messages_, printer_);
    EXPECT_EQ(caption, QStringLiteral("Listado de prueba"));
    EXPECT_EQ(printer_.pageLayout().orientation(), QPageLayout::Portrait);
}

}  // namespace
}  // namespace ley5127::report::preview
