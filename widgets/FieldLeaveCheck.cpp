#include "FieldLeaveCheck.h"

#include <QApplication>
#include <QFocusEvent>
#include <QTimer>
#include <QWidget>

namespace ley5127::widgets {

namespace {

// Swallows the mouse press being delivered to one window, then removes itself.
class PressDropper : public QObject {
  public:
    explicit PressDropper(QWidget& window) : window_(window) {
        qApp->installEventFilter(this);
        // The press is being delivered now; should it not arrive, do not wait for a later one.
        QTimer::singleShot(0, this, &QObject::deleteLater);
    }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        auto* widget = qobject_cast<QWidget*>(watched);
        if (event->type() != QEvent::MouseButtonPress || widget == nullptr ||
            widget->window() != &window_) {
            return false;
        }
        qApp->removeEventFilter(this);
        deleteLater();
        return true;
    }

  private:
    QWidget& window_;
};

}  // namespace

FieldLeaveCheck::FieldLeaveCheck(QWidget& field, std::function<void()> check)
    : FieldLeaveCheck(field, [check = std::move(check)](Qt::FocusReason) {
          check();
          return Press::GoesOn;
      }) {}

FieldLeaveCheck::FieldLeaveCheck(QWidget& field, std::function<Press(Qt::FocusReason)> check)
    : QObject(&field), field_(field), check_(std::move(check)) {
    field_.installEventFilter(this);
}

bool FieldLeaveCheck::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::WindowBlocked && watched == field_.window()) {
        windowBlocked_ = true;
        return false;
    }
    if (watched != &field_ || event->type() != QEvent::FocusOut) {
        return false;
    }
    const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
    if (reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason) {
        return false;
    }
    if (checkHoldsThePress(reason) && reason == Qt::MouseFocusReason) {
        new PressDropper(*field_.window());
    }
    return false;
}

bool FieldLeaveCheck::checkHoldsThePress(Qt::FocusReason reason) {
    QWidget* window = field_.window();
    windowBlocked_ = false;
    window->installEventFilter(this);
    const Press press = check_(reason);
    window->removeEventFilter(this);
    return windowBlocked_ || press == Press::Dropped;
}

}  // namespace ley5127::widgets
