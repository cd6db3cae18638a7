#pragma once

#include <QImage>
#include <QRect>
#include <QString>

namespace ley5127::report {
struct ReportLayout;
}

namespace ley5127::coupon::testing {

// Where a control of the coupon's detail band lies on the first page, in twips from the sheet's
// corner: the coupon has no header band, so the first detail band starts at the top margin.
QRect controlOnSheet(const report::ReportLayout& layout, const QString& controlName);

// The part of a picture of the sheet (at dotsPerInch) under a control, with a margin of
// marginTwips around it, as a scanner held over that symbol alone would see it.
QImage cropControl(const QImage& sheet, int dotsPerInch, const report::ReportLayout& layout,
                   const QString& controlName, int marginTwips);

}  // namespace ley5127::coupon::testing
