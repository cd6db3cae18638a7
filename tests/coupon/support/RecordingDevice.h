#pragma once

#include <QList>
#include <QString>
#include <optional>

#include "coupon/output/CouponDevice.h"
#include "coupon/output/CouponOutput.h"
#include "report/ReportDocument.h"

namespace ley5127::coupon::testing {

// Keeps the copies a coupon command sends instead of printing or previewing them, and fails as a
// printer can when asked.
class RecordingDevice final : public output::CouponDevice {
  public:
    struct Copy {
        output::Destino destino;
        report::ReportDocument document;
        Qt::CursorShape ownerPointer;  // the window's pointer while a preview showed
        QString jobTitle;              // a printed copy's
    };

    QList<Copy> copies;
    std::optional<int> failingCopy;  // the copy (from 1) whose printing fails

    void print(const report::ReportDocument& copy, const QString& jobTitle) override;
    void preview(const report::ReportDocument& copy, QWidget* owner) override;
    // The copies are looked at as PDF, drawn at this resolution.
    int dotsPerInch() const override { return kPdfDotsPerInch; }

    static constexpr int kPdfDotsPerInch = 1200;

  private:
    void record(Copy copy);
};

// The words of each page of a document, as poppler's pdftotext reads its PDF.
QStringList pageTexts(const report::ReportDocument& document);

}  // namespace ley5127::coupon::testing
