#pragma once

#include <QObject>

class QWidget;

namespace ley5127::widgets {

// Makes Enter press whichever button of the window has the focus, and nothing else: no button
// becomes the window's default, so Enter in a text box never presses a button behind the
// clerk's back (the box keeps its own handling of Enter). Buttons added to the window later
// are not covered.
class EnterPressesButtons : public QObject {
  public:
    explicit EnterPressesButtons(QWidget& window);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};

}  // namespace ley5127::widgets
