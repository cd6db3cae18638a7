#pragma once

#include <QString>

#include "debt/LineBalances.h"

namespace ley5127::data {
class Database;
}

namespace ley5127::debt {

// The four queries of the breakdown, each for presentation ?1. Codes compare without regard to
// letter case, as every text column of the moratorium tables does.
namespace queries {
// Balance per discount line of the type-'1' taxes (a detail line counts when its own balance is
// not negative; update and interest rows are left out).
QString taxLineBalances();
// Sums of the partial update (TotActual) and resarcitory interest (TotIntRes) of every row.
QString partialUpdateAndInterest();
// Sum of the declared amount of the rows coded 'ACT' (TotActual) and 'REC' (TotIntRes).
QString updateRows();
QString interestRows();
}  // namespace queries

// Runs the four queries as snapshots and gathers each line's balance and nUltLinea. A
// NLINEADISC outside 0..highestLine is RuntimeError::subscriptOutOfRange(); a sum that comes
// back empty is RuntimeError::invalidUseOfNull(); engine failures are data::DbError.
LineBalances loadLineBalances(data::Database& db, int nPresen, int highestLine);

}  // namespace ley5127::debt
