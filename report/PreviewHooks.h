#pragma once

#include <QString>
#include <functional>

class QPrinter;
class QWidget;

namespace ley5127::report {

// The parts of the preview that ask the system or the user, replaceable so that a test can
// drive a preview without a printer or a blocking dialog. An empty member means the default.
struct PreviewHooks {
    // Whether the computer has a printer installed (default: Qt's list of printers).
    std::function<bool()> printerInstalled;
    // Shows the printer dialog for the printer; true to print (default: QPrintDialog).
    std::function<bool(QPrinter& printer, QWidget* parent)> confirmPrint;
    // Asks where to save the PDF; empty when cancelled (default: a save-file dialog).
    std::function<QString(QWidget* parent, const QString& suggestedPath)> askPdfPath;
};

// Installs hooks for the previews opened from now on; returns the ones it replaces.
PreviewHooks setPreviewHooks(PreviewHooks hooks);
// The hooks in force, with the defaults filled in.
PreviewHooks previewHooks();

}  // namespace ley5127::report
