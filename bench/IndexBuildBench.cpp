#include <stdexcept>

#include "BenchClock.h"
#include "Benchmarks.h"
#include "ProcessMemory.h"
#include "QueryRunner.h"
#include "data/dbf/IndexCache.h"

namespace ley5127::bench {

namespace {

const QString kFullScan = QStringLiteral("SELECT sum(NPRESEN) FROM t591Det");
const QString kEquality = QStringLiteral("SELECT count(*) FROM t591Det WHERE NPRESEN = ?");

}  // namespace

IndexBuild indexBuild(BenchDatabases& dbs, int presentation) {
    data::Database& db = dbs.linked();
    const QVariantList params{presentation};
    // The scan reads the file, as the build does: on the linked tables it would read the copy of
    // its one narrow field that the module keeps for such scans.
    data::Database& unindexed = dbs.unindexed();
    queryRows(unindexed, kFullScan);  // the file into the cache, as it is for the builds below
    const double scan = fastestOf(3, [&] { queryRows(unindexed, kFullScan); });

    // The connection's cache keeps nothing on disk: each clear makes the next query build.
    data::dbf::IndexCache& cache = db.indexCache();
    IndexBuild result;
    double build = std::numeric_limits<double>::infinity();
    for (int attempt = 0; attempt < 3; ++attempt) {
        cache.clear();
        const auto residentBefore = residentBytes();
        const std::uint64_t buildsBefore = cache.stats().builds;
        const double cold = secondsOf([&] { queryRows(db, kEquality, params); });
        const auto residentAfter = residentBytes();
        const data::dbf::IndexCacheStats stats = cache.stats();
        if (stats.builds != buildsBefore + 1 || stats.entries != 1) {
            throw std::runtime_error("the equality query did not build exactly one index");
        }
        const double warm = fastestOf(2000, [&] { queryRows(db, kEquality, params); });
        build = std::min(build, cold - warm);
        result.indexBytes = stats.memoryBytes;
        if (residentBefore && residentAfter) {
            result.extraResidentBytes = *residentAfter - *residentBefore;
        }
    }

    result.time.title =
        "2. Building the NPRESEN index of t591Det (a first equality query with the index cache "
        "cleared, less a warm one)";
    result.time.measured = "index build";
    result.time.measuredSeconds = build;
    result.time.baseline = "one full scan of the file: " + kFullScan.toStdString();
    result.time.baselineSeconds = scan;
    result.time.bound = Comparison::Bound::AtMost;
    result.time.limit = 1.5;
    return result;
}

}  // namespace ley5127::bench
