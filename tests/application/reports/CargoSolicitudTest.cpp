// The computed texts of the financing application form, row by row of the cases the form must
// print, under two regional settings.
#include <gtest/gtest.h>

#include "ReportsFixture.h"
#include "application/reports/CargoSolicitud.h"
#include "common/RuntimeError.h"
#include "support/PresentationColumns.h"

namespace ley5127::application::testing {
namespace {

// A financed presentation with its locality, as the presentation check joins them; changes
// replace or blank columns.
QVariantMap financedPresentation(const QVariantMap& changes) {
    // The changes go on last, so a case can replace even the financed defaults set here, or blank
    // them with an empty QVariant.
    return ley5127::testing::withChanges(
        ley5127::testing::presentationColumns(1, QStringLiteral("GARCÍA JUAN"),
                                              {{"cNomLoc", "CAPITAL"},
                                               {"cNomProv", "ORVANTO"},
                                               {"nCodPost", 4000},
                                               {"nCodPago", 2},
                                               {"nImpCtaSin", 1500.5},
                                               {"nInteres", 0.25},
                                               {"nImpCtaCon", 1500.75}}),
        changes);
}

// The defaults suit the cases that look at the presentation's own columns. The total debt defaults
// to 0.0 and not to an empty value, because an empty total raises error 94 and no text would be
// returned.
reports::FieldValues texts(const QVariantMap& changes, const QLocale& locale = spanishArgentina(),
                           const debt::ApplicationDebtLines& lineas = {},
                           const QVariant& vDeudTotal = 0.0, double dAnticipo = 0) {
    const moratorium::PresentationRow presentation = moratorium::PresentationRow::fromQueryRows(
        ley5127::testing::queryRowOf(financedPresentation(changes)), 0);
    return reports::CargoSolicitud(presentation, lineas, vDeudTotal, dAnticipo, locale);
}

struct Case {
    const char* name;
    QVariantMap changes;
    const char* field;
    const char* expected;
};

// Payment code 1 forces the three instalment texts to 0 whatever the columns hold, while the
// unknown code 3 leaves its own text empty but keeps the amounts. Periodicity is a code and not a
// number of months: 5 means every six months, and 0 and 6 give no text. A missing taxpayer type
// falls to the text of type 2, and a missing office counts as 0.
TEST(CargoSolicitudTest, TextsOfThePresentationsColumns) {
    const QVariant empty;
    const std::vector<Case> cases{
        {"cash payment", {{"nCodPago", 1}}, "fFormPago", "Contado"},
        {"financed", {{"nCodPago", 2}}, "fFormPago", "Financiado"},
        {"other form of payment", {{"nCodPago", 3}}, "fFormPago", ""},
        {"no form of payment", {{"nCodPago", empty}}, "fFormPago", ""},
        {"monthly", {{"nPeriodici", 1}}, "fPeriodici", "Mensual"},
        {"every two months", {{"nPeriodici", 2}}, "fPeriodici", "Bimestral"},
        {"every three months", {{"nPeriodici", 3}}, "fPeriodici", "Trimestral"},
        {"every four months", {{"nPeriodici", 4}}, "fPeriodici", "Cuatrimestral"},
        {"every six months", {{"nPeriodici", 5}}, "fPeriodici", "Semestral"},
        {"periodicity 0", {{"nPeriodici", 0}}, "fPeriodici", ""},
        {"periodicity 6", {{"nPeriodici", 6}}, "fPeriodici", ""},
        {"type 1", {{"nTipoCont", 1}}, "fTipoCont", "1-Comun,FSP,Inmob,Otros"},
        {"type 2", {{"nTipoCont", 2}}, "fTipoCont", "2-Ag.Reten.,Percep,Sellos"},
        {"no type", {{"nTipoCont", empty}}, "fTipoCont", "2-Ag.Reten.,Percep,Sellos"},
        {"office 7", {{"nCodDpcia", 7}}, "fnCodDpcia", "07"},
        {"no office", {{"nCodDpcia", empty}}, "fnCodDpcia", "00"},
        {"no file number", {{"cExpte", empty}}, "fcExpte", ""},
        {"instalment", {}, "fnImpCtaSin", "1500,5"},
        {"interest", {}, "fnInteres", "0,25"},
        {"instalment with interest", {}, "fnImpCtaCon", "1500,75"},
        {"whole instalment", {{"nImpCtaSin", 150.0}}, "fnImpCtaSin", "150"},
        {"instalment of another form of payment", {{"nCodPago", 3}}, "fnImpCtaSin", "1500,5"},
        {"cash payment has no instalment", {{"nCodPago", 1}}, "fnImpCtaSin", "0"},
        {"cash payment has no interest", {{"nCodPago", 1}}, "fnInteres", "0"},
        {"cash payment has no instalment with interest", {{"nCodPago", 1}}, "fnImpCtaCon", "0"},
        {"empty instalment", {{"nImpCtaSin", empty}}, "fnImpCtaSin", "0"},
        {"address without floor, flat or neighbourhood",
         {{"cPisoDom", empty}, {"cDeptoDom", empty}, {"cBarrioDom", empty}},
         "fDomi",
         "SAN MARTIN 1234 -    - Localidad : 10 - CAPITAL - Provincia :ORVANTO C.P. 4000"},
    };
    // Each case formats a fresh presentation, so no change reaches the next one.
    for (const Case& c : cases) {
        EXPECT_EQ(reports::valueOf(texts(c.changes), QString::fromLatin1(c.field)),
                  QString::fromUtf8(c.expected))
            << c.name;
    }
}

debt::ApplicationDebtLines threeLines() {
    debt::ApplicationDebtLines lineas;
    lineas.aDeuda[1] = {0, 1500.0, 150.0};
    lineas.aPorc[1] = {0, 50.0, 50.0};
    lineas.aDeuda[5] = {0, 1234.5, 66.66};
    lineas.aPorc[5] = {0, 41.1502, 41.15};
    // Amounts that round when printed: the balance is worked out from the printed amounts.
    lineas.aDeuda[11] = {0, 10.004, 3.336};
    lineas.aPorc[11] = {0, 8.8498, 8.85};
    lineas.aPorc[12] = {0, 0, 100.0};
    return lineas;
}

TEST(CargoSolicitudTest, ConceptTableUnderTwoRegionalSettings) {
    struct Expected {
        const char* field;
        const char* spanish;
        const char* english;
    };
    const std::vector<Expected> expected{
        {"fPor1", "50,00%", "50.00%"},
        {"Field1", "1.500,00", "1,500.00"},
        {"Field13", "150,00", "150.00"},
        {"Field25", "1.350,00", "1,350.00"},
        {"fPor5", "41,15%", "41.15%"},
        {"Field5", "1.234,50", "1,234.50"},
        {"Field17", "66,66", "66.66"},
        {"Field29", "1.167,84", "1,167.84"},
        {"Field11", "10,00", "10.00"},
        {"Field23", "3,34", "3.34"},
        {"Field35", "6,66", "6.66"},  // 10.00 - 3.34, not 10.004 - 3.336
        {"fPor2", "0,00%", "0.00%"},
        {"Field2", "0,00", "0.00"},
        {"Field14", "0,00", "0.00"},
        {"Field26", "0,00", "0.00"},
        // The totals row: the presentation's own debt and down payment.
        {"fPor12", "100,00%", "100.00%"},
        {"Field12", "12.345,67", "12,345.67"},
        {"Field24", "1.234,56", "1,234.56"},
        {"Field36", "11.111,11", "11,111.11"},
        {"fnImpCtaSin", "1500,5", "1500.5"},
    };
    // The total passed in, 12345.67, differs on purpose from the sum of the three lines, about
    // 2744.50, so the totals row proves that it does not add them up.
    const reports::FieldValues spanish =
        texts({}, spanishArgentina(), threeLines(), 12345.67, 1234.56);
    const reports::FieldValues english =
        texts({}, englishUnitedStates(), threeLines(), 12345.67, 1234.56);
    for (const Expected& e : expected) {
        const QString field = QString::fromLatin1(e.field);
        EXPECT_EQ(reports::valueOf(spanish, field), QString::fromUtf8(e.spanish)) << e.field;
        EXPECT_EQ(reports::valueOf(english, field), QString::fromUtf8(e.english)) << e.field;
    }
}

// The lines and the down payment are filled in, which leaves the empty total as the only cause of
// error 94.
TEST(CargoSolicitudTest, EmptyTotalDebtCannotBePrinted) {
    try {
        texts({}, spanishArgentina(), threeLines(), QVariant(), 10.0);
        FAIL() << "an empty total debt was printed";
    } catch (const common::RuntimeError& error) {
        EXPECT_EQ(error.number(), 94);
    }
}

}  // namespace
}  // namespace ley5127::application::testing
