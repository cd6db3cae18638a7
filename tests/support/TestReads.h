// Waiting for what the reads a test's window started hand back, and holding them back.
#pragma once

#include <future>
#include <mutex>

#include "reads/BackgroundReads.h"

namespace ley5127::testing {

// Runs the event loop until every read handed to `reads` ran and what it handed back was
// delivered (and any read that started meanwhile, likewise). Fails the test after a minute.
void waitForReads(const reads::BackgroundReads& reads);

// Opened by the test; whatever waits at it waits until then. A gate the test leaves (a failed
// check returned early) opens as it goes, so no thread is left waiting at it.
class Gate {
  public:
    Gate() = default;
    Gate(const Gate&) = delete;
    Gate& operator=(const Gate&) = delete;
    ~Gate() { open(); }

    void open() {
        std::call_once(once_, [this] { opening_.set_value(); });
    }
    void wait() const { opened_.wait(); }
    // What a thread that may outlive the gate waits on.
    std::shared_future<void> opened() const { return opened_; }

  private:
    std::once_flag once_;
    std::promise<void> opening_;
    std::shared_future<void> opened_ = opening_.get_future().share();
};

// Holds the reads' thread at gate: every read queued after this waits until the gate opens.
void holdReadsAt(reads::BackgroundReads& reads, const Gate& gate);

}  // namespace ley5127::testing
