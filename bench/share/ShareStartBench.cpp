// One start of the program on a moratorium folder, as a clerk meets it on a shared drive: the
// tables linked, then either the first coupon ("&Vista Previa" of an instalment coupon) or the
// search dialog opened with its full list. Prints the time of each step and, when the folder is
// a throttled mount (bench/share/throttled_mount.py), the bytes each step read from each file.
//
//     share_start_bench DATA_FOLDER coupon|search [NPRESEN]
//
// The scratch program folder is made in the current folder; the index cache is the user's
// (XDG_CACHE_HOME chooses it), so that one run can leave it warm for the next.

#include <QApplication>
#include <QJsonObject>
#include <QLineEdit>
#include <QPrinter>
#include <QPushButton>
#include <QTableView>
#include <QTemporaryDir>
#include <cstdio>
#include <memory>

#include "BenchClock.h"
#include "BenchMain.h"
#include "CouponProgramFolder.h"
#include "PaintingDevice.h"
#include "ShareCounts.h"
#include "coupon/FrmInd5127.h"
#include "lookup/KeptPresentationList.h"
#include "lookup/frmBuscaPresen.h"
#include "reads/BackgroundReads.h"
#include "reads/ReadsEnded.h"
#include "report/preview/ProgramPrinter.h"
#include "widgets/MessageRecorder.h"

using namespace ley5127;
using bench::PaintingDevice;
using bench::shareCounts;

namespace {

constexpr int kInstalment = 2;
constexpr int kDefaultPresentation = 50'000;
// The search dialog's first screen of names, even on a computer that never read the data.
constexpr double kFirstScreenLimit = 0.5;

// Times one step and prints it with what it read from each file and how often it opened it.
template <class Work>
double step(const char* name, const QString& dataFolder, Work&& work) {
    const QJsonObject before = shareCounts(dataFolder);
    const double seconds = bench::secondsOf(work);
    const QJsonObject after = shareCounts(dataFolder);
    std::printf("%-50s %8.0f ms%s\n", name, seconds * 1e3,
                qPrintable(bench::shareReads(before, after)));
    return seconds;
}

int runStart(const bench::BenchArguments& arguments) {
    const QString mode = arguments.text(1);
    if (mode != QLatin1String("coupon") && mode != QLatin1String("search")) {
        return arguments.wrongCall();
    }
    const QString dataFolder = arguments.folder(0);
    const bool coupon = mode == QLatin1String("coupon");
    const int nPresen = arguments.number(2, kDefaultPresentation);
    QTemporaryDir program(QDir::current().filePath(QStringLiteral("share-bench-XXXXXX")));
    std::unique_ptr<data::Database> db;
    // The indexes kept in the user's cache folder, as the program keeps them.
    step("tables linked", dataFolder, [&] {
        db = bench::makeCouponProgramFolder(program.path(), dataFolder,
                                            data::Database::userIndexCache());
    });
    widgets::MessageRecorder messages;
    // Kept in the user's cache folder as the program keeps it, so that a start leaves it for the
    // next.
    lookup::KeptPresentationList presentations{
        lookup::PresentationListStore(lookup::PresentationListStore::defaultFolder())};
    bool firstScreenOk = true;
    if (coupon) {
        report::preview::ProgramPrinter printer;
        PaintingDevice device(printer.printer().resolution());
        const auto reads = reads::BackgroundReads::sharing(*db);
        coupon::FrmInd5127 window(*db, nullptr,
                                  coupon::output::CouponOutput(program.path(), device), messages,
                                  presentations, *reads);
        window.findChild<QLineEdit*>(QStringLiteral("MskPresen"))
            ->setText(QString::number(nPresen));
        window.findChild<QLineEdit*>(QStringLiteral("MskCuota"))
            ->setText(QString::number(kInstalment));
        auto* command = window.findChild<QPushButton*>(QStringLiteral("CmdVistaPrevia"));
        auto couponShown = [&] {
            command->click();
            reads::runUntilReadsEnd(*reads, std::chrono::minutes(10));
        };
        step("first coupon", dataFolder, couponShown);
        step("second coupon", dataFolder, couponShown);
    } else {
        const auto reads = reads::BackgroundReads::sharing(*db);
        lookup::clsBuscaPresenta result;
        std::unique_ptr<lookup::frmBuscaPresen> dialog;
        const double shown =
            step("search dialog opened: its first screen painted", dataFolder, [&] {
                dialog = std::make_unique<lookup::frmBuscaPresen>(*reads, presentations, result,
                                                                  messages, nullptr);
                dialog->show();
                // The first rows come from the reads' thread.
                while (dialog->dbgPresenta().model()->rowCount() == 0 && dialog->isLoading()) {
                    QApplication::processEvents(QEventLoop::WaitForMoreEvents);
                }
                QApplication::processEvents();
            });
        step("the rest of the list filled in", dataFolder,
             [&] { reads::runUntilReadsEnd(*reads, std::chrono::minutes(10)); });
        firstScreenOk = shown <= kFirstScreenLimit;
        std::printf("The search's first screen: %.0f ms, limit %.0f ms: %s\n", shown * 1e3,
                    kFirstScreenLimit * 1e3, firstScreenOk ? "ok" : "TOO SLOW");
    }
    if (!messages.messages().isEmpty()) {
        std::fprintf(stderr, "the window showed: %s\n",
                     qPrintable(messages.messages().first().text));
        return 1;
    }
    return firstScreenOk ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
    return bench::runBench(argc, argv, bench::BenchApplication::Windows,
                           {"DATA_FOLDER coupon|search [NPRESEN]", 2, 3}, runStart);
}
