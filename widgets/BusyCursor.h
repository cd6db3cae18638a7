#pragma once

#include <Qt>

namespace ley5127::widgets {

// Shows the busy mouse pointer while it lives; the normal pointer comes back when the scope
// ends, whether the command finished or threw.
class BusyCursor {
  public:
    // shape: Qt::BusyCursor while the window can still be used.
    explicit BusyCursor(Qt::CursorShape shape = Qt::WaitCursor);
    ~BusyCursor();
    BusyCursor(const BusyCursor&) = delete;
    BusyCursor& operator=(const BusyCursor&) = delete;
};

}  // namespace ley5127::widgets
