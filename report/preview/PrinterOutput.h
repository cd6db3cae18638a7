#pragma once

#include <QPageLayout>

class QPrinter;

namespace ley5127::report {
class ReportDocument;
}

namespace ley5127::report::preview {

// Keeps a printer's page layout (paper, orientation, margins) and gives it back when it goes
// out of scope, so a landscape report leaves the printer as it found it.
class PrinterLayoutGuard {
  public:
    explicit PrinterLayoutGuard(QPrinter& printer);
    ~PrinterLayoutGuard();
    PrinterLayoutGuard(const PrinterLayoutGuard&) = delete;
    PrinterLayoutGuard& operator=(const PrinterLayoutGuard&) = delete;

  private:
    QPrinter& printer_;
    QPageLayout saved_;
};

// Gives the printer the document's paper and orientation, drawing from the sheet's corner.
void applyDocumentLayout(QPrinter& printer, const ReportDocument& document);

// Paints the document's pages (the printer's page range, when one is chosen) on a printer
// already set up. Throws ReportError when the printer is no printer at all (a PDF engine with
// no file, as Qt gives when none is installed) or cannot start.
void paintOnPrinter(const ReportDocument& document, QPrinter& printer);

// Prints the document in its own paper and orientation and then restores the printer's
// former page layout.
void printDocument(const ReportDocument& document, QPrinter& printer);

}  // namespace ley5127::report::preview
