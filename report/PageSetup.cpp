#include "PageSetup_p.h"

#include <cmath>

#include "TwipUnits.h"

namespace ley5127::report {

namespace {

double twipsPerUnit(QPageSize::Unit unit) {
    switch (unit) {
        case QPageSize::Millimeter:
            return kTwipsPerInch / 25.4;
        case QPageSize::Point:
            return kTwipsPerPoint;
        case QPageSize::Inch:
            return kTwipsPerInch;
        case QPageSize::Pica:
            return kTwipsPerInch / 6.0;
        case QPageSize::Didot:
            return kTwipsPerInch / 67.55;
        case QPageSize::Cicero:
            return kTwipsPerInch / 5.63;
    }
    return kTwipsPerPoint;
}

}  // namespace

QSize PageSetup::pageSizeTwips() const {
    // From the paper's own definition so that A4 is 11906 x 16838, not a rounded inch size.
    const double scale = twipsPerUnit(paper.definitionUnits());
    const QSizeF size = paper.definitionSize() * scale;
    const QSize portrait(static_cast<int>(std::lround(size.width())),
                         static_cast<int>(std::lround(size.height())));
    return orientation == QPageLayout::Landscape ? portrait.transposed() : portrait;
}

QPageLayout PageSetup::pageLayout() const {
    const QMarginsF margins(
        marginsTwips.left() / kTwipsPerPoint, marginsTwips.top() / kTwipsPerPoint,
        marginsTwips.right() / kTwipsPerPoint, marginsTwips.bottom() / kTwipsPerPoint);
    QPageLayout layout(paper, orientation, QMarginsF(), QPageLayout::Point);
    layout.setMode(QPageLayout::FullPageMode);
    layout.setMargins(margins);
    return layout;
}

}  // namespace ley5127::report
