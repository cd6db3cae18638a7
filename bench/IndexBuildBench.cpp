#include "BenchClock.h"
#include "Benchmarks.h"
#include "ProcessMemory.h"
#include "QueryRunner.h"

namespace ley5127::bench {

namespace {

const QString kFullScan = QStringLiteral("SELECT sum(NPRESEN) FROM t591Det");
const QString kEquality = QStringLiteral("SELECT count(*) FROM t591Det WHERE NPRESEN = ?");

}  // namespace

IndexBuild indexBuild(BenchDatabases& dbs, int presentation) {
    const QVariantList params{presentation};
    queryRows(dbs.linked(), kFullScan);  // the file into the cache, as for the build below
    const double scan = fastestOf(3, [&] { queryRows(dbs.linked(), kFullScan); });

    IndexBuild result;
    double build = std::numeric_limits<double>::infinity();
    for (int attempt = 0; attempt < 3; ++attempt) {
        auto fresh = dbs.freshlyLinked(QStringLiteral("t591Det"));
        const auto before = residentBytes();
        const double cold = secondsOf([&] { queryRows(*fresh, kEquality, params); });
        const auto after = residentBytes();
        const double warm = fastestMeanOf(3, 0.1, [&] { queryRows(*fresh, kEquality, params); });
        if (cold - warm < build) {
            build = cold - warm;
            if (before && after) {
                result.extraResidentBytes = *after - *before;
            }
        }
    }

    result.time.title =
        "2. Building the NPRESEN index of t591Det (first equality query on a "
        "fresh link, less a warm one)";
    result.time.measured = "index build";
    result.time.measuredSeconds = build;
    result.time.baseline = "one full scan: " + kFullScan.toStdString();
    result.time.baselineSeconds = scan;
    result.time.bound = Comparison::Bound::AtMost;
    result.time.limit = 1.5;
    return result;
}

}  // namespace ley5127::bench
