#include "EnterPressesButtons.h"

#include <QKeyEvent>
#include <QPushButton>

namespace ley5127::widgets {

EnterPressesButtons::EnterPressesButtons(QWidget& window) : QObject(&window) {
    for (QPushButton* button : window.findChildren<QPushButton*>()) {
        // A dialog would make an auto-default button its default one, which takes Enter from
        // every text box of the window.
        button->setAutoDefault(false);
        button->setDefault(false);
        button->installEventFilter(this);
    }
}

bool EnterPressesButtons::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyPress) {
        return false;
    }
    const auto* key = static_cast<QKeyEvent*>(event);
    if ((key->key() != Qt::Key_Return && key->key() != Qt::Key_Enter) ||
        (key->modifiers() & ~Qt::KeypadModifier)) {
        return false;
    }
    auto* button = static_cast<QPushButton*>(watched);
    if (button->isEnabled()) {
        button->click();
    }
    return true;
}

}  // namespace ley5127::widgets
