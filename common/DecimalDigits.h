#pragma once

#include <string>

namespace ley5127::common {

// A number written with a fixed count of decimals, as the pattern formatter shows it.
struct FixedDigits {
    bool negative = false;  // only when some shown digit is not zero
    std::string integer;    // without leading zeros; empty when the integer part is 0
    std::string fraction;   // exactly the decimals asked for
};

// Writes value with the given decimals as printed amounts show it: the double is first read as
// its 15 significant decimal digits, and the dropped digits round half away from zero (so 2.675
// shows as 2.68 although its binary value is a little below), as a clerk reading the figure
// expects.
FixedDigits toFixedDigits(double value, int decimals);

}  // namespace ley5127::common
