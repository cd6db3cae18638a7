/*
 * Checks the formulas that fill in a printed coupon, each a slot number with a text of the form
 * name='value', built by CargoFormulasCR from a row, the inputs and a copy label. One test fixes
 * the whole list; the others change a few fields of the fixture's row or inputs and look up the
 * affected formulas by name. The locale is passed in, so the expected texts do not hang on the
 * machine's own settings.
 */
#include "coupon/core/CargoFormulasCR.h"

#include <gtest/gtest.h>

#include "CouponFixture.h"
#include "coupon/core/FormulaText.h"
#include "support/ErrorNumber.h"

namespace ley5127::coupon::core {
namespace {

using ley5127::testing::errorNumberOf;
using testing::instalmentInputs;
using testing::instalmentRow;

const QLocale kArgentina(QLocale::Spanish, QLocale::Argentina);

// Held as the whole formula text, name and quotes included, because the tests compare formula
// texts and not parsed values.
const QString kMessage100 = QStringLiteral(
    "fMsg='* Si Ud. está al día con sus obligaciones tributarias, la cuota a pagar se le reduce "
    "a $100,00. Concurra a la Casa Central de la A.R.X.-  Av. Libertad 215 -, o Receptoría más "
    "cercana a su domicilio para acceder al beneficio.'");

// Keeps only the formulas; the barcode texts that come back from the same call are dropped.
std::vector<core::Formula> formulasOf(const moratorium::CouponRow& row,
                                      const core::CouponInputs& inputs,
                                      const QString& sCopia = core::kCopiaVistaPrevia) {
    return core::CargoFormulasCR(row, inputs, sCopia, kArgentina).formulas;
}

// The text of the formula of the given name.
QString formulaNamed(const std::vector<core::Formula>& formulas, const QString& name) {
    for (const core::Formula& formula : formulas) {
        // Comparing the whole parsed name keeps f1 apart from f10, which a prefix match would
        // confuse.
        if (core::parseFormula(formula.text).name == name) {
            return formula.text;
        }
    }
    // ADD_FAILURE records the miss without stopping the test, so the caller goes on with an empty
    // text.
    ADD_FAILURE() << "no formula " << name.toStdString();
    return {};
}

TEST(CargoFormulasCR, PreviewOfAnInstalmentSetsEverySlotInOrder) {
    const std::vector<std::pair<int, QString>> expected = {
        {25, "Ley= '5127/01'"},
        {0, "fCuit='20-12345678-9 / 07'"},
        {1, "f1='40,00' "},
        {2, "f2='25,50' "},
        {3, "f3='0,00' "},
        {4, "f4='0,00' "},
        {5, "f5='0,00' "},
        {6, "f6='0,00' "},
        {7, "f7='0,00' "},
        {8, "f8='0,00' "},
        {9, "f9='0,00' "},
        {10, "f10='20,00' "},
        {13, "fRes='14,50' "},
        {11, "fPago=''"},
        {12, "fVencim='15/02/2002' "},
        {18, "fInt='15,50' "},
        {19, "fAst='*'"},
        {14, "fTotPagar='115,50' "},
        {15, "fImpLet='pesos ciento quince con cincuenta centavos.' "},
        {16,
         "fDomicilio='SAN MARTIN 1234 - 2 B CENTRO - Localidad : 5 - CALVIRA - Provincia "
         ":ORVANTO C.P. 4700' "},
        {20, kMessage100},
        {21, "fCopia=' '"},
        {22, "fNom='GARCÍA PÉREZ, JOSÉ'"},
        {23, "fPres='1234'"},
        {24, "fCuota='3'"},
    };
    const std::vector<core::Formula> formulas = formulasOf(instalmentRow(), instalmentInputs());
    ASSERT_EQ(formulas.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(formulas[i].slot, expected[i].first) << i;
        EXPECT_EQ(formulas[i].text, expected[i].second) << i;
    }
}

TEST(CargoFormulasCR, CopiesDifferOnlyInTheirLabel) {
    const std::vector<core::Formula> preview = formulasOf(instalmentRow(), instalmentInputs());
    const std::pair<QString, QString> copies[] = {
        {core::kCopiaVistaPrevia, "fCopia=' '"},
        {core::kCopiaOficina, "fCopia='P/A.R.X.'"},
        {core::kCopiaContribuyente, "fCopia='P/Contribuyente'"},
    };
    for (const auto& [label, text] : copies) {
        const std::vector<core::Formula> copy =
            formulasOf(instalmentRow(), instalmentInputs(), label);
        ASSERT_EQ(copy.size(), preview.size());
        for (std::size_t i = 0; i < copy.size(); ++i) {
            // Slot 21 holds the label; in the other slots the copy must match the preview exactly.
            EXPECT_EQ(copy[i].text, copy[i].slot == 21 ? text : preview[i].text) << i;
        }
    }
}

TEST(CargoFormulasCR, TaxpayerWithoutCuitShowsTheAccountNumber) {
    // Zero and null both count as having no CUIT.
    for (const QVariant& noCuit : {QVariant(0), QVariant()}) {
        moratorium::CouponRow row = instalmentRow();
        row.nCuit = noCuit;
        // These are the digits of the fixture's CUIT, so the expected text stays the same, yet
        // with nCuit zero or null they can only have come from the account number.
        row.nCtaCte = 20123456789.0;
        EXPECT_EQ(formulaNamed(formulasOf(row, instalmentInputs()), "fCuit"),
                  QStringLiteral("fCuit='20-12345678-9 / 07'"));
    }
}

TEST(CargoFormulasCR, EmptyOfficeCodeShowsAsZeroZero) {
    moratorium::CouponRow row = instalmentRow();
    // A null office code is tolerated, unlike a null due date, which raises error 94.
    row.nCodDpcia = QVariant();
    EXPECT_EQ(formulaNamed(formulasOf(row, instalmentInputs()), "fCuit"),
              QStringLiteral("fCuit='20-12345678-9 / 00'"));
}

TEST(CargoFormulasCR, DownPaymentHasNoInterestButStillTheAsteriskAndTheMessage) {
    moratorium::CouponRow row = instalmentRow();
    row.nCuota = 0;
    row.fVencim = QStringLiteral("2002-01-10");
    core::CouponInputs inputs = instalmentInputs();
    // Interest comes in through the inputs, so it is set to zero here beside the row's instalment
    // number. The asterisk and the message follow the interest box, which the fixture ticks, and
    // not the amount.
    inputs.dInteres = 0;
    const std::vector<core::Formula> formulas = formulasOf(row, inputs);
    EXPECT_EQ(formulaNamed(formulas, "fInt"), QStringLiteral("fInt='0,00' "));
    EXPECT_EQ(formulaNamed(formulas, "fAst"), QStringLiteral("fAst='*'"));
    EXPECT_EQ(formulaNamed(formulas, "fTotPagar"), QStringLiteral("fTotPagar='100,00' "));
    EXPECT_EQ(formulaNamed(formulas, "fMsg"), kMessage100);
    EXPECT_EQ(formulaNamed(formulas, "fCuota"), QStringLiteral("fCuota='0'"));
    EXPECT_EQ(formulaNamed(formulas, "fVencim"), QStringLiteral("fVencim='10/01/2002' "));
}

// Without the interest box, interest is charged only past 60 days overdue (30-day months).
TEST(CargoFormulasCR, InterestConditionWithoutTheBox) {
    struct Case {
        QDate hoy;
        const char* fInt;
        const char* fAst;
        const char* fTotPagar;
        bool message;
    };
    // The row is due on 15 February, so 15 April is two months of 30 days, exactly 60 and not yet
    // past the limit. By the calendar the two cases are 59 and 60 days, so counting real days
    // would charge no interest in the second.
    const Case cases[] = {
        {{2002, 4, 15}, "fInt='0,00' ", "fAst=' '", "fTotPagar='100,00' ", false},  // 60 days
        {{2002, 4, 16}, "fInt='15,50' ", "fAst='*'", "fTotPagar='115,50' ", true},  // 61 days
    };
    for (const Case& c : cases) {
        core::CouponInputs inputs = instalmentInputs();
        // The fixture ticks the box, which would charge interest whatever the date; clearing it
        // leaves the decision to the days overdue.
        inputs.chkInt = false;
        inputs.hoy = c.hoy;
        const std::vector<core::Formula> formulas = formulasOf(instalmentRow(), inputs);
        EXPECT_EQ(formulaNamed(formulas, "fInt"), QString::fromUtf8(c.fInt));
        EXPECT_EQ(formulaNamed(formulas, "fAst"), QString::fromUtf8(c.fAst));
        EXPECT_EQ(formulaNamed(formulas, "fTotPagar"), QString::fromUtf8(c.fTotPagar));
        EXPECT_EQ(formulaNamed(formulas, "fMsg"),
                  c.message ? kMessage100 : QStringLiteral("fMsg=' '"));
    }
}

TEST(CargoFormulasCR, ApostrophesAreDoubledAndEveryFormulaReadsBack) {
    moratorium::CouponRow row = instalmentRow();
    row.cApyNom = QStringLiteral("D'ANGELO, MARÍA");
    row.domicilio.cNomCalle = QStringLiteral("O'HIGGINS");
    const std::vector<core::Formula> formulas = formulasOf(row, instalmentInputs());
    EXPECT_EQ(formulaNamed(formulas, "fNom"), QStringLiteral("fNom='D''ANGELO, MARÍA'"));
    EXPECT_TRUE(
        formulaNamed(formulas, "fDomicilio").startsWith(QStringLiteral("fDomicilio='O''HIGGINS ")));
    // Parsing undoes the doubling, so the value comes back with a single apostrophe.
    EXPECT_EQ(core::parseFormula(formulaNamed(formulas, "fNom")).value,
              QStringLiteral("D'ANGELO, MARÍA"));
    for (const core::Formula& formula : formulas) {
        EXPECT_NO_THROW(core::parseFormula(formula.text)) << formula.text.toStdString();
        // Slot 17 is filled by no formula, and the full list in the first test skips it too.
        EXPECT_NE(formula.slot, 17);
    }
}

TEST(CargoFormulasCR, RowValuesThatCannotBeUsedAreErrors) {
    moratorium::CouponRow noDueDate = instalmentRow();
    noDueDate.fVencim = QVariant();
    EXPECT_EQ(errorNumberOf([&] { formulasOf(noDueDate, instalmentInputs()); }), 94);

    core::CouponInputs longOverdue = instalmentInputs();
    // From 15 February 2002 this is 98 * 360 - 30 - 14 = 35236 days, more than 16 bits hold. The
    // box is ticked here, so the days are counted even when they do not decide about the interest.
    longOverdue.hoy = QDate(2100, 1, 1);
    EXPECT_EQ(errorNumberOf([&] { formulasOf(instalmentRow(), longOverdue); }), 6);
}

}  // namespace
}  // namespace ley5127::coupon::core
