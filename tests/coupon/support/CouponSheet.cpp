#include "CouponSheet.h"

#include <stdexcept>

#include "report/ReportDocument.h"
#include "report/ReportLayout.h"
#include "report/Twips.h"

namespace ley5127::coupon::testing {

QRect controlOnSheet(const report::ReportDocument& document, const QString& controlName) {
    const report::ReportLayout& layout = document.layout();
    for (const report::PlacedBand& band : document.bands(0)) {
        if (band.section != report::SectionKind::Detail) {
            continue;
        }
        for (const auto& control : layout.section(band.section).controls) {
            if (control->name() == controlName) {
                return control->box().translated(layout.page.marginsTwips.left(), band.top);
            }
        }
    }
    throw std::runtime_error("the coupon has no control " + controlName.toStdString());
}

QImage cropControl(const QImage& sheet, int dotsPerInch, const report::ReportDocument& document,
                   const QString& controlName, int marginTwips) {
    const QRect twips = controlOnSheet(document, controlName)
                            .adjusted(-marginTwips, -marginTwips, marginTwips, marginTwips);
    const double scale = dotsPerInch / report::kTwipsPerInch;
    const QRect dots(static_cast<int>(twips.left() * scale), static_cast<int>(twips.top() * scale),
                     static_cast<int>(twips.width() * scale),
                     static_cast<int>(twips.height() * scale));
    return sheet.copy(dots);
}

}  // namespace ley5127::coupon::testing
