#include "PrinterCouponDevice.h"

#include <QPrinter>

#include "common/RuntimeError.h"
#include "report/ReportError.h"
#include "report/preview/PrinterOutput.h"
#include "report/preview/ProgramPrinter.h"
#include "report/preview/ReportPreview.h"

namespace ley5127::coupon::output {

PrinterCouponDevice::PrinterCouponDevice(report::preview::PreviewHooks hooks,
                                         const widgets::MessageBoxes& messages,
                                         report::preview::ProgramPrinter& printer)
    : hooks_(std::move(hooks)), messages_(messages), printer_(printer) {}

void PrinterCouponDevice::print(const report::ReportDocument& copy, const QString& jobTitle) {
    QPrinter& printer = printer_.printer();
    const QString previousTitle = printer.docName();
    printer.setDocName(jobTitle);
    try {
        report::preview::printDocument(copy, printer);
        printer.setDocName(previousTitle);
    } catch (const report::ReportError& error) {
        printer.setDocName(previousTitle);
        throw common::RuntimeError(482, QStringLiteral("Error de impresora: ") + error.message());
    }
}

void PrinterCouponDevice::preview(const report::ReportDocument& copy, QWidget* owner) {
    report::preview::showPreview(copy, hooks_, messages_, printer_.printer(), owner);
}

int PrinterCouponDevice::dotsPerInch() const {
    return printer_.printer().resolution();
}

}  // namespace ley5127::coupon::output
