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
    printer.setFullPage(true);
    printer.setPageLayout(document.pageLayout());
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
