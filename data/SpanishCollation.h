#pragma once

#include <string_view>

namespace ley5127::data {

// The alphabetical order a Spanish-speaking clerk expects: an accented letter sorts with its
// base letter, ñ after n, letter case ignored, apostrophes and hyphens passed over; accents, then
// case, then bytes break ties so the order is total. Returns <0, 0 or >0.
int compareSpanish(std::string_view a, std::string_view b);

}  // namespace ley5127::data
