#pragma once

#include <QList>

#include "support/DbfFixture.h"

namespace ley5127::application::testing {

// The moratorium tables the application window's tests check and print from. 101 (750.00 of
// debt over lines 1, 10 and 11, 75.00 down, paid in one sum) and 202 (financed, 300.00 on line 5)
// print; the others each break one rule of the check or of printing: 999 does not exist, 404's
// locality does not; 311 to 313 pay in one sum with an empty, zero or negative instalment
// (printable), 321 to 323 are financed so (rejected); 330 has no form of payment; 505 no down
// payment, 606 no tax number (its sheet still prints) and 707 no debt line.
QList<ley5127::testing::DbfTable> applicationTables();

}  // namespace ley5127::application::testing
