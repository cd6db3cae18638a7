#include "CouponDocument.h"

#include "common/RuntimeError.h"
#include "coupon/core/FormulaText.h"
#include "data/Recordset.h"
#include "report/Report.h"
#include "report/ReportError.h"
#include "report/TableData.h"

namespace ley5127::coupon {

namespace {

std::shared_ptr<const report::ReportData> rowsOf(const data::Recordset& rsCuota) {
    auto rows = std::make_shared<report::TableData>(rsCuota.fieldNames());
    for (int row = 0; row < rsCuota.recordCount(); ++row) {
        QList<QVariant> values;
        values.reserve(rsCuota.fieldCount());
        for (int column = 0; column < rsCuota.fieldCount(); ++column) {
            values.append(rsCuota.valueAt(row, column));
        }
        rows->addRow(std::move(values));
    }
    return rows;
}

}  // namespace

report::ReportDocument prepareCouponDocument(std::shared_ptr<const report::ReportLayout> layout,
                                             const std::vector<Formula>& formulas,
                                             const data::Recordset& rsCuota,
                                             const QLocale& locale) {
    try {
        report::Report coupon(std::move(layout));
        for (const Formula& formula : formulas) {
            const FormulaValue value = parseFormula(formula.text);
            coupon.setText(value.name, value.value);
        }
        coupon.setData(rowsOf(rsCuota));
        return coupon.prepare(locale);
    } catch (const report::ReportError& error) {
        throw common::RuntimeError(5, error.message());
    }
}

}  // namespace ley5127::coupon
