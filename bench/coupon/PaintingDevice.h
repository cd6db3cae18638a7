#pragma once

// The preview of the coupon benchmarks: the page painted at screen resolution, as it first
// shows; printing does nothing.

#include "coupon/output/CouponDevice.h"
#include "report/ImageOutput.h"

namespace ley5127::bench {

inline constexpr int kScreenDotsPerInch = 96;

class PaintingDevice final : public coupon::output::CouponDevice {
  public:
    explicit PaintingDevice(int printerDotsPerInch) : printerDotsPerInch_(printerDotsPerInch) {}

    void print(const report::ReportDocument&, const QString&) override {}
    void preview(const report::ReportDocument& copy, QWidget*) override {
        report::renderPageImage(copy, 0, kScreenDotsPerInch);
    }
    // The barcodes are read back at the printer's resolution, as a print would.
    int dotsPerInch() const override { return printerDotsPerInch_; }

  private:
    int printerDotsPerInch_;
};

}  // namespace ley5127::bench
