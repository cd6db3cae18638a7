#pragma once

#include <QImage>
#include <QRect>
#include <QString>

namespace ley5127::report {
class ReportDocument;
}

namespace ley5127::coupon::testing {

// Where a control of the coupon's first detail band lies on the sheet, in twips from its corner.
QRect controlOnSheet(const report::ReportDocument& document, const QString& controlName);

// The part of a picture of the sheet (at dotsPerInch) under a control, with a white margin of
// marginTwips around it, as a clerk's scanner would see that symbol alone.
QImage cropControl(const QImage& sheet, int dotsPerInch, const report::ReportDocument& document,
                   const QString& controlName, int marginTwips);

}  // namespace ley5127::coupon::testing
