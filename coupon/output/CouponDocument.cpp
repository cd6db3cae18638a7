#include "CouponDocument.h"

#include <QHash>

#include "common/RuntimeError.h"
#include "coupon/core/CopiaCupon.h"
#include "coupon/core/FormulaText.h"
#include "data/Recordset.h"
#include "report/Report.h"
#include "report/ReportError.h"
#include "report/TableData.h"

namespace ley5127::coupon {

namespace {

// Column values that replace the query's, by lower-case column name.
using Replacements = QHash<QString, QVariant>;

std::shared_ptr<const report::ReportData> rowsOf(const data::Recordset& rsCuota,
                                                 const Replacements& replacements) {
    const QStringList names = rsCuota.fieldNames();
    auto rows = std::make_shared<report::TableData>(names);
    for (int row = 0; row < rsCuota.recordCount(); ++row) {
        QList<QVariant> values;
        values.reserve(rsCuota.fieldCount());
        for (int column = 0; column < rsCuota.fieldCount(); ++column) {
            const auto replaced = replacements.constFind(names[column].toLower());
            values.append(replaced != replacements.constEnd() ? *replaced
                                                              : rsCuota.valueAt(row, column));
        }
        rows->addRow(std::move(values));
    }
    return rows;
}

report::ReportDocument prepare(std::shared_ptr<const report::ReportLayout> layout,
                               const std::vector<Formula>& formulas,
                               std::shared_ptr<const report::ReportData> rows,
                               const QLocale& locale) {
    try {
        report::Report coupon(std::move(layout));
        for (const Formula& formula : formulas) {
            const FormulaValue value = parseFormula(formula.text);
            coupon.setText(value.name, value.value);
        }
        coupon.setData(std::move(rows));
        return coupon.prepare(locale);
    } catch (const report::ReportError& error) {
        throw common::RuntimeError(5, error.message());
    }
}

}  // namespace

report::ReportDocument prepareCouponDocument(std::shared_ptr<const report::ReportLayout> layout,
                                             const std::vector<Formula>& formulas,
                                             const data::Recordset& rsCuota,
                                             const QLocale& locale) {
    return prepare(std::move(layout), formulas, rowsOf(rsCuota, {}), locale);
}

report::ReportDocument prepareCouponDocument(std::shared_ptr<const report::ReportLayout> layout,
                                             const CouponCopy& copy, const data::Recordset& rsCuota,
                                             const QLocale& locale) {
    const Replacements barcodes{
        {QStringLiteral("c1"), copy.formulas.sBarra},
        {QStringLiteral("mancha"), copy.vMancha.isEmpty() ? QVariant() : QVariant(copy.vMancha)}};
    return prepare(std::move(layout), copy.formulas.formulas, rowsOf(rsCuota, barcodes), locale);
}

}  // namespace ley5127::coupon
