#pragma once

namespace ley5127::common {

// Rounds to a whole number, an exact half going to the even neighbour.
double roundHalfEvenToInteger(double value);

// Rounds money to the given decimals (0 to 15): the value is multiplied by 10^decimals in double
// and that product is rounded half to even. So 0.125 gives 0.12, and 2.225 gives 2.22 because
// 2.225 * 100 is 222.49999999999997 in double. Every share and percentage of a plan is rounded
// this way, so printed figures agree with the moratorium system's.
double roundHalfEven(double value, int decimals);

}  // namespace ley5127::common
