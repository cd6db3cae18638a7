#pragma once

#include <QString>
#include <functional>

class QPrinter;
class QWidget;

namespace ley5127::report::preview {

// The parts of the preview that ask the system or the user, handed to each preview so that a
// test can drive one without a printer or a blocking dialog.
struct PreviewHooks {
    // Whether the computer has a printer installed.
    std::function<bool()> printerInstalled;
    // Shows the printer dialog for the printer; true to print.
    std::function<bool(QPrinter& printer, QWidget* parent)> confirmPrint;
    // Asks where to save the PDF; empty when cancelled.
    std::function<QString(QWidget* parent, const QString& suggestedPath)> askPdfPath;
};

// The program's hooks: Qt's list of printers, QPrintDialog and a save-file dialog.
PreviewHooks systemPreviewHooks();

}  // namespace ley5127::report::preview
