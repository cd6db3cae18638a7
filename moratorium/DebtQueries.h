#pragma once

#include <QString>

namespace ley5127::moratorium::queries {

// The four queries of the breakdown, each for presentation ?1. Codes compare without regard to
// letter case, as every text column of the moratorium tables does.

// Balance per discount line of the type-'1' taxes (a detail line counts when its own balance is
// not negative; update and interest rows are left out).
QString taxLineBalances();
// Sums of the partial update (TotActual) and resarcitory interest (TotIntRes) of every row.
QString partialUpdateAndInterest();
// Sum of the declared amount of the rows coded 'ACT' (TotActual) and 'REC' (TotIntRes).
QString updateRows();
QString interestRows();

}  // namespace ley5127::moratorium::queries
