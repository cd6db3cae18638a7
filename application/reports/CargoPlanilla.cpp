#include "CargoPlanilla.h"

#include "TaxpayerType.h"
#include "common/ColumnText.h"
#include "common/DateFormat.h"
#include "common/Patterns.h"
#include "common/VariantDate.h"
#include "data/Recordset.h"
#include "moratorium/ArmoDomicilio.h"
#include "moratorium/OfficeCode.h"

namespace ley5127::application::reports {

namespace {

QString shortDate(const QVariant& value, const QLocale& locale) {
    return value.isNull() ? QString() : common::formatShortDate(common::requireDate(value), locale);
}

FieldValues detailFormats() {
    const QString amount = QString::fromLatin1(common::patterns::kAmount);
    FieldValues formats{
        {QStringLiteral("FecVen"), QString::fromLatin1(common::patterns::kDate)},
        {QStringLiteral("nAlic"), QString::fromLatin1(common::patterns::kRate)},
    };
    for (const char* field : {"nMontoImp", "nImpuesto", "nReten", "nPagCta", "nPercep", "nSaldo",
                              "nActual", "nInteres", "nTotalLin"}) {
        formats.append({QString::fromLatin1(field), amount});
    }
    return formats;
}

}  // namespace

// The header prints whatever the presentation holds (an empty value as an empty text), so a
// presentation with debt lines always gets its sheet.
PlanillaFields CargoPlanilla(const data::Recordset& rsPresen, const QLocale& locale) {
    const auto column = [&rsPresen](const char* name) {
        return rsPresen.field(QString::fromLatin1(name));
    };
    PlanillaFields fields;
    fields.headerTexts = {
        {QStringLiteral("fDomi"), moratorium::ArmoDomicilio(rsPresen, locale)},
        {QStringLiteral("fTipoCont"), taxpayerTypeText(column("nTipoCont"))},
        {QStringLiteral("fnCodDpcia"),
         moratorium::officeCodeText(column("nCodDpcia"),
                                    QString::fromLatin1(common::patterns::kOfficeSuffix), locale)},
        {QStringLiteral("fnPresen"),
         common::formatColumn(column("nPresen"),
                              QString::fromLatin1(common::patterns::kGroupedWhole), locale)},
        {QStringLiteral("fdFecPresen"), shortDate(column("dFecPresen"), locale)},
        {QStringLiteral("fcApyNom"), common::textOf(column("cApyNom"))},
        {QStringLiteral("fcExpte"), common::textOf(column("cExpte"))},
        {QStringLiteral("fnCuit"),
         common::formatColumn(column("nCuit"), QString::fromLatin1(common::patterns::kTaxNumber),
                              locale)},
        {QStringLiteral("fnCtaCte"),
         common::formatColumn(column("nCtaCte"),
                              QString::fromLatin1(common::patterns::kAccountNumber), locale)},
    };
    fields.detailFormats = detailFormats();
    return fields;
}

}  // namespace ley5127::application::reports
