#pragma once

// The preview of the coupon benchmarks: the page painted at screen resolution, as it first
// shows; printing does nothing.

#include "coupon/output/CouponDevice.h"
#include "report/ImageOutput.h"

namespace ley5127::bench {

inline constexpr int kScreenDotsPerInch = 96;

class PaintingDevice final : public coupon::CouponDevice {
  public:
    void print(const report::ReportDocument&, const QString&) override {}
    void preview(const report::ReportDocument& copy, QWidget*) override {
        report::renderPageImage(copy, 0, kScreenDotsPerInch);
    }
};

}  // namespace ley5127::bench
