// The pages the program hands to the printer or to the preview, painted at screen resolution as
// they first show, and when the last one got there: the end of a print command for the stall
// benchmark.
#pragma once

#include <QWidget>
#include <optional>

#include "BenchClock.h"
#include "PaintingDevice.h"
#include "application/reports/RenderedSolicitudReports.h"
#include "report/ImageOutput.h"
#include "report/ReportDocument.h"

namespace ley5127::bench {

class PageArrivals {
  public:
    int count() const { return count_; }
    std::optional<Clock::time_point> last() const { return last_; }

    void painted(const report::ReportDocument& document) {
        report::renderPageImage(document, 0, kScreenDotsPerInch);
        ++count_;
        last_ = Clock::now();
    }

  private:
    int count_ = 0;
    std::optional<Clock::time_point> last_;
};

// The coupon's printer and preview, both painting the first page.
class ArrivalCouponDevice final : public coupon::output::CouponDevice {
  public:
    ArrivalCouponDevice(PageArrivals& arrivals, int printerDotsPerInch)
        : arrivals_(arrivals), dotsPerInch_(printerDotsPerInch) {}

    void print(const report::ReportDocument& copy, const QString&) override {
        arrivals_.painted(copy);
    }
    void preview(const report::ReportDocument& copy, QWidget*) override { arrivals_.painted(copy); }
    // The barcodes are read back at the printer's resolution, as a print would.
    int dotsPerInch() const override { return dotsPerInch_; }

  private:
    PageArrivals& arrivals_;
    int dotsPerInch_;
};

// The application window's reports, laid out as the program lays them out, painting the first
// page where the program shows its preview.
inline application::reports::RenderedSolicitudReports arrivalSolicitudReports(
    PageArrivals& arrivals) {
    return application::reports::RenderedSolicitudReports(
        [&arrivals](const report::ReportDocument& document, QWidget*) {
            arrivals.painted(document);
        });
}

}  // namespace ley5127::bench
