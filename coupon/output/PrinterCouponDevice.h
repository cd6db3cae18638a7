#pragma once

#include "CouponDevice.h"
#include "report/preview/PreviewHooks.h"

namespace ley5127::report::preview {
class ProgramPrinter;
}

namespace ley5127::widgets {
class MessageBoxes;
}

namespace ley5127::coupon::output {

// The program's printer (the system's default printer) and the report layer's preview, which
// asks through the hooks and tells of its failures through the message boxes.
class PrinterCouponDevice final : public CouponDevice {
  public:
    // The printer outlives this.
    PrinterCouponDevice(report::preview::PreviewHooks hooks, const widgets::MessageBoxes& messages,
                        report::preview::ProgramPrinter& printer);

    void print(const report::ReportDocument& copy, const QString& jobTitle) override;
    void preview(const report::ReportDocument& copy, QWidget* owner) override;
    // The preview shows the pages the printer prints.
    int dotsPerInch() const override;

  private:
    report::preview::PreviewHooks hooks_;
    const widgets::MessageBoxes& messages_;
    report::preview::ProgramPrinter& printer_;
};

}  // namespace ley5127::coupon::output
