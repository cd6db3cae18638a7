#pragma once

#include "data/dbf/StampSettling.h"

namespace ley5127::testing {

// How soon the tests' connections take a dBASE file as settled: the tests write a file a moment
// before they read it, and no writer of theirs pauses inside a record, so they do not wait the
// program's settle time (tests of that rule pass their own).
inline constexpr data::dbf::SettleTimes kTestSettle{std::chrono::milliseconds(100),
                                                    std::chrono::milliseconds(2000)};

}  // namespace ley5127::testing
