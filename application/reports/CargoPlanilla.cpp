#include "CargoPlanilla.h"

#include <QDate>

#include "TaxpayerType.h"
#include "common/DateFormat.h"
#include "common/NumberFormat.h"
#include "common/Patterns.h"
#include "common/RuntimeError.h"
#include "common/VariantNumber.h"
#include "data/ArmoDomicilio.h"
#include "data/Recordset.h"

namespace ley5127::application {

namespace {

QString number(const QVariant& value, const char* pattern, const QLocale& locale) {
    return common::formatNumber(common::requireNumber(value), QString::fromLatin1(pattern), locale);
}

QDate requireDate(const QVariant& value) {
    if (value.isNull()) {
        throw common::RuntimeError::invalidUseOfNull();
    }
    const QDate date = value.typeId() == QMetaType::QDate
                           ? value.toDate()
                           : QDate::fromString(value.toString(), Qt::ISODate);
    if (!date.isValid()) {
        throw common::RuntimeError::typeMismatch();
    }
    return date;
}

QString requireText(const QVariant& value) {
    if (value.isNull()) {
        throw common::RuntimeError::invalidUseOfNull();
    }
    return value.toString();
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

PlanillaFields CargoPlanilla(const data::Recordset& rsPresen, const QLocale& locale) {
    const auto column = [&rsPresen](const char* name) {
        return rsPresen.field(QString::fromLatin1(name));
    };
    const QVariant cExpte = column("cExpte");
    PlanillaFields fields;
    fields.headerTexts = {
        {QStringLiteral("fDomi"), data::ArmoDomicilio(rsPresen, locale)},
        {QStringLiteral("fTipoCont"), taxpayerTypeText(column("nTipoCont"))},
        {QStringLiteral("fnCodDpcia"),
         number(column("nCodDpcia"), common::patterns::kOfficeSuffix, locale)},
        {QStringLiteral("fnPresen"),
         number(column("nPresen"), common::patterns::kGroupedWhole, locale)},
        {QStringLiteral("fdFecPresen"),
         common::formatShortDate(requireDate(column("dFecPresen")), locale)},
        {QStringLiteral("fcApyNom"), requireText(column("cApyNom"))},
        {QStringLiteral("fcExpte"), cExpte.isNull() ? QString() : cExpte.toString()},
        {QStringLiteral("fnCuit"), number(column("nCuit"), common::patterns::kTaxNumber, locale)},
        {QStringLiteral("fnCtaCte"),
         number(column("nCtaCte"), common::patterns::kAccountNumber, locale)},
    };
    fields.detailFormats = detailFormats();
    return fields;
}

}  // namespace ley5127::application
