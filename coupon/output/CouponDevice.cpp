#include "CouponDevice.h"

#include <QPrinter>

#include "common/RuntimeError.h"
#include "report/PrinterOutput.h"
#include "report/ProgramPrinter.h"
#include "report/ReportError.h"
#include "report/ReportPreview.h"

namespace ley5127::coupon::output {

namespace {

class ProgramCouponDevice final : public CouponDevice {
  public:
    void print(const report::ReportDocument& copy, const QString& jobTitle) override {
        QPrinter& printer = report::programPrinter();
        const QString previousTitle = printer.docName();
        printer.setDocName(jobTitle);
        try {
            report::printDocument(copy, printer);
            printer.setDocName(previousTitle);
        } catch (const report::ReportError& error) {
            printer.setDocName(previousTitle);
            throw common::RuntimeError(482,
                                       QStringLiteral("Error de impresora: ") + error.message());
        }
    }

    void preview(const report::ReportDocument& copy, QWidget* owner) override {
        report::showPreview(copy, owner);
    }

    // The preview shows the pages the printer prints.
    int dotsPerInch() const override { return report::programPrinter().resolution(); }
};

}  // namespace

CouponDevice& programCouponDevice() {
    static ProgramCouponDevice device;
    return device;
}

}  // namespace ley5127::coupon::output
