#pragma once

#include <QDialog>
#include <optional>

#include "PreviewHooks.h"
#include "PrinterOutput.h"
#include "report/ReportDocument.h"

class QAction;
class QLabel;
class QPrintPreviewWidget;
class QPrinter;

namespace ley5127::widgets {
class MessageBoxes;
}

namespace ley5127::report::preview {

// The modal preview of a prepared report, captioned with the report's caption: the pages at
// their true layout, page navigation, zoom and fit, printing (to the default printer, or
// through the printer dialog) and saving as PDF.
//
// While the preview is open the printer (the program's printer, or a test's) carries the
// report's paper and orientation; when it closes the printer gets its former page layout back. It
// asks the system and the user through the hooks and tells of a failure through the message boxes.
class ReportPreview : public QDialog {
    Q_OBJECT

  public:
    ReportPreview(ReportDocument document, PreviewHooks hooks,
                  const widgets::MessageBoxes& messages, QPrinter& printer,
                  QWidget* parent = nullptr);
    ~ReportPreview() override;

    const ReportDocument& document() const { return document_; }
    // The page in view, from 1.
    int currentPage() const;

    void printToDefaultPrinter();
    void printWithDialog();
    void saveAsPdf();

  private:
    QAction* addCommand(const QString& objectName, const QString& text, const QKeySequence& keys);
    void buildToolBar();
    void showPage(int page);
    void updatePageLabel();
    bool checkPrinterInstalled();
    void print();

    ReportDocument document_;
    PreviewHooks hooks_;
    const widgets::MessageBoxes& messages_;
    QPrinter& printer_;
    std::optional<PrinterLayoutGuard> printerLayout_;
    QPrintPreviewWidget* view_ = nullptr;
    QLabel* pageLabel_ = nullptr;
};

// Shows the document in a modal preview and returns when the user closes it.
void showPreview(const ReportDocument& document, const PreviewHooks& hooks,
                 const widgets::MessageBoxes& messages, QPrinter& printer,
                 QWidget* parent = nullptr);

}  // namespace ley5127::report::preview
