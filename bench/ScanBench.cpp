#include "BenchClock.h"
#include "Benchmarks.h"
#include "QueryRunner.h"

namespace ley5127::bench {

Comparison moneyScan(BenchDatabases& dbs) {
    const QString sql = QStringLiteral("SELECT sum(NIMPUESDEC) FROM t591Det");
    const Rows throughModule = queryRows(dbs.linked(), sql);
    requireSameRows(throughModule, queryRows(dbs.native(), sql), "sum of NIMPUESDEC");

    Comparison result;
    result.title = "3. Full scan summing a money column: " + sql.toStdString();
    result.measured = "through the dBASE module";
    result.measuredSeconds = fastestOf(3, [&] { queryRows(dbs.linked(), sql); });
    result.baseline = "native SQLite table";
    result.baselineSeconds = fastestOf(3, [&] { queryRows(dbs.native(), sql); });
    result.bound = Comparison::Bound::AtMost;
    result.limit = 1.5;
    return result;
}

}  // namespace ley5127::bench
