#include "KeyPreview.h"

#include <QAbstractButton>
#include <QApplication>
#include <QKeyEvent>
#include <QTimer>
#include <QWidget>

namespace ley5127::coupon {

KeyPreview::KeyPreview(QWidget& window, QAbstractButton& cancelButton)
    : QObject(&window), window_(window), cancelButton_(cancelButton) {
    qApp->installEventFilter(this);
}

KeyPreview::~KeyPreview() {
    qApp->removeEventFilter(this);
}

bool KeyPreview::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyPress) {
        return false;
    }
    // A key the focused control ignores travels on to its parents; look at it only once, on the
    // way in (at the window itself when no control has the focus), and only for this window,
    // not for a dialog it opened.
    QWidget* receiver = QApplication::focusWidget();
    if (receiver == nullptr) {
        receiver = &window_;
    }
    if (watched != receiver || receiver->window() != &window_) {
        return false;
    }
    const auto* key = static_cast<QKeyEvent*>(event);
    if (key->modifiers() & ~Qt::KeypadModifier) {
        return false;
    }
    switch (key->key()) {
        case Qt::Key_Escape:
            cancelButton_.click();
            return true;
        case Qt::Key_Return:
        case Qt::Key_Enter:
            // Like a Tab keystroke sent from a key handler: it arrives after the Enter.
            QTimer::singleShot(0, this, &KeyPreview::sendTab);
            return false;
        default:
            return false;
    }
}

void KeyPreview::sendTab() {
    QWidget* focus = QApplication::focusWidget();
    if (focus == nullptr || focus->window() != &window_) {
        return;
    }
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier);
    QApplication::sendEvent(focus, &press);
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_Tab, Qt::NoModifier);
    QApplication::sendEvent(focus, &release);
}

}  // namespace ley5127::coupon
