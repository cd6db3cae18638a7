// What the program reads ahead of the clerk once a moratorium folder is ready.
#pragma once

#include <vector>

#include "reads/BackgroundReads.h"

namespace ley5127::startup {

// The statements of the coupon (with its breakdown) and of the application window's form and
// sheet, run for the file's first presentation: each builds, or takes from the kept store, the
// indexes its lookups use, so that the clerk's first request finds them ready. Each is a read of
// its own, so that a request waits for one at most.
std::vector<reads::BackgroundReads::Read> aheadReads();

}  // namespace ley5127::startup
