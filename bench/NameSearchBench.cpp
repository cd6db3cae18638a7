#include "BenchClock.h"
#include "Benchmarks.h"
#include "QueryRunner.h"
#include "moratorium/MoratoriumQueries.h"

namespace ley5127::bench {

Comparison nameSearch(BenchDatabases& dbs) {
    const QString sql = moratorium::queries::searchByName();
    const QVariantList params{QStringLiteral("*GARC*")};
    const Rows found = queryRows(dbs.linked(), sql, params);
    requireSameRows(found, queryRows(dbs.native(), sql, params), "name search");

    Comparison result;
    result.title = "4. Name search LIKE '*GARC*' over every presentation (" +
                   std::to_string(found.size()) + " names found)";
    result.measured = "through the dBASE module";
    result.measuredSeconds = fastestOf(5, [&] { queryRows(dbs.linked(), sql, params); });
    result.baseline = "native SQLite table";
    result.baselineSeconds = fastestOf(5, [&] { queryRows(dbs.native(), sql, params); });
    result.bound = Comparison::Bound::AtMost;
    result.limit = 1.5;
    return result;
}

}  // namespace ley5127::bench
