#include "BusyCursor.h"

#include <QApplication>
#include <QCursor>

namespace ley5127::widgets {

BusyCursor::BusyCursor(Qt::CursorShape shape) {
    QApplication::setOverrideCursor(QCursor(shape));
}

BusyCursor::~BusyCursor() {
    QApplication::restoreOverrideCursor();
}

}  // namespace ley5127::widgets
