#pragma once

#include <QLocale>
#include <memory>
#include <vector>

#include "coupon/core/CargoFormulasCR.h"
#include "report/ReportDocument.h"

namespace ley5127::report {
struct ReportLayout;
}

namespace ley5127::data {
class QueryRows;
}

namespace ley5127::moratorium {
struct CouponData;
}

namespace ley5127::coupon::core {
struct CouponCopy;
}

namespace ley5127::coupon::output {

// One copy of the coupon laid out: each formula text read back with parseFormula and its constant
// given to the layout under the formula's name, and the rows (copied, so the document outlives
// them) as the layout's data. A formula text that is not a name and one quoted constant, a
// formula the layout does not define and a column the layout needs that the rows lack all throw
// common::RuntimeError 5; nothing is printed raw.
report::ReportDocument prepareCouponDocument(std::shared_ptr<const report::ReportLayout> layout,
                                             const std::vector<core::Formula>& formulas,
                                             const data::QueryRows& pageRows,
                                             const QLocale& locale = QLocale());

// The same for a copy made in memory from the coupon cuota: the page rows as the coupon query
// read them, with the copy's own barcodes instead of what Manchas held when the query ran.
report::ReportDocument prepareCouponDocument(std::shared_ptr<const report::ReportLayout> layout,
                                             const core::CouponCopy& copy,
                                             const moratorium::CouponData& cuota,
                                             const QLocale& locale = QLocale());

}  // namespace ley5127::coupon::output
