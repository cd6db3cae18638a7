#pragma once

#include <QObject>
#include <Qt>
#include <functional>

class QWidget;

namespace ley5127::widgets {

// Runs a check each time a field hands the focus to another control of its window, by Tab, a
// click, a shortcut or the program, before that control acts. A masked field left incomplete
// never reports that editing finished, so the focus change itself is watched. The window losing
// activation and a context menu opening do not count as leaving the field.
//
// A click moves the focus when the mouse button goes down, so the check runs inside that press.
// If the check shows a modal message, the button's release goes to the message box; the press
// is then dropped, as the clicked button would otherwise stay held down with no click to come.
// A check that only starts (its read runs on another thread) may have the press dropped too, and
// press the button itself once it has ended.
class FieldLeaveCheck : public QObject {
  public:
    // What becomes of the press that moved the focus, if a press did.
    enum class Press { GoesOn, Dropped };

    FieldLeaveCheck(QWidget& field, std::function<void()> check);
    // check: told how the focus left.
    FieldLeaveCheck(QWidget& field, std::function<Press(Qt::FocusReason)> check);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    // Runs the check; true when it dropped the press or a modal window blocked the field's
    // window meanwhile.
    bool checkHoldsThePress(Qt::FocusReason reason);

    QWidget& field_;
    std::function<Press(Qt::FocusReason)> check_;
    bool windowBlocked_ = false;
};

}  // namespace ley5127::widgets
