#include "CouponDevice.h"

#include "common/RuntimeError.h"
#include "report/PrinterOutput.h"
#include "report/ProgramPrinter.h"
#include "report/ReportError.h"
#include "report/ReportPreview.h"

namespace ley5127::coupon {

namespace {

class ProgramCouponDevice final : public CouponDevice {
  public:
    void print(const report::ReportDocument& copy) override {
        try {
            report::printDocument(copy, report::programPrinter());
        } catch (const report::ReportError& error) {
            throw common::RuntimeError(482,
                                       QStringLiteral("Error de impresora: ") + error.message());
        }
    }

    void preview(const report::ReportDocument& copy, QWidget* owner) override {
        report::showPreview(copy, owner);
    }
};

}  // namespace

CouponDevice& programCouponDevice() {
    static ProgramCouponDevice device;
    return device;
}

}  // namespace ley5127::coupon
