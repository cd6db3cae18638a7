// The handle of one read handed to BackgroundReads: whoever asked may cancel it.
#pragma once

#include <atomic>
#include <memory>

namespace ley5127::reads {

class ReadTicket {
  public:
    ReadTicket() : cancelled_(std::make_shared<std::atomic<bool>>(false)) {}

    // From any thread: the read stops at its next check (within about 100 ms) and nothing of it
    // is delivered.
    void cancel() const { cancelled_->store(true); }
    bool cancelled() const { return cancelled_->load(); }

  private:
    std::shared_ptr<std::atomic<bool>> cancelled_;
};

}  // namespace ley5127::reads
