#include "PrinterOutput.h"

#include <QPainter>
#include <QPrinter>
#include <algorithm>

#include "report/PagedOutput.h"
#include "report/ReportDocument.h"
#include "report/ReportError.h"

namespace ley5127::report::preview {

PrinterLayoutGuard::PrinterLayoutGuard(QPrinter& printer)
    : printer_(printer), saved_(printer.pageLayout()) {}

PrinterLayoutGuard::~PrinterLayoutGuard() {
    printer_.setPageLayout(saved_);
}

void applyDocumentLayout(QPrinter& printer, const ReportDocument& document) {
    // The document draws its own margins from the sheet's corner. Windows' print engine starts a
    // full page at the layout's margins less the printer's unprintable edge, and takes no layout
    // whose margins are narrower than that edge: with the printer's own minimum as margins, the
    // drawing starts at the sheet's corner there too. Other engines start a full page at the
    // corner whatever its margins.
    QPageLayout layout = document.pageLayout();
    printer.setPageSize(layout.pageSize());
    printer.setPageOrientation(layout.orientation());
    const QPageLayout device = printer.pageLayout();
    layout.setUnits(device.units());
    layout.setMinimumMargins(device.minimumMargins());
    layout.setMargins(device.minimumMargins());
    printer.setFullPage(true);
    printer.setPageLayout(layout);
}

void paintOnPrinter(const ReportDocument& document, QPrinter& printer) {
    if (printer.outputFormat() == QPrinter::PdfFormat && printer.outputFileName().isEmpty()) {
        throw ReportError(QStringLiteral("No hay ninguna impresora instalada."));
    }
    int first = 1;
    int last = document.pageCount();
    if (printer.printRange() == QPrinter::PageRange) {
        first = std::max(first, printer.fromPage());
        last = std::min(last, printer.toPage());
    }
    QPainter painter;
    if (!painter.begin(&printer)) {
        throw ReportError(QStringLiteral("No se puede imprimir en %1.").arg(printer.printerName()));
    }
    paintPages(document, painter, printer, first, last);
    painter.end();
}

void printDocument(const ReportDocument& document, QPrinter& printer) {
    const PrinterLayoutGuard guard(printer);
    applyDocumentLayout(printer, document);
    paintOnPrinter(document, printer);
}

}  // namespace ley5127::report::preview
