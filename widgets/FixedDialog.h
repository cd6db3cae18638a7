#pragma once

#include <QSize>

class QDialog;

namespace ley5127::widgets {

// Gives a dialog a fixed single border of the given client size, a close box and neither
// minimise, maximise nor help box.
void setFixedDialogFrame(QDialog& dialog, QSize clientSize);

}  // namespace ley5127::widgets
