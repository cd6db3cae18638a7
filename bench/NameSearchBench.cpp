#include "Benchmarks.h"
#include "QueryRunner.h"
#include "moratorium/MoratoriumQueries.h"

namespace ley5127::bench {

Comparison nameSearch(BenchDatabases& dbs) {
    const QString sql = moratorium::queries::searchByName();
    const QVariantList params{QStringLiteral("*GARC*")};
    const Rows found = queryRows(dbs.linked(), sql, params);
    requireSameRows(found, queryRows(dbs.native(), sql, params), "name search");

    return moduleAgainstNative(dbs,
                               "4. Name search LIKE '*GARC*' over every presentation (" +
                                   std::to_string(found.size()) + " names found)",
                               sql, params, 5, 1.5);
}

}  // namespace ley5127::bench
