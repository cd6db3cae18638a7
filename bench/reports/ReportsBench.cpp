// The application window's two print commands on office-scale data, for the presentation with
// the longest debt: from "&Imprimir" to the preview's first page ready, and from "Planilla
// Determinativa" to all the sheet's pages laid out (and to its preview showing). Medians over
// many runs, and each step's share, timed by calling the same steps one after another; the data
// query's share is the first step's. Exit status 1 when a median reaches its bound (200 ms for
// the form, 1 s for the sheet) or a command shows a message.
//
//     reports_bench DATA_FOLDER [RUNS]
//
// DATA_FOLDER is a moratorium "Datos" folder (generate_sheet_data.py makes one); its highest
// presentation number is printed. The scratch program folder is made in the current folder.

#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>
#include <chrono>
#include <cstdio>
#include <optional>
#include <vector>

#include "BenchClock.h"
#include "BenchMain.h"
#include "ProgramFolder.h"
#include "StepTimings.h"
#include "application/core/SolicitudWorkflow.h"
#include "application/frmSolicitud.h"
#include "application/reports/RenderedSolicitudReports.h"
#include "application/reports/avrPlanDeterm.h"
#include "application/reports/avrSolFin.h"
#include "data/Database.h"
#include "data/Recordset.h"
#include "lookup/KeptPresentationList.h"
#include "moratorium/MoratoriumRows.h"
#include "moratorium/SystemLocation.h"
#include "moratorium/modUtiles.h"
#include "reads/ReadsEnded.h"
#include "report/preview/ProgramPrinter.h"
#include "report/preview/ReportPreview.h"
#include "widgets/MessageRecorder.h"

using namespace ley5127;
using application::core::SolicitudWorkflow;
using bench::Clock;
using bench::secondsBetween;
using bench::StepTimings;

namespace {

constexpr int kDefaultRuns = 30;
constexpr double kFormBoundSeconds = 0.200;
constexpr double kSheetBoundSeconds = 1.0;

// When the document came laid out and when the preview's first page showed.
struct PreviewTimes {
    Clock::time_point laidOut;
    Clock::time_point firstPageShown;
    int pages = 0;
};

// The preview as the program opens it, on the run's one printer, up to its first page painted
// on the screen; it does not wait for the user.
struct PaintedPreview {
    const widgets::MessageBoxes& messages;
    report::preview::ProgramPrinter& printer;

    void show(const report::ReportDocument& document, QWidget* owner) const {
        report::preview::ReportPreview preview(document, report::preview::systemPreviewHooks(),
                                               messages, printer.printer(), owner);
        preview.show();
        preview.grab();
    }
};

// One print command of the window: the button clicked with the presentation already checked.
// The preview's presenter notes when the document is laid out and its page shown.
void timeCommand(application::frmSolicitud& window, const reads::BackgroundReads& reads,
                 const char* button, Clock::time_point& started) {
    auto* command = window.findChild<QPushButton*>(QString::fromLatin1(button));
    started = Clock::now();
    command->click();
    reads::runUntilReadsEnd(reads);
}

// The steps of "&Imprimir", one after another, as the command runs them.
// Each adds its data query's time to queries too, for that query's share of the whole command.
void timeFormSteps(data::Database& db, const moratorium::CheckedPresentation& presentation,
                   const PaintedPreview& preview, StepTimings& timings,
                   std::vector<double>& queries) {
    std::optional<application::core::ApplicationForm> form;
    timings.time("breakdown query", [&] {
        queries.push_back(bench::secondsOf(
            [&] { form.emplace(SolicitudWorkflow::readApplicationForm(db, presentation)); }));
    });
    std::optional<report::ReportDocument> document;
    timings.time("fields, layout",
                 [&] { document.emplace(application::reports::avrSolFin(*form).prepare()); });
    timings.time("first page shown", [&] { preview.show(*document, nullptr); });
}

// The steps of "Planilla Determinativa", one after another.
void timeSheetSteps(data::Database& db, const moratorium::CheckedPresentation& presentation,
                    const PaintedPreview& preview, StepTimings& timings,
                    std::vector<double>& queries) {
    std::optional<application::core::DeterminationSheet> sheet;
    timings.time("detail query", [&] {
        queries.push_back(bench::secondsOf([&] {
            sheet.emplace(SolicitudWorkflow::readDeterminationSheet(db, presentation.row));
        }));
    });
    std::optional<report::ReportDocument> document;
    timings.time("fields, layout",
                 [&] { document.emplace(application::reports::avrPlanDeterm(*sheet).prepare()); });
    timings.time("preview shown", [&] { preview.show(*document, nullptr); });
}

// The command's median against its bound, with its data query's share of that median.
bool withinBound(const char* what, double median, double bound, double query) {
    const bool within = median < bound;
    std::printf("%s: median %.1f ms (bound %.0f ms): %s; data query %.1f ms, %.0f%% of it\n", what,
                median * 1e3, bound * 1e3, within ? "within" : "OVER", query * 1e3,
                median > 0 ? 100.0 * query / median : 0.0);
    return within;
}

int runReports(const bench::BenchArguments& arguments) {
    const QString dataFolder = arguments.folder(0);
    const int runs = arguments.runs(1, kDefaultRuns);
    QTemporaryDir program(QDir::current().filePath(QStringLiteral("reports-bench-XXXXXX")));
    auto db = bench::makeProgramFolder(program.path(), dataFolder);
    const int nPresen = db->openRecordset(QStringLiteral("SELECT max(NPRESEN) AS n FROM t591Pres"),
                                          data::RecordsetKind::Snapshot)
                            ->field(QStringLiteral("n"))
                            .toInt();

    widgets::MessageRecorder messages;
    report::preview::ProgramPrinter printer;
    const PaintedPreview preview{messages, printer};
    PreviewTimes times;
    Clock::time_point started;
    application::reports::RenderedSolicitudReports reports(
        [&times, &preview](const report::ReportDocument& document, QWidget* owner) {
            times.laidOut = Clock::now();
            times.pages = document.pageCount();
            preview.show(document, owner);
            times.firstPageShown = Clock::now();
        });
    lookup::KeptPresentationList presentations;
    const auto reads = reads::BackgroundReads::sharing(*db);
    application::frmSolicitud window(*db, nullptr, reports, messages, presentations, *reads);
    window.show();
    window.activateWindow();
    if (!QTest::qWaitForWindowActive(&window)) {
        std::fprintf(stderr, "the window did not become active\n");
        return 1;
    }
    // The presentation checked as the clerk leaves the number field.
    auto* field = window.findChild<QLineEdit*>(QStringLiteral("MskPresen"));
    field->setFocus();
    field->setText(QString::number(nPresen));
    window.findChild<QPushButton*>(QStringLiteral("cmdCerrar"))->setFocus();
    reads::runUntilReadsEnd(*reads);
    const moratorium::CheckedPresentation* presentation = window.rsPresen();
    if (presentation == nullptr) {
        std::fprintf(stderr, "presentation %d was not accepted\n", nPresen);
        return 1;
    }
    std::printf("Data folder %s\n", qPrintable(QDir::toNativeSeparators(dataFolder)));
    // The first print of a run opens the debt file and builds its equality index.
    timeCommand(window, *reads, "cmdImprimir", started);
    std::printf("First \"&Imprimir\" of the run: %.0f ms (not in the medians)\n",
                secondsBetween(started, times.firstPageShown) * 1e3);
    timeCommand(window, *reads, "cmdPlanDeterm", started);
    const int sheetLines =
        SolicitudWorkflow::readDeterminationSheet(*db, presentation->row).rsPlanilla.rowCount();
    std::printf("Presentation %d: %d lines on the sheet, %d pages; %d runs\n\n", nPresen,
                sheetLines, times.pages, runs);

    std::vector<double> formFirstPage;
    std::vector<double> sheetLaidOut;
    std::vector<double> sheetShown;
    StepTimings formSteps;
    StepTimings sheetSteps;
    std::vector<double> formQueries;
    std::vector<double> sheetQueries;
    for (int run = 0; run < runs; ++run) {
        timeCommand(window, *reads, "cmdImprimir", started);
        formFirstPage.push_back(secondsBetween(started, times.firstPageShown));
        timeCommand(window, *reads, "cmdPlanDeterm", started);
        sheetLaidOut.push_back(secondsBetween(started, times.laidOut));
        sheetShown.push_back(secondsBetween(started, times.firstPageShown));
        timeFormSteps(*db, *presentation, preview, formSteps, formQueries);
        timeSheetSteps(*db, *presentation, preview, sheetSteps, sheetQueries);
    }
    if (!messages.messages().isEmpty()) {
        std::fprintf(stderr, "a command showed: %s\n",
                     qPrintable(messages.messages().first().text));
        return 1;
    }
    std::printf("\"&Imprimir\", step by step:\n");
    formSteps.print();
    std::printf("\n\"Planilla Determinativa\", step by step:\n");
    sheetSteps.print();
    std::printf("\n");
    const bool formWithin =
        withinBound("\"&Imprimir\" to the preview's first page ready", bench::median(formFirstPage),
                    kFormBoundSeconds, bench::median(formQueries));
    const bool sheetWithin =
        withinBound("\"Planilla Determinativa\" to all pages laid out", bench::median(sheetLaidOut),
                    kSheetBoundSeconds, bench::median(sheetQueries));
    std::printf("\"Planilla Determinativa\" to its preview showing: median %.1f ms\n",
                bench::median(sheetShown) * 1e3);
    return formWithin && sheetWithin ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
    return bench::runBench(argc, argv, bench::BenchApplication::Windows,
                           {"DATA_FOLDER [RUNS]", 1, 2}, runReports);
}
