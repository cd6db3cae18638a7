// A step that must wait until a window is on the screen.
#pragma once

#include <chrono>
#include <functional>

class QWidget;

namespace ley5127::widgets {

// Calls `then` once, on the window's thread, as soon as the shown `window` has been put on the
// screen and painted, or after `latest` when it never is (a window started minimised): work
// started then never competes with showing the window.
void whenOnScreen(QWidget& window, std::chrono::milliseconds latest, std::function<void()> then);

}  // namespace ley5127::widgets
