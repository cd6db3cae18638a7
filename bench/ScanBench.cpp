#include "Benchmarks.h"
#include "QueryRunner.h"

namespace ley5127::bench {

Comparison moneyScan(BenchDatabases& dbs) {
    const QString sql = QStringLiteral("SELECT sum(NIMPUESDEC) FROM t591Det");
    const Rows throughModule = queryRows(dbs.linked(), sql);
    requireSameRows(throughModule, queryRows(dbs.native(), sql), "sum of NIMPUESDEC");

    return moduleAgainstNative(dbs, "3. Full scan summing a money column: " + sql.toStdString(),
                               sql, {}, 3, 1.5);
}

}  // namespace ley5127::bench
