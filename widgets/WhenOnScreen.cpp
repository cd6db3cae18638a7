#include "widgets/WhenOnScreen.h"

#include <QEvent>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <utility>

namespace ley5127::widgets {

namespace {

// Watches the window's expose events; gone once it has called.
class OnScreenWatch : public QObject {
  public:
    OnScreenWatch(QWidget& window, std::chrono::milliseconds latest, std::function<void()> then)
        : QObject(&window), then_(std::move(then)) {
        QWindow* handle = window.windowHandle();
        if (handle != nullptr && handle->isExposed()) {
            QTimer::singleShot(0, this, &OnScreenWatch::call);
        } else if (handle != nullptr) {
            handle->installEventFilter(this);
        }
        QTimer::singleShot(latest, this, &OnScreenWatch::call);
    }

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Expose && static_cast<QWindow*>(watched)->isExposed()) {
            // Queued: the window paints as this event is handled, before the call.
            QTimer::singleShot(0, this, &OnScreenWatch::call);
        }
        return false;
    }

  private:
    void call() {
        if (then_) {
            std::exchange(then_, nullptr)();
            deleteLater();
        }
    }

    std::function<void()> then_;
};

}  // namespace

void whenOnScreen(QWidget& window, std::chrono::milliseconds latest, std::function<void()> then) {
    new OnScreenWatch(window, latest, std::move(then));
}

}  // namespace ley5127::widgets
