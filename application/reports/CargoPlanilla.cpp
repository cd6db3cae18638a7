#include "CargoPlanilla.h"

#include "TaxpayerType.h"
#include "common/ColumnText.h"
#include "common/DateFormat.h"
#include "common/Patterns.h"
#include "common/VariantDate.h"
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
PlanillaFields CargoPlanilla(const moratorium::PresentationSheetRow& presentation,
                             const QLocale& locale) {
    PlanillaFields fields;
    fields.headerTexts = {
        {QStringLiteral("fDomi"), moratorium::ArmoDomicilio(presentation.domicilio, locale)},
        {QStringLiteral("fTipoCont"), taxpayerTypeText(presentation.nTipoCont)},
        {QStringLiteral("fnCodDpcia"),
         moratorium::officeCodeText(presentation.nCodDpcia,
                                    QString::fromLatin1(common::patterns::kOfficeSuffix), locale)},
        {QStringLiteral("fnPresen"),
         common::formatColumn(presentation.nPresen,
                              QString::fromLatin1(common::patterns::kGroupedWhole), locale)},
        {QStringLiteral("fdFecPresen"), shortDate(presentation.dFecPresen, locale)},
        {QStringLiteral("fcApyNom"), common::textOf(presentation.cApyNom)},
        {QStringLiteral("fcExpte"), common::textOf(presentation.cExpte)},
        {QStringLiteral("fnCuit"),
         common::formatColumn(presentation.nCuit, QString::fromLatin1(common::patterns::kTaxNumber),
                              locale)},
        {QStringLiteral("fnCtaCte"),
         common::formatColumn(presentation.nCtaCte,
                              QString::fromLatin1(common::patterns::kAccountNumber), locale)},
    };
    fields.detailFormats = detailFormats();
    return fields;
}

}  // namespace ley5127::application::reports
