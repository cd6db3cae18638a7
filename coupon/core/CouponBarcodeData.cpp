#include "CouponBarcodeData.h"

#include "ColumnValues.h"
#include "Windows1252.h"
#include "common/ColumnText.h"
#include "common/DateFormat.h"
#include "common/NumberFormat.h"
#include "common/VariantDate.h"

namespace ley5127::coupon::core {

namespace {

const QString kOffice = QStringLiteral("404");
const QString kCents = QStringLiteral("00000000000");  // an amount in cents, 11 digits
const QString kZeroField = QStringLiteral("00000000000");

// The fields both barcodes open with: office, taxpayer number and the year of the due date.
QString leadingFields(const moratorium::CouponRow& row, const CouponFigures& figures,
                      const QLocale& locale) {
    const QDate fVencim = common::requireDate(row.fVencim);
    return kOffice + figures.taxpayerNumber +
           common::formatNumber(fVencim.year(), QStringLiteral("0000"), locale);
}

QString instalment(const moratorium::CouponRow& row, const QLocale& locale) {
    return common::formatColumn(row.nCuota, QStringLiteral("00"), locale);
}

QString presentation(const moratorium::CouponRow& row, const QLocale& locale) {
    return common::formatColumn(row.nPresen, QStringLiteral("000000"), locale);
}

QString dueDate(const moratorium::CouponRow& row, const QLocale& locale) {
    return common::formatDate(common::requireDate(row.fVencim), QStringLiteral("yyyymmdd"), locale);
}

QString nameField(const QVariant& cApyNom) {
    QString name = toWindows1252Repertoire(common::textOf(cApyNom)).left(kNameWidth);
    for (QChar& c : name) {
        if (c.unicode() < 0x20 || c.unicode() == 0x7F) {
            c = u' ';
        }
    }
    return name.leftJustified(kNameWidth, u' ');
}

}  // namespace

QString code128Data(const moratorium::CouponRow& row, const CouponFigures& figures,
                    const QLocale& locale) {
    return leadingFields(row, figures, locale) + instalment(row, locale) +
           common::formatNumber(centsOf(figures.total), kCents, locale) + dueDate(row, locale) +
           presentation(row, locale);
}

QString textoPdf(const moratorium::CouponRow& row, const debt::LineAmounts& aImpLinea,
                 const CouponFigures& figures, const QLocale& locale) {
    QString texto = leadingFields(row, figures, locale) + instalment(row, locale) +
                    presentation(row, locale) + dueDate(row, locale) + nameField(row.cApyNom);
    for (std::size_t line = 1; line < aImpLinea.size(); ++line) {
        texto += common::formatNumber(centsOf(aImpLinea[line]), kCents, locale);
    }
    texto += common::formatNumber(figures.appliedInterest * 100.0, kCents, locale);
    texto += kZeroField + kZeroField;
    texto += common::formatNumber(figures.total.toDouble() * 100.0, kCents, locale);
    return texto;
}

}  // namespace ley5127::coupon::core
