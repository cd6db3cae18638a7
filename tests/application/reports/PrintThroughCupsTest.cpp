// Both documents printed from their previews on the default printer, a cups-pdf queue of a CUPS
// scheduler the test starts for itself, and the printed files read back: their pages, each
// page's orientation and what it shows, against the document's own rendering. The queue draws
// the text again with heavier fonts of its own, so pages are compared by where they carry ink.
#include <gtest/gtest.h>

#include <QAction>
#include <QCoreApplication>
#include <QFile>
#include <QPrinter>
#include <QPrinterInfo>
#include <QTemporaryDir>
#include <QTransform>
#include <cmath>

#include "ReportsFixture.h"
#include "WindowDriver.h"
#include "application/frmSolicitud.h"
#include "application/reports/RenderedSolicitudReports.h"
#include "lookup/KeptPresentationList.h"
#include "report/PdfOutput.h"
#include "report/preview/ProgramPrinter.h"
#include "report/preview/ReportPreview.h"
#include "support/TestReads.h"
#include "support/cups/CupsPdfOutput.h"
#include "support/cups/PrivateCupsServer.h"
#include "widgets/MessageRecorder.h"

namespace ley5127::application::testing {
namespace {

using report::testing::rasterizePdfPage;
using namespace std::chrono_literals;

constexpr int kDotsPerInch = 30;
// How alike the printed page and the document's own must be at least. The same drawing scores
// above 0.85 with the queue's fonts, a drawing turned the wrong way or upside down near 0.
constexpr double kLeastLikeness = 0.75;

// How much ink each row (or, across, each column) of a picture carries.
QList<double> inkProfile(const QImage& image, Qt::Orientation across) {
    const int length = across == Qt::Vertical ? image.height() : image.width();
    const int breadth = across == Qt::Vertical ? image.width() : image.height();
    QList<double> profile(length, 0.0);
    for (int i = 0; i < length; ++i) {
        for (int j = 0; j < breadth; ++j) {
            const QRgb pixel = across == Qt::Vertical ? image.pixel(j, i) : image.pixel(i, j);
            profile[i] += 255 - qGray(pixel);
        }
    }
    return profile;
}

// Pearson's correlation of two profiles of the same length; 0 when either carries no ink.
double correlation(const QList<double>& a, const QList<double>& b) {
    const auto n = static_cast<double>(a.size());
    double meanA = 0;
    double meanB = 0;
    for (qsizetype i = 0; i < a.size(); ++i) {
        meanA += a[i] / n;
        meanB += b[i] / n;
    }
    double ab = 0;
    double aa = 0;
    double bb = 0;
    for (qsizetype i = 0; i < a.size(); ++i) {
        ab += (a[i] - meanA) * (b[i] - meanB);
        aa += (a[i] - meanA) * (a[i] - meanA);
        bb += (b[i] - meanB) * (b[i] - meanB);
    }
    return aa == 0 || bb == 0 ? 0.0 : ab / std::sqrt(aa * bb);
}

// How alike two pictures of a page of the same size are in where they carry ink, row by row
// and column by column: 1 for the same drawing, whatever the weight of its fonts; near 0 for
// a drawing that is elsewhere, turned or missing.
double inkLikeness(const QImage& printed, const QImage& expected) {
    return std::min(
        correlation(inkProfile(printed, Qt::Vertical), inkProfile(expected, Qt::Vertical)),
        correlation(inkProfile(printed, Qt::Horizontal), inkProfile(expected, Qt::Horizontal)));
}

// How alike the printed sheet is to the reference page, as it lies or, when the paper lies the
// other way, turned a quarter either way; 0 when no way fits the page's size.
double closestLikeness(const QImage& printed, const QImage& expected) {
    QList<QImage> ways{printed};
    const bool printedLandscape = printed.width() > printed.height();
    if (printedLandscape != (expected.width() > expected.height())) {
        ways << printed.transformed(QTransform().rotate(90))
             << printed.transformed(QTransform().rotate(-90));
    }
    double closest = 0;
    for (const QImage& way : ways) {
        if (qAbs(way.width() - expected.width()) <= 2 &&
            qAbs(way.height() - expected.height()) <= 2) {
            closest = std::max(closest, inkLikeness(way, expected));
        }
    }
    return closest;
}

class PrintThroughCupsTest : public ::testing::Test {
  protected:
    static void SetUpTestSuite() {
        // Before anything asks CUPS for a printer: libcups reads CUPS_SERVER once.
        server_ = new ley5127::testing::PrivateCupsServer;
        program_ = new LinkedProgram;
    }
    static void TearDownTestSuite() {
        delete program_;
        delete server_;  // stops the scheduler it started
    }

    void TearDown() override {
        for (const QString& path : printed_) {
            QFile::remove(path);
        }
    }

    // Presses the window's button and, in the preview it opens, prints straight to the default
    // printer under the job title, keeps the document's own PDF as the reference and closes.
    void printFromPreview(frmSolicitud& window, const reads::BackgroundReads& reads,
                          const char* button, const QString& jobTitle,
                          const QString& referencePdf) {
        bool printed = false;
        pressAndLookAtPreview(window, reads, button, [&](report::preview::ReportPreview& preview) {
            report::writePdf(preview.document(), referencePdf);
            printer_.printer().setDocName(jobTitle);
            if (auto* print = preview.findChild<QAction*>(QStringLiteral("printDefaultAction"))) {
                print->trigger();
                printed = true;
            }
        });
        ASSERT_TRUE(printed) << button;
    }

    // The printed file has the reference's pages, each showing the reference's drawing in the
    // reference's orientation: a portrait page upright on portrait paper; a landscape page
    // across the long side of the paper, which a printer does by turning it a quarter onto
    // portrait paper.
    static void expectPrintedAsReference(const QString& printedPdf, const QString& referencePdf,
                                         int pages) {
        ASSERT_EQ(report::testing::readPdfText(printedPdf).size(), pages);
        for (int page = 1; page <= pages; ++page) {
            const QImage printed = rasterizePdfPage(printedPdf, page, kDotsPerInch);
            const QImage expected = rasterizePdfPage(referencePdf, page, kDotsPerInch);
            EXPECT_GT(closestLikeness(printed, expected), kLeastLikeness) << "page " << page;
        }
    }

    static inline ley5127::testing::PrivateCupsServer* server_ = nullptr;
    static inline LinkedProgram* program_ = nullptr;
    QStringList printed_;
    QTemporaryDir folder_;
    // Made after the scheduler started, so that its queue is the printer's.
    report::preview::ProgramPrinter printer_;
};

TEST_F(PrintThroughCupsTest, BothDocumentsPrintOnTheDefaultQueue) {
    ASSERT_EQ(QPrinterInfo::defaultPrinterName(), server_->queueName());
    printer_.printer().setPageOrientation(QPageLayout::Portrait);
    widgets::MessageRecorder messages;
    reports::RenderedSolicitudReports reports(report::preview::systemPreviewHooks(), messages,
                                              printer_);
    lookup::KeptPresentationList presentations;
    const auto reads = ley5127::reads::BackgroundReads::sharing(program_->db());
    frmSolicitud window(program_->db(), nullptr, reports, messages, presentations, *reads);
    ASSERT_TRUE(showActive(window));

    // Job titles of letters and digits name the files cups-pdf writes; unique to this run.
    const QString run = QString::number(QCoreApplication::applicationPid());
    const QString formTitle = QStringLiteral("ley5127solicitud") + run;
    const QString sheetTitle = QStringLiteral("ley5127planilla") + run;
    const QString formReference = folder_.filePath(QStringLiteral("solicitud.pdf"));
    const QString sheetReference = folder_.filePath(QStringLiteral("planilla.pdf"));

    checkPresentation(window, *reads, kFinancedPlan);
    printFromPreview(window, *reads, "cmdImprimir", formTitle, formReference);
    checkPresentation(window, *reads, kLongSheet);
    printFromPreview(window, *reads, "cmdPlanDeterm", sheetTitle, sheetReference);
    EXPECT_TRUE(messages.messages().isEmpty()) << messages.messages().first().text.toStdString();
    EXPECT_EQ(printer_.printer().pageLayout().orientation(), QPageLayout::Portrait);

    server_->waitUntilIdle(180s);
    const QString outputFolder = ley5127::testing::cupsPdfOutputFolder(server_->queueName());
    const QString form = ley5127::testing::waitForPrintedFile(outputFolder, formTitle, 30s);
    printed_ << form;
    const QString sheet = ley5127::testing::waitForPrintedFile(outputFolder, sheetTitle, 30s);
    printed_ << sheet;

    expectPrintedAsReference(form, formReference, 1);
    expectPrintedAsReference(sheet, sheetReference, 3);
}

}  // namespace
}  // namespace ley5127::application::testing
