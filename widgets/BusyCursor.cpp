#include "BusyCursor.h"

#include <QApplication>
#include <QCursor>

namespace ley5127::widgets {

BusyCursor::BusyCursor() {
    QApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
}

BusyCursor::~BusyCursor() {
    QApplication::restoreOverrideCursor();
}

}  // namespace ley5127::widgets
