#pragma once

#include <QString>

class QWidget;

namespace ley5127::report {
class ReportDocument;
}

namespace ley5127::coupon::output {

// Where the coupon's copies go: the default printer, or a modal preview over the window.
class CouponDevice {
  public:
    virtual ~CouponDevice() = default;

    // Prints one copy as a job of that title; a printer that cannot print throws
    // common::RuntimeError 482.
    virtual void print(const report::ReportDocument& copy, const QString& jobTitle) = 0;
    // Shows the copy in a modal preview and returns when the user closes it.
    virtual void preview(const report::ReportDocument& copy, QWidget* owner) = 0;
    // The resolution the copies are drawn at on paper, where the barcodes are read back.
    virtual int dotsPerInch() const = 0;
};

}  // namespace ley5127::coupon::output
