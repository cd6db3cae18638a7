// The search dialog on office-scale data: from a change of the search text to the grid's model
// holding the new rows, over a typed sequence, against the same dialog on native tables; and the
// time to open the dialog with the full list.
//
//     search_bench DATA_FOLDER
#include <QApplication>
#include <QLineEdit>
#include <QTableView>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <vector>

#include "BenchClock.h"
#include "BenchDatabases.h"
#include "BenchMain.h"
#include "Comparison.h"
#include "lookup/frmBuscaPresen.h"
#include "widgets/MessageBoxes.h"

using namespace ley5127::bench;
using ley5127::lookup::clsBuscaPresenta;
using ley5127::lookup::frmBuscaPresen;

namespace {

// One letter, two, three, then deleting back to an empty text (the full list again).
const QStringList kTyped = {"G", "GA", "GAR", "GA", "G", ""};
constexpr int kRuns = 3;

struct KeystrokeTimes {
    double median = 0;
    double worst = 0;
};

// Per keystroke the fastest of kRuns runs of the whole sequence; then median and worst.
KeystrokeTimes timeTyping(ley5127::data::Database& db) {
    const ley5127::widgets::MessageBoxes messages;
    clsBuscaPresenta result;
    frmBuscaPresen dialog(db, result, messages, nullptr);
    std::vector<double> best(static_cast<std::size_t>(kTyped.size()), 1e9);
    for (int run = 0; run < kRuns; ++run) {
        for (qsizetype i = 0; i < kTyped.size(); ++i) {
            // setText runs the filter at once, as a keystroke does.
            const double seconds = secondsOf([&] { dialog.txtBusca().setText(kTyped.at(i)); });
            auto& slot = best[static_cast<std::size_t>(i)];
            slot = std::min(slot, seconds);
        }
        dialog.txtBusca().setText(QStringLiteral("X"));  // the next run starts from a change
    }
    std::vector<double> sorted = best;
    std::sort(sorted.begin(), sorted.end());
    return {sorted[sorted.size() / 2], sorted.back()};
}

double medianOpening(ley5127::data::Database& db) {
    const ley5127::widgets::MessageBoxes messages;
    std::vector<double> times;
    for (int run = 0; run < 5; ++run) {
        times.push_back(secondsOf([&] {
            clsBuscaPresenta result;
            frmBuscaPresen dialog(db, result, messages, nullptr);
            dialog.show();
            QApplication::processEvents();
        }));
    }
    std::sort(times.begin(), times.end());
    return times[times.size() / 2];
}

Comparison typingComparison(const char* title, double measured, double baseline) {
    Comparison comparison;
    comparison.title = title;
    comparison.measured = "linked dBASE tables";
    comparison.measuredSeconds = measured;
    comparison.baseline = "native SQLite tables";
    comparison.baselineSeconds = baseline;
    comparison.bound = Comparison::Bound::AtMost;
    comparison.limit = 2.0;
    return comparison;
}

int runSearch(const BenchArguments& arguments) {
    QTemporaryDir scratch;
    BenchDatabases dbs(arguments.folder(0), scratch.path());

    const KeystrokeTimes linked = timeTyping(dbs.linked());
    const KeystrokeTimes native = timeTyping(dbs.native());
    const Comparison median =
        typingComparison("search keystroke, median", linked.median, native.median);
    const Comparison worst =
        typingComparison("search keystroke, worst", linked.worst, native.worst);
    std::printf("Typed: G, GA, GAR, GA, G, (empty)\n%s\n%s\n", median.report().c_str(),
                worst.report().c_str());

    const double opening = medianOpening(dbs.linked());
    const bool openingPasses = opening < 0.150;
    std::printf("Opening the dialog with the full list: %.1f ms (median of 5), limit 150 ms: %s\n",
                opening * 1e3, openingPasses ? "ok" : "TOO SLOW");
    return median.passes() && worst.passes() && openingPasses ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
    return runBench(argc, argv, BenchApplication::Windows, {"DATA_FOLDER", 1, 1}, runSearch);
}
