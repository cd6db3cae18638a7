#include "MessageRecorder.h"

namespace ley5127::widgets {

void MessageRecorder::present(const MessageBoxRequest& request) const {
    messages_.append(request);
}

}  // namespace ley5127::widgets
