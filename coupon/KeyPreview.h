#pragma once

#include <QObject>

class QAbstractButton;
class QWidget;

namespace ley5127::coupon {

// A window that sees two keys before its focused control does: Enter also moves the focus on as
// Tab would, once the control has had the Enter itself; Escape presses the window's cancel
// button instead of reaching the control.
class KeyPreview : public QObject {
  public:
    KeyPreview(QWidget& window, QAbstractButton& cancelButton);
    ~KeyPreview() override;
    KeyPreview(const KeyPreview&) = delete;
    KeyPreview& operator=(const KeyPreview&) = delete;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    // Sends Tab to whichever control of the window has the focus by then.
    void sendTab();

    QWidget& window_;
    QAbstractButton& cancelButton_;
};

}  // namespace ley5127::coupon
