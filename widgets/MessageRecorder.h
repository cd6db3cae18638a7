#pragma once

#include <QList>

#include "MessageBoxes.h"

namespace ley5127::widgets {

// Records the message boxes shown while it lives, instead of showing them, so that a test can
// drive a window that reports through message boxes without blocking on one. Restores the
// previous presenter when it goes out of scope.
class MessageRecorder {
  public:
    MessageRecorder();
    ~MessageRecorder();
    MessageRecorder(const MessageRecorder&) = delete;
    MessageRecorder& operator=(const MessageRecorder&) = delete;

    const QList<MessageBoxRequest>& messages() const { return messages_; }
    void clear() { messages_.clear(); }

  private:
    QList<MessageBoxRequest> messages_;
    MessagePresenter previous_;
};

}  // namespace ley5127::widgets
