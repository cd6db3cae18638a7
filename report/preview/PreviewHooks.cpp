#include "PreviewHooks.h"

#include <QFileDialog>
#include <QPrintDialog>
#include <QPrinterInfo>

namespace ley5127::report::preview {

namespace {

bool anyPrinterInstalled() {
    return !QPrinterInfo::availablePrinterNames().isEmpty();
}

bool runPrintDialog(QPrinter& printer, QWidget* parent) {
    QPrintDialog dialog(&printer, parent);
    return dialog.exec() == QDialog::Accepted;
}

QString askPdfPathWithDialog(QWidget* parent, const QString& suggestedPath) {
    return QFileDialog::getSaveFileName(parent, QStringLiteral("Guardar como PDF"), suggestedPath,
                                        QStringLiteral("Documentos PDF (*.pdf)"));
}

}  // namespace

PreviewHooks systemPreviewHooks() {
    return PreviewHooks{anyPrinterInstalled, runPrintDialog, askPdfPathWithDialog};
}

}  // namespace ley5127::report::preview
