// Data-layer benchmarks on a generated office-scale moratorium folder (run_benchmarks.sh makes
// it). Each figure is a ratio of two timings taken in the same run; the exit status is 1 when a
// ratio misses its bound.
//
//     data_layer_bench DATA_FOLDER [PRESENTATION]

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <cstdio>
#include <stdexcept>
#include <vector>

#include "BenchDatabases.h"
#include "BenchMain.h"
#include "Benchmarks.h"
#include "QueryRunner.h"
#include "moratorium/DebtQueries.h"

using namespace ley5127::bench;

namespace {

// Used when PRESENTATION is left out; the printed plans, the indexed lookup and the index build
// all take the same number.
constexpr int kDefaultPresentation = 50000;

// Prints what the ratios were measured on: table sizes, the presentation's debt lines and the
// query plans. Nothing here counts towards the exit status.
void printSetting(BenchDatabases& dbs, const QString& folder, int presentation) {
    const QVariantList params{presentation};
    std::printf("Data folder %s\n", qPrintable(QDir::toNativeSeparators(folder)));
    for (const QString& table : BenchDatabases::tables()) {
        // SQL cannot bind a table name as a parameter, so it is pasted into the text; the names
        // come from BenchDatabases::tables(), not from the command line.
        const auto rows =
            queryValue(dbs.linked(), QStringLiteral("SELECT count(*) FROM %1").arg(table));
        std::printf("  %-9s %10lld rows, %7.1f MB\n", qPrintable(table), rows.toLongLong(),
                    static_cast<double>(QFileInfo(folder + '/' + table + ".dbf").size()) / 1e6);
    }
    const auto lines = queryValue(
        dbs.linked(), QStringLiteral("SELECT count(*) FROM t591Det WHERE NPRESEN = ?"), params);
    std::printf("Presentation %d has %lld debt lines.\n", presentation, lines.toLongLong());
    // Same query and parameters both times; only the database differs, so a difference between the
    // plans comes from the index.
    std::printf("Plan of the debt query with the index:\n%s",
                qPrintable(queryPlan(dbs.linked(), ley5127::moratorium::queries::taxLineBalances(),
                                     params)));
    std::printf("and with the index disabled:\n%s\n",
                qPrintable(queryPlan(dbs.unindexed(),
                                     ley5127::moratorium::queries::taxLineBalances(), params)));
}

void printMemory(const IndexBuild& build) {
    std::printf("    memory of the index: %.1f MB as the module counts it",
                static_cast<double>(build.indexBytes) / 1e6);
    // Tests whether a figure is present, not its size: a measured zero still prints as 0.0 MB.
    if (build.extraResidentBytes) {
        std::printf(", %.1f MB more resident memory after the build",
                    static_cast<double>(*build.extraResidentBytes) / 1e6);
    }
    std::printf("\n\n");
}

int runFigures(const BenchArguments& arguments) {
    const QString folder = arguments.folder(0);
    const int presentation = arguments.number(1, kDefaultPresentation);
    // Declared before the databases so that it is destroyed after them; its folder is deleted only
    // once they are gone.
    QTemporaryDir scratch;
    if (!scratch.isValid()) {
        throw std::runtime_error("no scratch folder");
    }
    BenchDatabases dbs(folder, scratch.path());
    printSetting(dbs, folder, presentation);

    std::vector<Comparison> figures;
    figures.push_back(indexedLookup(dbs, presentation));
    std::printf("%s\n\n", figures.back().report().c_str());
    const IndexBuild build = indexBuild(dbs, presentation);
    // Only the build's time joins the figures; its memory is printed but has no bound here.
    figures.push_back(build.time);
    std::printf("%s\n", figures.back().report().c_str());
    printMemory(build);
    figures.push_back(moneyScan(dbs));
    std::printf("%s\n\n", figures.back().report().c_str());
    figures.push_back(nameSearch(dbs));
    std::printf("%s\n\n", figures.back().report().c_str());

    // A missed bound does not stop the run. With one miss among the four figures this prints "3 of
    // 4" and returns 1.
    int failed = 0;
    for (const Comparison& figure : figures) {
        failed += figure.passes() ? 0 : 1;
    }
    std::printf("%d of %zu figures within their bounds\n",
                static_cast<int>(figures.size()) - failed, figures.size());
    return failed == 0 ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
    return runBench(argc, argv, BenchApplication::None, {"DATA_FOLDER [PRESENTATION]", 1, 2},
                    runFigures);
}
