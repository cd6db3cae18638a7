#include "PdfOutput.h"

#include <QPainter>
#include <QPdfWriter>

#include "PagedOutput.h"
#include "ReportDocument.h"
#include "ReportError.h"

namespace ley5127::report {

namespace {

constexpr int kPdfResolution = 1200;

}  // namespace

void writePdf(const ReportDocument& document, const QString& path) {
    QPdfWriter writer(path);
    writer.setResolution(kPdfResolution);
    writer.setPageLayout(document.pageLayout());
    writer.setTitle(document.caption());
    writer.setCreator(QStringLiteral("Plan Facilidades de Pago Ley 5127/01"));
    QPainter painter;
    if (!painter.begin(&writer)) {
        throw ReportError(QStringLiteral("No se puede escribir el archivo %1.").arg(path));
    }
    paintPages(document, painter, writer, 1, document.pageCount());
    if (!painter.end()) {
        throw ReportError(QStringLiteral("No se pudo terminar el archivo %1.").arg(path));
    }
}

}  // namespace ley5127::report
