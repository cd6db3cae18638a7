#include "MessageRecorder.h"

namespace ley5127::widgets {

MessageRecorder::MessageRecorder()
    : previous_(setMessagePresenter(
          [this](const MessageBoxRequest& request) { messages_.append(request); })) {}

MessageRecorder::~MessageRecorder() {
    setMessagePresenter(std::move(previous_));
}

}  // namespace ley5127::widgets
