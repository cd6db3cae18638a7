/*
 * Locates a named control of the coupon's detail band on the first sheet and cuts that area out of
 * a rendered picture. The crop takes its position from the lookup in twips, widens it, then scales
 * it to picture dots.
 */
#include "CouponSheet.h"

#include <stdexcept>

#include "report/ReportLayout_p.h"
#include "report/TwipUnits.h"

namespace ley5127::coupon::testing {

QRect controlOnSheet(const report::ReportLayout& layout, const QString& controlName) {
    // Adding the page margins alone gives the right place only while nothing is stacked above the
    // detail band, so a header with height is refused.
    if (layout.height(report::SectionKind::ReportHeader) > 0 ||
        layout.height(report::SectionKind::PageHeader) > 0) {
        throw std::runtime_error("the coupon layout has a header band above its detail");
    }
    for (const auto& control : layout.section(report::SectionKind::Detail).controls) {
        if (control->name() == controlName) {
            return control->box().translated(layout.page.marginsTwips.left(),
                                             layout.page.marginsTwips.top());
        }
    }
    throw std::runtime_error("the coupon has no control " + controlName.toStdString());
}

QImage cropControl(const QImage& sheet, int dotsPerInch, const report::ReportLayout& layout,
                   const QString& controlName, int marginTwips) {
    // The margin goes on all four sides, so width and height each grow by twice marginTwips.
    const QRect twips = controlOnSheet(layout, controlName)
                            .adjusted(-marginTwips, -marginTwips, marginTwips, marginTwips);
    const double scale = dotsPerInch / report::kTwipsPerInch;
    const QRect dots(static_cast<int>(twips.left() * scale), static_cast<int>(twips.top() * scale),
                     static_cast<int>(twips.width() * scale),
                     static_cast<int>(twips.height() * scale));
    return sheet.copy(dots);
}

}  // namespace ley5127::coupon::testing
