// Waiting for what the reads a test's window started hand back.
#pragma once

#include "reads/BackgroundReads.h"

namespace ley5127::testing {

// Runs the event loop until every read handed to `reads` ran and what it handed back was
// delivered (and any read that started meanwhile, likewise). Fails the test after a minute.
void waitForReads(const reads::BackgroundReads& reads);

}  // namespace ley5127::testing
