#pragma once

namespace ley5127::coupon::core {

// Both barcodes are printed with modules of at least 0.254 mm (a hundredth of an inch), each a
// whole number of printer dots so that rounding neither widens nor narrows a bar.

// The printer dots of one module at a resolution: the fewest whole dots not under 0.254 mm.
// A resolution of 0 or less throws common::RuntimeError::invalidArgument().
int dotsPerModule(int dotsPerInch);

}  // namespace ley5127::coupon::core
