#include "CouponDocument.h"

#include "common/RuntimeError.h"
#include "coupon/core/FormulaText.h"
#include "coupon/core/HagoCopia.h"
#include "data/QueryRows.h"
#include "moratorium/CouponData.h"
#include "report/Report.h"
#include "report/ReportError.h"
#include "rows/ReportRows.h"

namespace ley5127::coupon::output {

report::ReportDocument prepareCouponDocument(std::shared_ptr<const report::ReportLayout> layout,
                                             const std::vector<core::Formula>& formulas,
                                             const data::QueryRows& pageRows,
                                             const QLocale& locale) {
    try {
        report::Report coupon(std::move(layout));
        for (const core::Formula& formula : formulas) {
            const core::FormulaValue value = core::parseFormula(formula.text);
            coupon.setText(value.name, value.value);
        }
        coupon.setData(rows::reportRows(pageRows));
        return coupon.prepare(locale);
    } catch (const report::ReportError& error) {
        throw common::RuntimeError(5, error.message());
    }
}

report::ReportDocument prepareCouponDocument(std::shared_ptr<const report::ReportLayout> layout,
                                             const core::CouponCopy& copy,
                                             const moratorium::CouponData& cuota,
                                             const QLocale& locale) {
    return prepareCouponDocument(std::move(layout), copy.formulas.formulas,
                                 cuota.pageRowsWithBarcodes(copy.formulas.sBarra, copy.vMancha),
                                 locale);
}

}  // namespace ley5127::coupon::output
