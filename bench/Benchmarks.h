#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

#include <QString>
#include <QVariantList>

#include "BenchDatabases.h"
#include "Comparison.h"

namespace ley5127::bench {

// The debt breakdown's first query for one presentation, warm, with and without the index.
Comparison indexedLookup(BenchDatabases& dbs, int presentation);

// What building the equality index on t591Det costs, in time and memory.
struct IndexBuild {
    Comparison time;
    std::size_t indexBytes = 0;  // as the module counts it
    std::optional<std::int64_t> extraResidentBytes;
};
// The index build (a first equality query after clearing the module's index cache, less a warm
// one) against one full scan of the same column through the module.
IndexBuild indexBuild(BenchDatabases& dbs, int presentation);

// A full scan summing a money column through the module against a native table.
Comparison moneyScan(BenchDatabases& dbs);

// The name search with LIKE '*GARC*' through the module against a native table.
Comparison nameSearch(BenchDatabases& dbs);

// One query through the module against the same query on native tables, each timed as the
// fastest of runs; the module may take at most limit times as long.
Comparison moduleAgainstNative(BenchDatabases& dbs, std::string title, const QString& sql,
                               const QVariantList& params, int runs, double limit);

}  // namespace ley5127::bench
