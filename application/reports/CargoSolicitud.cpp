#include "CargoSolicitud.h"

#include <array>

#include "TaxpayerType.h"
#include "application/core/PaymentForm.h"
#include "common/ColumnText.h"
#include "common/NumberFormat.h"
#include "common/Patterns.h"
#include "common/RuntimeError.h"
#include "common/VariantNumber.h"
#include "moratorium/ArmoDomicilio.h"
#include "moratorium/OfficeCode.h"

namespace ley5127::application::reports {

namespace {

using debt::kFirstLine;
using debt::kTotalsRow;

constexpr int kBalanceColumn = 1;  // aDeuda: the line's debt; aPorc: percent with 4 decimals
constexpr int kShareColumn = 2;    // aDeuda: its share of the down payment; aPorc: 2 decimals

// Field1..Field36 of the concept table: debt, down payment and balance, twelve rows each.
constexpr int kDownPaymentFields = 12;
constexpr int kBalanceFields = 24;

QString pattern(const char* text) {
    return QString::fromLatin1(text);
}

QString amountField(int number) {
    return QStringLiteral("Field%1").arg(number);
}

QString formaDePago(const moratorium::PresentationRow& presentation) {
    if (core::paysInOneSum(presentation)) {
        return QStringLiteral("Contado");
    }
    if (core::isFinanced(presentation)) {
        return QStringLiteral("Financiado");
    }
    return {};
}

QString periodicidad(const QVariant& nPeriodici) {
    if (nPeriodici.isNull()) {
        return {};
    }
    // Codes 1 to 5, in this order.
    static const std::array<const char*, 5> kNames{"Mensual", "Bimestral", "Trimestral",
                                                   "Cuatrimestral", "Semestral"};
    const double code = common::requireNumber(nPeriodici);
    for (std::size_t index = 0; index < kNames.size(); ++index) {
        if (code == static_cast<double>(index + 1)) {
            return QString::fromLatin1(kNames[index]);
        }
    }
    return {};
}

// An instalment amount as the program turns a number into text: no grouping, the regional
// decimal separator, only the decimals it has. Nothing to pay in one sum or when empty is "0".
QString instalmentAmount(const QVariant& amount, bool oneSum, const QLocale& locale) {
    const double value = oneSum || amount.isNull() ? 0.0 : common::requireNumber(amount);
    return common::formatNumber(value, QString(), locale);
}

QString amount(double value, const QLocale& locale) {
    return common::formatNumber(value, pattern(common::patterns::kAmount), locale);
}

// A printed amount read back as a number with the same regional settings.
double printedAmount(const QString& text, const QLocale& locale) {
    bool ok = false;
    const double value = locale.toDouble(text, &ok);
    if (!ok) {
        throw common::RuntimeError::typeMismatch();
    }
    return value;
}

}  // namespace

FieldValues CargoSolicitud(const moratorium::PresentationRow& presentation,
                           const debt::ApplicationDebtLines& lineas, const QVariant& vDeudTotal,
                           double dAnticipo, const QLocale& locale) {
    const bool oneSum = core::paysInOneSum(presentation);

    FieldValues texts{
        {QStringLiteral("fDomi"), moratorium::ArmoDomicilio(presentation.domicilio, locale)},
        {QStringLiteral("fTipoCont"), taxpayerTypeText(presentation.nTipoCont)},
        {QStringLiteral("fFormPago"), formaDePago(presentation)},
        {QStringLiteral("fPeriodici"), periodicidad(presentation.nPeriodici)},
        {QStringLiteral("fnCodDpcia"),
         moratorium::officeCodeText(presentation.nCodDpcia, pattern(common::patterns::kTwoDigits),
                                    locale)},
        {QStringLiteral("fcExpte"), common::textOf(presentation.cExpte)},
        {QStringLiteral("fnImpCtaSin"), instalmentAmount(presentation.nImpCtaSin, oneSum, locale)},
        {QStringLiteral("fnInteres"), instalmentAmount(presentation.nInteres, oneSum, locale)},
        {QStringLiteral("fnImpCtaCon"), instalmentAmount(presentation.nImpCtaCon, oneSum, locale)},
    };

    for (int k = kFirstLine; k <= kTotalsRow; ++k) {
        texts.append({QStringLiteral("fPor%1").arg(k),
                      common::formatNumber(lineas.aPorc[k][kShareColumn] / 100.0,
                                           pattern(common::patterns::kPercentage), locale)});
    }
    for (int k = kFirstLine; k < kTotalsRow; ++k) {
        texts.append({amountField(k), amount(lineas.aDeuda[k][kBalanceColumn], locale)});
    }
    // The totals row prints the presentation's own figures, not the sum of the lines.
    texts.append({amountField(kTotalsRow), amount(common::requireNumber(vDeudTotal), locale)});
    for (int k = kFirstLine; k < kTotalsRow; ++k) {
        texts.append(
            {amountField(kDownPaymentFields + k), amount(lineas.aDeuda[k][kShareColumn], locale)});
    }
    texts.append({amountField(kDownPaymentFields + kTotalsRow), amount(dAnticipo, locale)});
    for (int k = kFirstLine; k <= kTotalsRow; ++k) {
        const double balance =
            printedAmount(valueOf(texts, amountField(k)), locale) -
            printedAmount(valueOf(texts, amountField(kDownPaymentFields + k)), locale);
        texts.append(
            {amountField(kBalanceFields + k),
             common::formatNumber(balance, pattern(common::patterns::kAmountWide), locale)});
    }
    return texts;
}

}  // namespace ley5127::application::reports
