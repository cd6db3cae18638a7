#include "CouponFigures.h"

#include "CalculoDiferencia.h"
#include "ColumnValues.h"
#include "common/ColumnText.h"
#include "common/Patterns.h"
#include "common/VariantDate.h"

namespace ley5127::coupon::core {

namespace {

constexpr int kDaysOverdueForInterest = 60;

}  // namespace

CouponFigures workOutFigures(const moratorium::CouponRow& row, const CouponInputs& inputs,
                             const QLocale& locale) {
    CouponFigures figures;
    const QVariant& taxpayer = isEmptyOrZero(row.nCuit) ? row.nCtaCte : row.nCuit;
    figures.taxpayerText = common::formatColumn(
        taxpayer, QString::fromLatin1(common::patterns::kTaxNumberPadded), locale);
    figures.taxpayerNumber = common::formatColumn(
        taxpayer, QString::fromLatin1(common::patterns::kTaxNumberDigits), locale);

    for (std::size_t line = 1; line < inputs.aImpLinea.size(); ++line) {
        figures.lineTotal += inputs.aImpLinea[line];
    }
    figures.diasVencidos = diasVencidos(inputs.hoy, common::requireDate(row.fVencim));
    figures.conInteres = figures.diasVencidos > kDaysOverdueForInterest || inputs.chkInt;
    figures.total = figures.lineTotal;
    if (figures.conInteres) {
        figures.appliedInterest = inputs.dInteres;
        figures.total += common::Currency::fromDouble(inputs.dInteres);
    }
    return figures;
}

}  // namespace ley5127::coupon::core
