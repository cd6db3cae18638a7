#pragma once

#include <QWidget>

namespace ley5127::widgets {

// Shows the busy pointer over one window while it lives. Unlike an application-wide pointer it
// leaves the normal one over the modal dialog or preview the command opens, where the user still
// has to choose or print.
class WindowBusyPointer {
  public:
    explicit WindowBusyPointer(QWidget& window) : window_(window) {
        window_.setCursor(Qt::WaitCursor);
    }
    ~WindowBusyPointer() { window_.unsetCursor(); }
    WindowBusyPointer(const WindowBusyPointer&) = delete;
    WindowBusyPointer& operator=(const WindowBusyPointer&) = delete;

  private:
    QWidget& window_;
};

}  // namespace ley5127::widgets
