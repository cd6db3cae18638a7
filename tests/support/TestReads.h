// Waiting for what the reads a test's window started hand back, and holding them back.
#pragma once

#include <future>

#include "reads/BackgroundReads.h"

namespace ley5127::testing {

// Runs the event loop until every read handed to `reads` ran and what it handed back was
// delivered (and any read that started meanwhile, likewise). Fails the test after a minute.
void waitForReads(const reads::BackgroundReads& reads);

// Opened once by the test; whatever waits at it waits until then.
class Gate {
  public:
    void open() { opening_.set_value(); }
    void wait() const { opened_.wait(); }

  private:
    std::promise<void> opening_;
    std::shared_future<void> opened_ = opening_.get_future().share();
};

// Holds the reads' thread at gate: every read queued after this waits until the gate opens.
void holdReadsAt(reads::BackgroundReads& reads, const Gate& gate);

}  // namespace ley5127::testing
