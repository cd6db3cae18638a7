#include <utility>

#include "BenchClock.h"
#include "Benchmarks.h"
#include "QueryRunner.h"

namespace ley5127::bench {

Comparison moduleAgainstNative(BenchDatabases& dbs, std::string title, const QString& sql,
                               const QVariantList& params, int runs, double limit) {
    Comparison result;
    result.title = std::move(title);
    result.measured = "through the dBASE module";
    result.measuredSeconds = fastestOf(runs, [&] { queryRows(dbs.linked(), sql, params); });
    result.baseline = "native SQLite table";
    result.baselineSeconds = fastestOf(runs, [&] { queryRows(dbs.native(), sql, params); });
    result.bound = Comparison::Bound::AtMost;
    result.limit = limit;
    return result;
}

}  // namespace ley5127::bench
