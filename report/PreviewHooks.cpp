#include "PreviewHooks.h"

#include <QFileDialog>
#include <QPrintDialog>
#include <QPrinterInfo>

namespace ley5127::report {

namespace {

PreviewHooks& installedHooks() {
    static PreviewHooks hooks;
    return hooks;
}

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

PreviewHooks setPreviewHooks(PreviewHooks hooks) {
    PreviewHooks previous = std::move(installedHooks());
    installedHooks() = std::move(hooks);
    return previous;
}

PreviewHooks previewHooks() {
    PreviewHooks hooks = installedHooks();
    if (!hooks.printerInstalled) {
        hooks.printerInstalled = anyPrinterInstalled;
    }
    if (!hooks.confirmPrint) {
        hooks.confirmPrint = runPrintDialog;
    }
    if (!hooks.askPdfPath) {
        hooks.askPdfPath = askPdfPathWithDialog;
    }
    return hooks;
}

}  // namespace ley5127::report
