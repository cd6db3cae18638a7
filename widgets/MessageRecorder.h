#pragma once

#include <QList>

#include "MessageBoxes.h"

namespace ley5127::widgets {

// Message boxes that record each box instead of showing it, so that a test can drive a window
// that reports through message boxes without blocking on one.
class MessageRecorder : public MessageBoxes {
  public:
    const QList<MessageBoxRequest>& messages() const { return messages_; }
    void clear() { messages_.clear(); }

    void present(const MessageBoxRequest& request) const override;

  private:
    // Showing a box does not change the boxes; recording one is only a note of it.
    mutable QList<MessageBoxRequest> messages_;
};

}  // namespace ley5127::widgets
