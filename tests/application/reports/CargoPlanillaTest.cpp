// The determination sheet's header texts under two regional settings, and with empty values.
#include <gtest/gtest.h>

#include "ReportsFixture.h"
#include "application/reports/CargoPlanilla.h"
#include "support/PresentationColumns.h"

namespace ley5127::application::testing {
namespace {

// One row as the sheet's header query would give it. The values are chosen to expose formatting:
// day 3 and month 5 swap places between the two settings, office 5 needs a leading zero, and the
// tax number exceeds 32 bits, hence qint64. Floor, flat and neighbourhood are empty.
QVariantMap presentationColumns() {
    return {{"nPresen", 123456},
            {"dFecPresen", "2001-05-03"},
            {"cApyNom", "PÉREZ ANA"},
            {"cExpte", "E-9/01"},
            {"nCuit", qint64{20123456789}},
            {"nCtaCte", 1234567},
            {"nCodDpcia", 5},
            {"nTipoCont", 2},
            {"cNomCalle", "RIVADAVIA"},
            {"nNroDom", 850},
            {"cPisoDom", QVariant()},
            {"cDeptoDom", QVariant()},
            {"cBarrioDom", QVariant()},
            {"nCodLoc", 10},
            {"cNomLoc", "CAPITAL"},
            {"cNomProv", "ORVANTO"},
            {"nCodPost", 4000}};
}

// Wraps the columns in a result of a single row, reads row 0 back as the sheet does and returns
// just the header texts for the given regional settings.
reports::FieldValues header(const QVariantMap& columns, const QLocale& locale) {
    return reports::CargoPlanilla(moratorium::PresentationSheetRow::fromQueryRows(
                                      ley5127::testing::queryRowOf(columns), 0),
                                  locale)
        .headerTexts;
}

TEST(CargoPlanillaTest, HeaderTextsUnderTwoRegionalSettings) {
    struct Expected {
        const char* field;
        const char* spanish;
        const char* english;
    };
    // Only the presentation number and the date follow the regional settings. The account number
    // splits off its last digit, 1234567 giving 123456/7, and the tax number is cut into 2, 8 and
    // 1 digits. The empty floor, flat and neighbourhood leave their blanks between the dashes of
    // the address.
    const std::vector<Expected> expected{
        {"fnPresen", "123.456", "123,456"},
        {"fdFecPresen", "03/05/2001", "05/03/2001"},
        {"fcApyNom", "PÉREZ ANA", "PÉREZ ANA"},
        {"fcExpte", "E-9/01", "E-9/01"},
        {"fnCuit", "20-12345678-9", "20-12345678-9"},
        {"fnCtaCte", "123456/7", "123456/7"},
        {"fnCodDpcia", "/05", "/05"},
        {"fTipoCont", "2-Ag.Reten.,Percep,Sellos", "2-Ag.Reten.,Percep,Sellos"},
        {"fDomi", "RIVADAVIA 850 -    - Localidad : 10 - CAPITAL - Provincia :ORVANTO C.P. 4000",
         "RIVADAVIA 850 -    - Localidad : 10 - CAPITAL - Provincia :ORVANTO C.P. 4000"},
    };
    const reports::FieldValues spanish = header(presentationColumns(), spanishArgentina());
    const reports::FieldValues english = header(presentationColumns(), englishUnitedStates());
    // Ties the table to the whole header: a field added to the header fails here until its
    // expected texts are listed too.
    EXPECT_EQ(spanish.size(), static_cast<qsizetype>(expected.size()));
    for (const Expected& e : expected) {
        const QString field = QString::fromLatin1(e.field);
        EXPECT_EQ(reports::valueOf(spanish, field), QString::fromUtf8(e.spanish)) << e.field;
        EXPECT_EQ(reports::valueOf(english, field), QString::fromUtf8(e.english)) << e.field;
    }
}

TEST(CargoPlanillaTest, TaxpayerTypeOneAndAnEmptyFileNumber) {
    QVariantMap columns = presentationColumns();
    columns.insert(QStringLiteral("nTipoCont"), 1);
    columns.insert(QStringLiteral("cExpte"), QVariant());
    const reports::FieldValues texts = header(columns, englishUnitedStates());
    EXPECT_EQ(reports::valueOf(texts, QStringLiteral("fTipoCont")),
              QStringLiteral("1-Comun,FSP,Inmob,Otros"));
    EXPECT_EQ(reports::valueOf(texts, QStringLiteral("fcExpte")), QString());
}

// Blanks one column at a time. The office is the exception to the empty text, since a missing code
// counts as 0 and is padded to two digits after the slash.
TEST(CargoPlanillaTest, EmptyHeaderValuesPrintEmptyAndAnEmptyOfficeAsZeroZero) {
    const struct {
        const char* column;
        const char* field;
        const char* text;
    } cases[] = {
        {"cApyNom", "fcApyNom", ""},        {"nCuit", "fnCuit", ""},
        {"nCodDpcia", "fnCodDpcia", "/00"}, {"nCtaCte", "fnCtaCte", ""},
        {"dFecPresen", "fdFecPresen", ""},  {"nPresen", "fnPresen", ""},
    };
    for (const auto& c : cases) {
        QVariantMap columns = presentationColumns();
        columns.insert(QString::fromLatin1(c.column), QVariant());
        const reports::FieldValues texts = header(columns, englishUnitedStates());
        EXPECT_EQ(reports::valueOf(texts, QString::fromLatin1(c.field)),
                  QString::fromLatin1(c.text))
            << c.column;
        // The file number, blanked in none of these cases, shows that one empty value does not
        // empty the rest of the header.
        EXPECT_EQ(reports::valueOf(texts, QStringLiteral("fcExpte")), QStringLiteral("E-9/01"));
    }
}

}  // namespace
}  // namespace ley5127::application::testing
