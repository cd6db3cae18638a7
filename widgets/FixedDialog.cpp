#include "FixedDialog.h"

#include <QDialog>

namespace ley5127::widgets {

void setFixedDialogFrame(QDialog& dialog, QSize clientSize) {
    dialog.setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint |
                          Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowCloseButtonHint);
    dialog.setFixedSize(clientSize);
}

}  // namespace ley5127::widgets
