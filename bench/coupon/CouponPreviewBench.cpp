// From "&Vista Previa" to the coupon ready in the preview, on an office-scale moratorium folder:
// the whole command as the window runs it, and the median and share of each of its steps (the
// read-back of both symbols among them), timed by calling the same steps one after another;
// then the booklets of the 60-instalment plans (CouponBookletBench). Exit status 1 when the
// whole median reaches 100 ms, a booklet misses its bounds or a coupon fails.
//
//     coupon_preview_bench DATA_FOLDER [RUNS]
//
// DATA_FOLDER is a moratorium "Datos" folder (bench/generator makes one); the scratch program
// folder is made in the current folder, on the disk the program would use.

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPrinter>
#include <QPushButton>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <optional>
#include <vector>

#include "BenchMain.h"
#include "CouponBookletBench.h"
#include "CouponProgramFolder.h"
#include "PaintingDevice.h"
#include "ProcessMemory.h"
#include "StepTimings.h"
#include "coupon/FrmInd5127.h"
#include "coupon/core/ArchivoMancha.h"
#include "coupon/core/CargoFormulasCR.h"
#include "coupon/core/HagoCopia.h"
#include "coupon/core/LectorBarras.h"
#include "coupon/core/Pdf417Encoder.h"
#include "coupon/core/ValidoCuota.h"
#include "coupon/core/Windows1252.h"
#include "coupon/output/CouponDevice.h"
#include "coupon/output/CouponDocument.h"
#include "coupon/output/CouponLayout.h"
#include "data/Database.h"
#include "data/Recordset.h"
#include "debt/CargoArrayLineas.h"
#include "lookup/KeptPresentationList.h"
#include "lookup/frmBuscaPresen.h"
#include "moratorium/GraboManchas.h"
#include "moratorium/MoratoriumRows.h"
#include "moratorium/SystemLocation.h"
#include "moratorium/modUtiles.h"
#include "reads/BackgroundReads.h"
#include "reads/ReadsEnded.h"
#include "report/ImageOutput.h"
#include "report/preview/ProgramPrinter.h"
#include "widgets/MessageBoxes.h"
#include "widgets/MessageRecorder.h"

using namespace ley5127;
using bench::kScreenDotsPerInch;
using bench::PaintingDevice;
using bench::StepTimings;

namespace {

constexpr int kDefaultRuns = 60;
constexpr int kCoupons = 20;    // different presentations, spread over the file
constexpr int kInstalment = 2;  // an instalment coupon: the instalment form of the query
constexpr double kBoundSeconds = 0.100;

bool presentationExists(data::Database& db, int nPresen) {
    return db.openRecordset(QStringLiteral("SELECT count(*) AS n FROM t591Pres WHERE nPresen = ?1"),
                            data::RecordsetKind::Snapshot, {nPresen})
               ->field(QStringLiteral("n"))
               .toInt() > 0;
}

// The highest presentation number, by lookups alone (a max() would read the whole file, which
// on a share costs seconds the window never spends): the generator numbers them from 1 without
// gaps.
int lastPresentation(data::Database& db) {
    int low = 0;  // exists, or 0
    int high = 1;
    while (presentationExists(db, high)) {
        low = high;
        high *= 2;
    }
    while (high - low > 1) {
        const int middle = low + (high - low) / 2;
        (presentationExists(db, middle) ? low : high) = middle;
    }
    return low;
}

// Presentations spread over the file whose instalment coupon passes the window's checks.
std::vector<int> pickPresentations(data::Database& db) {
    const int last = lastPresentation(db);
    std::vector<int> picked;
    for (int step = 1; picked.size() < kCoupons && step < 40 * kCoupons; ++step) {
        const int nPresen = static_cast<int>(static_cast<long long>(last) * step / (40 * kCoupons));
        if (!coupon::core::ValidoCuota(db, nPresen, kInstalment)) {
            picked.push_back(nPresen);
        }
    }
    return picked;
}

// One coupon, step by step, as the window's preview command runs them.
void timeSteps(data::Database& db, const QString& folder, int nPresen, int printerDotsPerInch,
               StepTimings& timings) {
    timings.time("validation", [&] { coupon::core::ValidoCuota(db, nPresen, kInstalment); });
    moratorium::CouponData cuota;
    timings.time("coupon query", [&] { cuota = moratorium::openCoupon(db, nPresen, kInstalment); });
    coupon::core::CouponInputs inputs;
    timings.time("breakdown", [&] {
        inputs.aImpLinea = debt::CargoArrayLineas(
            db, debt::CouponDebtInput::fromCouponRow(cuota.row, nPresen, kInstalment));
        inputs.dInteres = cuota.row.nInteres.toDouble();
    });
    coupon::core::CouponCopy copy;
    copy.nPresen = cuota.row.nPresen;
    const coupon::core::CouponFormulas& formulas = copy.formulas;
    timings.time("formulas", [&] {
        copy.formulas =
            coupon::core::CargoFormulasCR(cuota.row, inputs, coupon::core::kCopiaVistaPrevia);
    });
    timings.time("PDF417", [&] {
        coupon::core::Pdf417Encoder encoder;
        if (encoder.CodificoPDF(formulas.sTextoPDF)) {
            copy.vMancha = encoder.GeneroMancha();
        }
    });
    timings.time("read-back", [&] {
        const coupon::core::LectorBarras lector(printerDotsPerInch);
        lector.VerificoCode128(formulas.sBarra, formulas.digitosBarra);
        lector.VerificoPdf417(copy.vMancha, coupon::core::toWindows1252(formulas.sTextoPDF));
    });
    timings.time("mancha.bmp",
                 [&] { coupon::core::ArchivoMancha(folder, copy.vMancha).replace(); });
    timings.time("Manchas write",
                 [&] { moratorium::GraboManchas(db, nPresen, formulas.sBarra, copy.vMancha); });
    std::optional<report::ReportDocument> document;
    timings.time("layout", [&] {
        document.emplace(coupon::output::prepareCouponDocument(
            coupon::output::loadCouponLayout(folder), copy, cuota));
    });
    timings.time("page painted",
                 [&] { report::renderPageImage(*document, 0, kScreenDotsPerInch); });
}

// The whole command: the boxes filled and "&Vista Previa" pressed, until the page is painted.
double timeCommand(coupon::FrmInd5127& window, const reads::BackgroundReads& reads, int nPresen) {
    window.findChild<QLineEdit*>(QStringLiteral("MskPresen"))->setText(QString::number(nPresen));
    window.findChild<QLineEdit*>(QStringLiteral("MskCuota"))->setText(QString::number(kInstalment));
    auto* command = window.findChild<QPushButton*>(QStringLiteral("CmdVistaPrevia"));
    return bench::secondsOf([&] {
        command->click();
        reads::runUntilReadsEnd(reads);
    });
}

// The program's memory at its largest once it has printed coupons and shown the search list.
void printPeakMemory(reads::BackgroundReads& reads) {
    lookup::clsBuscaPresenta result;
    const widgets::MessageBoxes boxes;
    lookup::KeptPresentationList presentations;
    lookup::frmBuscaPresen dialog(reads, presentations, result, boxes, nullptr);
    dialog.show();
    reads::runUntilReadsEnd(reads, std::chrono::minutes(10));
    if (const auto peak = bench::peakResidentBytes()) {
        std::printf("Peak resident memory after the coupons and the search dialog: %.1f MB\n",
                    static_cast<double>(*peak) / 1e6);
    }
}

int runCoupons(const bench::BenchArguments& arguments) {
    const QString dataFolder = arguments.folder(0);
    const int runs = arguments.runs(1, kDefaultRuns);
    QTemporaryDir program(QDir::current().filePath(QStringLiteral("coupon-bench-XXXXXX")));
    auto db = bench::makeCouponProgramFolder(program.path(), dataFolder);
    std::printf("Data folder %s\n", qPrintable(QDir::toNativeSeparators(dataFolder)));
    std::vector<int> presentations;
    const double picking = bench::secondsOf([&] { presentations = pickPresentations(*db); });
    if (presentations.empty()) {
        std::fprintf(stderr, "no presentation has an instalment %d coupon\n", kInstalment);
        return 1;
    }
    std::printf("Instalment %d coupons of %zu presentations, %d runs\n", kInstalment,
                presentations.size(), runs);
    std::printf(
        "Checking presentations to pick them (first reads of t591Pres, t591Cuo): "
        "%.0f ms\n",
        picking * 1e3);

    widgets::MessageRecorder messages;
    report::preview::ProgramPrinter printer;
    const int printerDotsPerInch = printer.printer().resolution();
    PaintingDevice device(printerDotsPerInch);
    lookup::KeptPresentationList searchList;
    const auto reads = reads::BackgroundReads::sharing(*db);
    coupon::FrmInd5127 window(*db, nullptr, coupon::output::CouponOutput(program.path(), device),
                              messages, searchList, *reads);
    // The first coupon of a run opens the other files and builds their equality indexes.
    std::printf("First coupon of the run: %.0f ms (not in the medians)\n\n",
                timeCommand(window, *reads, presentations.front()) * 1e3);
    std::vector<double> commands;
    StepTimings steps;
    for (int run = 0; run < runs; ++run) {
        const int nPresen = presentations[static_cast<std::size_t>(run) % presentations.size()];
        commands.push_back(timeCommand(window, *reads, nPresen));
        timeSteps(*db, program.path(), nPresen, printerDotsPerInch, steps);
    }
    if (!messages.messages().isEmpty()) {
        std::fprintf(stderr, "the command showed: %s\n",
                     qPrintable(messages.messages().first().text));
        return 1;
    }
    steps.print();
    const double median = bench::median(commands);
    std::printf(
        "\n\"&Vista Previa\" to the page painted, the window's command: median %.1f ms "
        "(bound %.0f ms), symbols read back at %d dpi: %s\n\n",
        median * 1e3, kBoundSeconds * 1e3, printerDotsPerInch,
        median < kBoundSeconds ? "ok" : "TOO SLOW");
    const bool bookletsOk = bench::timeLongPlanBooklets(*db, program.path(), printerDotsPerInch);
    printPeakMemory(*reads);
    return median < kBoundSeconds && bookletsOk ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
    return bench::runBench(argc, argv, bench::BenchApplication::Windows,
                           {"DATA_FOLDER [RUNS]", 1, 2}, runCoupons);
}
