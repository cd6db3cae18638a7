// Waiting for the reads a window started, for the tools, tests and benchmarks that drive windows.
#pragma once

#include <chrono>

namespace ley5127::reads {

class BackgroundReads;

// Runs the event loop until every read handed to `reads` ran and what it handed back was
// delivered (and any read started meanwhile, likewise). False when that took longer than limit.
bool runUntilReadsEnd(const BackgroundReads& reads,
                      std::chrono::milliseconds limit = std::chrono::minutes(1));

}  // namespace ley5127::reads
