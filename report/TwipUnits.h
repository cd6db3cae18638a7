#pragma once

// Extension API: what a control kind outside report/ (the coupon's barcodes) builds on.

namespace ley5127::report {

// Layouts measure in twips: 1440 to the inch, 20 to the point.
inline constexpr double kTwipsPerInch = 1440.0;
inline constexpr double kTwipsPerPoint = 20.0;

}  // namespace ley5127::report
