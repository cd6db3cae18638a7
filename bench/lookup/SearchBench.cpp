// The search dialog on office-scale data: from a change of the search text to the grid's model
// holding the new rows, over a typed sequence, against the same search as a query on native
// SQLite tables (what the dialog ran before it kept its list); the time to open the dialog with
// the full list, with the list kept from an earlier opening, kept on disk from an earlier run
// and with none; and where an opening spends its time.
//
//     search_bench DATA_FOLDER
#include <QApplication>
#include <QLineEdit>
#include <QTableView>
#include <QTemporaryDir>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <optional>
#include <vector>

#include "BenchClock.h"
#include "BenchDatabases.h"
#include "BenchMain.h"
#include "Comparison.h"
#include "StepTimings.h"
#include "data/LinkedFileState.h"
#include "lookup/KeptPresentationList.h"
#include "lookup/SearchPattern.h"
#include "lookup/frmBuscaPresen.h"
#include "moratorium/MoratoriumQueries.h"
#include "reads/BackgroundReads.h"
#include "reads/ReadsEnded.h"
#include "widgets/MessageBoxes.h"

using namespace ley5127::bench;
using ley5127::lookup::clsBuscaPresenta;
using ley5127::lookup::frmBuscaPresen;
using ley5127::lookup::KeptPresentationList;

namespace {

// One letter, two, three, then deleting back to an empty text (the full list again).
const QStringList kTyped = {"G", "GA", "GAR", "GA", "G", ""};
constexpr int kRuns = 3;
constexpr int kOpenings = 5;
constexpr double kOpeningLimit = 0.050;
// The first opening of a run, its list kept on disk: 50 ms for the office's 100,000
// presentations, 100 ms for more (up to 500,000).
constexpr int kOfficePresentations = 100000;
constexpr double kFirstOpeningLimit = 0.050;
constexpr double kLargeFirstOpeningLimit = 0.100;
constexpr double kKeystrokeLimit = 0.050;

struct KeystrokeTimes {
    double median = 0;
    double worst = 0;
};

// Per keystroke the fastest of kRuns runs of the whole sequence; then median and worst.
template <class Keystroke>
KeystrokeTimes timeTyping(Keystroke&& keystroke) {
    std::vector<double> best(static_cast<std::size_t>(kTyped.size()), 1e9);
    for (int run = 0; run < kRuns; ++run) {
        for (qsizetype i = 0; i < kTyped.size(); ++i) {
            const double seconds = secondsOf([&] { keystroke(kTyped.at(i)); });
            auto& slot = best[static_cast<std::size_t>(i)];
            slot = std::min(slot, seconds);
        }
        keystroke(QStringLiteral("X"));  // the next run starts from a change
    }
    std::sort(best.begin(), best.end());
    return {best[best.size() / 2], best.back()};
}

void waitForTheWholeList(const ley5127::reads::BackgroundReads& reads) {
    if (!ley5127::reads::runUntilReadsEnd(reads, std::chrono::minutes(10))) {
        std::fprintf(stderr, "the search list was not read within ten minutes\n");
    }
}

// The first rows in the grid, or the read ended without any.
void waitForTheFirstRows(const frmBuscaPresen& dialog) {
    while (dialog.dbgPresenta().model()->rowCount() == 0 && dialog.isLoading()) {
        QApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
}

KeystrokeTimes typingInTheDialog(ley5127::data::Database& db) {
    const ley5127::widgets::MessageBoxes messages;
    const auto reads = ley5127::reads::BackgroundReads::sharing(db);
    clsBuscaPresenta result;
    KeptPresentationList presentations;
    frmBuscaPresen dialog(*reads, presentations, result, messages, nullptr);
    waitForTheWholeList(*reads);
    // setText runs the filter at once, as a keystroke does.
    return timeTyping([&](const QString& text) { dialog.txtBusca().setText(text); });
}

// The search as one query on native tables, its first screens read, as the dialog ran it.
KeystrokeTimes typingAsAQuery(ley5127::data::Database& db) {
    return timeTyping([&](const QString& text) {
        const auto rows = db.openRecordsetOnDemand(ley5127::moratorium::queries::searchByName(),
                                                   ley5127::data::RecordsetKind::Dynaset,
                                                   {ley5127::lookup::searchPattern(text)});
        (void)rows;
    });
}

// From the command to the first screen painted, and to the whole list in the dialog (the same
// when the list was at hand); and the longest the GUI thread was held from the first screen to
// the whole list (a timer's longest gap, while the list is read on the reads' thread).
struct Opening {
    double shown = 0;
    double whole = 0;
    double longestHeld = 0;
};

// The longest gap between the ticks of a timer due every millisecond, from now on.
class LongestGap {
  public:
    LongestGap() {
        last_ = Clock::now();
        QObject::connect(&timer_, &QTimer::timeout, [this] {
            const Clock::time_point now = Clock::now();
            longest_ = std::max(longest_, secondsBetween(last_, now));
            last_ = now;
        });
        timer_.start(1);
    }
    double seconds() const { return std::max(longest_, secondsBetween(last_, Clock::now())); }

  private:
    QTimer timer_;
    Clock::time_point last_;
    double longest_ = 0;
};

Opening openingShown(ley5127::reads::BackgroundReads& reads, KeptPresentationList& presentations) {
    const ley5127::widgets::MessageBoxes messages;
    clsBuscaPresenta result;
    Opening opening;
    const Clock::time_point start = Clock::now();
    frmBuscaPresen dialog(reads, presentations, result, messages, nullptr);
    dialog.show();
    waitForTheFirstRows(dialog);
    QApplication::processEvents();
    opening.shown = secondsBetween(start, Clock::now());
    const LongestGap held;
    waitForTheWholeList(reads);
    opening.whole = secondsBetween(start, Clock::now());
    opening.longestHeld = held.seconds();
    return opening;
}

// Medians of kOpenings openings with no list kept anywhere, with the list kept on disk by an
// earlier run (a run's first opening), then kept in memory; and the steps of them.
struct Openings {
    double kept = 0;
    double onDisk = 0;
    double first = 0;
    double firstWhole = 0;
    double firstHeld = 0;
    int presentations = 0;
    StepTimings steps;
};

Openings timeOpenings(ley5127::data::Database& db, const QString& storeFolder) {
    using ley5127::lookup::PresentationListStore;
    Openings openings;
    const auto reads = ley5127::reads::BackgroundReads::sharing(db);
    openings.presentations =
        KeptPresentationList(PresentationListStore(storeFolder)).current(db)->size();
    std::vector<double> keptTimes;
    std::vector<double> onDiskTimes;
    std::vector<double> firstTimes;
    std::vector<double> firstWholeTimes;
    std::vector<double> firstHeldTimes;
    for (int run = 0; run < kOpenings; ++run) {
        KeptPresentationList none;
        const Opening first = openingShown(*reads, none);
        firstTimes.push_back(first.shown);
        firstWholeTimes.push_back(first.whole);
        firstHeldTimes.push_back(first.longestHeld);
        KeptPresentationList nextRun{PresentationListStore(storeFolder)};
        onDiskTimes.push_back(openingShown(*reads, nextRun).whole);
        keptTimes.push_back(openingShown(*reads, nextRun).whole);

        // The same work step by step.
        const ley5127::widgets::MessageBoxes messages;
        using ley5127::lookup::PresentationList;
        PresentationList::FileRows rows;
        openings.steps.time("reading the list", [&] { rows = PresentationList::read(db); });
        openings.steps.time("Spanish order", [&] { PresentationList::ordered(rows); });
        std::optional<ley5127::data::LinkedFileState> state;
        openings.steps.time("file check", [&] {
            state = ley5127::data::linkedFileState(db, QStringLiteral("t591Pres"));
        });
        openings.steps.time("list from disk",
                            [&] { PresentationListStore(storeFolder).load(*state); });
        clsBuscaPresenta result;
        std::unique_ptr<frmBuscaPresen> dialog;
        openings.steps.time("model (kept)", [&] {
            dialog = std::make_unique<frmBuscaPresen>(*reads, nextRun, result, messages, nullptr);
        });
        openings.steps.time("first paint", [&] {
            dialog->show();
            QApplication::processEvents();
        });
        waitForTheWholeList(*reads);
    }
    openings.kept = median(keptTimes);
    openings.onDisk = median(onDiskTimes);
    openings.first = median(firstTimes);
    openings.firstWhole = median(firstWholeTimes);
    openings.firstHeld = median(firstHeldTimes);
    return openings;
}

Comparison typingComparison(const char* title, double measured, double baseline) {
    Comparison comparison;
    comparison.title = title;
    comparison.measured = "the dialog on linked dBASE tables";
    comparison.measuredSeconds = measured;
    comparison.baseline = "the query on native SQLite tables";
    comparison.baselineSeconds = baseline;
    comparison.bound = Comparison::Bound::AtMost;
    comparison.limit = 1.0;
    return comparison;
}

bool printBound(const char* figure, double seconds, double limit) {
    const bool passes = seconds <= limit;
    std::printf("%s: %.1f ms, limit %.0f ms: %s\n", figure, seconds * 1e3, limit * 1e3,
                passes ? "ok" : "TOO SLOW");
    return passes;
}

int runSearch(const BenchArguments& arguments) {
    QTemporaryDir scratch;
    BenchDatabases dbs(arguments.folder(0), scratch.path());

    const Openings openings = timeOpenings(dbs.linked(), scratch.filePath("search-lists"));
    std::printf("Opening the dialog, step by step (median of %d):\n", kOpenings);
    openings.steps.print();
    std::printf(
        "Opening the dialog with no list kept (the first on this computer), its first screen: "
        "%.1f ms (median of %d)\n",
        openings.first * 1e3, kOpenings);
    std::printf(
        "Opening the dialog with no list kept (the first on this computer), the whole list: "
        "%.1f ms (median of %d)\n",
        openings.firstWhole * 1e3, kOpenings);
    std::printf(
        "Opening the dialog with no list kept, the longest the window was held while the rest "
        "was read: %.1f ms (median of %d)\n",
        openings.firstHeld * 1e3, kOpenings);
    const bool firstPasses = printBound(
        "Opening the dialog, the first in a run (list kept on disk, median of 5)", openings.onDisk,
        openings.presentations > kOfficePresentations ? kLargeFirstOpeningLimit
                                                      : kFirstOpeningLimit);
    const bool openingPasses = printBound("Opening the dialog with the full list (median of 5)",
                                          openings.kept, kOpeningLimit);

    const KeystrokeTimes linked = typingInTheDialog(dbs.linked());
    const KeystrokeTimes native = typingAsAQuery(dbs.native());
    const Comparison median =
        typingComparison("search keystroke, median", linked.median, native.median);
    const Comparison worst =
        typingComparison("search keystroke, worst", linked.worst, native.worst);
    std::printf("Typed: G, GA, GAR, GA, G, (empty)\n%s\n%s\n", median.report().c_str(),
                worst.report().c_str());
    const bool keystrokePasses =
        printBound("Search keystroke, worst", linked.worst, kKeystrokeLimit);
    return median.passes() && worst.passes() && firstPasses && openingPasses && keystrokePasses ? 0
                                                                                                : 1;
}

}  // namespace

int main(int argc, char** argv) {
    return runBench(argc, argv, BenchApplication::Windows, {"DATA_FOLDER", 1, 1}, runSearch);
}
