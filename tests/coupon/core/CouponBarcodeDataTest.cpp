/*
 * Checks the two fixed-width texts that a coupon's barcodes carry: the digits for Code 128 and the
 * longer text with the taxpayer's name and the amounts. Both are built from the row and the
 * figures that workOutFigures has to produce first. Numbers are filled with zeros on the left and
 * amounts are written in cents, so a field can be found by its position as long as no number
 * before it outgrows its width.
 */
#include "coupon/core/CouponBarcodeData.h"

#include <gtest/gtest.h>

#include "CouponFixture.h"
#include "coupon/core/BarcodeFont.h"
#include "coupon/core/CargoFormulasCR.h"

namespace ley5127::coupon::core {
namespace {

using common::Currency;
using testing::instalmentInputs;
using testing::instalmentRow;

const QLocale kArgentina(QLocale::Spanish, QLocale::Argentina);

// Takes the whole path through CargoFormulasCR, to show that it hands out the same texts as the
// direct calls below.
core::CouponFormulas barcodesOf(const moratorium::CouponRow& row,
                                const core::CouponInputs& inputs = instalmentInputs()) {
    return core::CargoFormulasCR(row, inputs, core::kCopiaVistaPrevia, kArgentina);
}

QString code128DataOf(const moratorium::CouponRow& row,
                      const core::CouponInputs& inputs = instalmentInputs()) {
    return core::code128Data(row, core::workOutFigures(row, inputs, kArgentina), kArgentina);
}

// The line amounts are passed beside the figures, so both must come from the same inputs for the
// lines and the total to agree.
QString textoPdfOf(const moratorium::CouponRow& row,
                   const core::CouponInputs& inputs = instalmentInputs()) {
    return core::textoPdf(row, inputs.aImpLinea, core::workOutFigures(row, inputs, kArgentina),
                          kArgentina);
}

TEST(Code128Data, FieldsOfAnInstalment) {
    const QString data = code128DataOf(instalmentRow());
    // The widths are 3, 11, 4, 2, 11, 8 and 6, which make 45 digits; 115.50 is written as 11550
    // cents.
    EXPECT_EQ(data, QStringLiteral("404") + "20123456789" + "2002" + "03" + "00000011550" +
                        "20020215" + "001234");
    EXPECT_EQ(data.size(), core::kCode128DataLength);
    // The barcode text: start, 23 pairs (the last padded with "0"), check character, stop.
    const QString sBarra = barcodesOf(instalmentRow()).sBarra;
    EXPECT_EQ(sBarra.size(), 26);
    EXPECT_EQ(sBarra, core::ArmoCodigoBarra(data));
}

TEST(TextoPdf, FieldsOfAnInstalment) {
    const QString zero = QStringLiteral("00000000000");
    const QString expected = QStringLiteral("404") + "20123456789" + "2002" + "03" + "001234" +
                             "20020215" + QStringLiteral("GARCÍA PÉREZ, JOSÉ            ") +
                             "00000004000" + "00000002550" + zero + zero + zero + zero + zero +
                             zero + zero + "00000002000" + "00000001450" + "00000001550" + zero +
                             zero + "00000011550";
    const QString texto = textoPdfOf(instalmentRow());
    EXPECT_EQ(texto, expected);
    EXPECT_EQ(texto.size(), core::kTextoPdfLength);
    EXPECT_EQ(barcodesOf(instalmentRow()).sTextoPDF, texto);
}

TEST(TextoPdf, NameIsCutOrFilledToThirtyCharactersTheSymbolCanCarry) {
    // In the third name É-like letters are not all kept: "Ő" loses its accent, "Ł" has no plain
    // form to fall back on and becomes "?", and the tab becomes a blank. The "É" and "Ó" of the
    // first two stay as they are.
    const std::pair<QString, QString> names[] = {
        {QStringLiteral("PÉREZ"), QStringLiteral("PÉREZ                         ")},
        {QStringLiteral("SOCIEDAD ANÓNIMA DE TRANSPORTES DEL NORTE ORVANTENSE"),
         QStringLiteral("SOCIEDAD ANÓNIMA DE TRANSPORTE")},
        {QStringLiteral("ŁUKASZ ŐRS\tKFT"), QStringLiteral("?UKASZ ORS KFT                ")},
        {QString(), QString(30, u' ')},
    };
    for (const auto& [name, field] : names) {
        moratorium::CouponRow row = instalmentRow();
        row.cApyNom = name.isNull() ? QVariant() : QVariant(name);
        const QString texto = textoPdfOf(row);
        // The name starts at 34, after fields of 3, 11, 4, 2, 6 and 8 characters.
        EXPECT_EQ(texto.mid(34, 30), field) << name.toStdString();
        EXPECT_EQ(texto.size(), core::kTextoPdfLength) << name.toStdString();
    }
}

TEST(CouponBarcodes, TaxpayerWithoutCuitCarriesTheAccountNumberInBoth) {
    moratorium::CouponRow row = instalmentRow();
    row.nCuit = 0;
    // Seven digits, so the 11-character field shows four zeros in front.
    row.nCtaCte = 1234567;
    EXPECT_EQ(code128DataOf(row).mid(3, 11), QStringLiteral("00001234567"));
    EXPECT_EQ(textoPdfOf(row).mid(3, 11), QStringLiteral("00001234567"));
}

TEST(CouponBarcodes, DownPaymentCarriesInstalmentZeroAndThePresentationDate) {
    moratorium::CouponRow row = instalmentRow();
    row.nCuota = 0;
    row.fVencim = QStringLiteral("2002-01-10");
    core::CouponInputs inputs = instalmentInputs();
    inputs.dInteres = 0;
    EXPECT_EQ(code128DataOf(row, inputs),
              QStringLiteral("404201234567892002000000001000020020110001234"));
    const QString texto = textoPdfOf(row, inputs);
    EXPECT_EQ(texto.mid(18, 16), QStringLiteral("0000123420020110"));
    // The last four amounts are the interest, the two zeros and the total of 100.00.
    EXPECT_EQ(texto.right(44), QStringLiteral("00000000000000000000000000000000000000010000"));
}

TEST(CouponBarcodes, NumbersWiderThanTheirFieldLengthenTheData) {
    moratorium::CouponRow row = instalmentRow();
    row.nPresen = 1234567;
    core::CouponInputs inputs = instalmentInputs();
    inputs.aImpLinea[1] = Currency::fromDouble(1'000'000'000.0);  // 12 digits in cents
    // Replaces the 25.50 of the fixture, so the total is 1000000000 - 1 + 20 + 14.50 + 15.50 =
    // 1000000049.00.
    inputs.aImpLinea[2] = Currency::fromDouble(-1.0);
    const QString texto = textoPdfOf(row, inputs);
    // One more digit each: the presentation, line 1, line 2 (its sign) and the total.
    EXPECT_EQ(texto.size(), core::kTextoPdfLength + 4);
    EXPECT_EQ(texto.mid(20, 7), QStringLiteral("1234567"));
    EXPECT_EQ(texto.mid(65, 12), QStringLiteral("100000000000"));
    EXPECT_EQ(texto.mid(77, 12), QStringLiteral("-00000000100"));
    EXPECT_EQ(texto.right(12), QStringLiteral("100000004900"));
}

}  // namespace
}  // namespace ley5127::coupon::core
