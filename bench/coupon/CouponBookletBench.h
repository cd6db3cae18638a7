#pragma once

#include <QString>

namespace ley5127::data {
class Database;
}

namespace ley5127::bench {

// The booklet of every 60-instalment plan (both copies, 120 pages) from the command to the
// preview: the first page ready (every coupon made and read back, the first page painted) and
// every page ready, medians against their bounds of 1 s and 3 s. True when both hold and every
// booklet was made.
bool timeLongPlanBooklets(data::Database& db, const QString& programFolder, int printerDotsPerInch);

}  // namespace ley5127::bench
