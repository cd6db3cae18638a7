#include "BenchClock.h"
#include "Benchmarks.h"
#include "QueryRunner.h"
#include "moratorium/DebtQueries.h"

namespace ley5127::bench {

Comparison indexedLookup(BenchDatabases& dbs, int presentation) {
    const QString sql = moratorium::queries::taxLineBalances();
    const QVariantList params{presentation};
    // A first run of each builds the index and brings the file into the cache: both are warm.
    const Rows indexed = queryRows(dbs.linked(), sql, params);
    const Rows scanned = queryRows(dbs.unindexed(), sql, params);
    requireSameRows(indexed, scanned, "debt query with and without the index");

    Comparison result;
    result.title = "1. Debt breakdown's first query for presentation " +
                   std::to_string(presentation) + " (" + std::to_string(indexed.size()) +
                   " discount lines), warm";
    result.measured = "with the index";
    result.measuredSeconds = fastestOf(2000, [&] { queryRows(dbs.linked(), sql, params); });
    result.baseline = "index disabled";
    result.baselineSeconds = fastestOf(2, [&] { queryRows(dbs.unindexed(), sql, params); });
    result.bound = Comparison::Bound::AtLeast;
    result.limit = 1000;
    return result;
}

}  // namespace ley5127::bench
