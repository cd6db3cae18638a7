#pragma once

namespace ley5127::widgets {

// Shows the busy mouse pointer while it lives; the normal pointer comes back when the scope
// ends, whether the command finished or threw.
class BusyCursor {
  public:
    BusyCursor();
    ~BusyCursor();
    BusyCursor(const BusyCursor&) = delete;
    BusyCursor& operator=(const BusyCursor&) = delete;
};

}  // namespace ley5127::widgets
