#include "PrinterCouponDevice.h"

#include <QPrinter>

#include "common/RuntimeError.h"
#include "report/PrinterOutput.h"
#include "report/ProgramPrinter.h"
#include "report/ReportError.h"
#include "report/ReportPreview.h"

namespace ley5127::coupon::output {

PrinterCouponDevice::PrinterCouponDevice(report::PreviewHooks hooks,
                                         const widgets::MessageBoxes& messages)
    : hooks_(std::move(hooks)), messages_(messages) {}

void PrinterCouponDevice::print(const report::ReportDocument& copy, const QString& jobTitle) {
    QPrinter& printer = report::programPrinter();
    const QString previousTitle = printer.docName();
    printer.setDocName(jobTitle);
    try {
        report::printDocument(copy, printer);
        printer.setDocName(previousTitle);
    } catch (const report::ReportError& error) {
        printer.setDocName(previousTitle);
        throw common::RuntimeError(482, QStringLiteral("Error de impresora: ") + error.message());
    }
}

void PrinterCouponDevice::preview(const report::ReportDocument& copy, QWidget* owner) {
    report::showPreview(copy, hooks_, messages_, owner);
}

int PrinterCouponDevice::dotsPerInch() const {
    return report::programPrinter().resolution();
}

}  // namespace ley5127::coupon::output
