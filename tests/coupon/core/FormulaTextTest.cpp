#include "coupon/core/FormulaText.h"

#include <gtest/gtest.h>

#include "support/ErrorNumber.h"

namespace ley5127::coupon::core {
namespace {

using ley5127::testing::errorNumberOf;

TEST(ParseFormula, ReadsNameAndConstant) {
    struct Case {
        const char* text;
        const char* name;
        const char* value;
    };
    const Case cases[] = {
        {"Ley= '5127/01'", "Ley", "5127/01"},
        {"f1='12,50' ", "f1", "12,50"},
        {"fPago=''", "fPago", ""},
        {"fAst=' '", "fAst", " "},
        {"fNom='O''BRIEN JUAN'", "fNom", "O'BRIEN JUAN"},
        {"fNom=''''", "fNom", "'"},
        {"  fMsg  =  'a = ''b'''  ", "fMsg", "a = 'b'"},
    };
    for (const Case& c : cases) {
        const core::FormulaValue formula = core::parseFormula(QString::fromUtf8(c.text));
        EXPECT_EQ(formula.name, QString::fromUtf8(c.name)) << c.text;
        EXPECT_EQ(formula.value, QString::fromUtf8(c.value)) << c.text;
    }
}

TEST(ParseFormula, RejectsAnythingButOneQuotedConstant) {
    for (const char* text :
         {"", "fNom", "fNom=", "='x'", "1f='x'", "fNom=12", "fNom=\"x\"", "fNom='abc", "fNom='a'b'",
          "fNom='a' + 'b'", "fNom='a' x", "fNom=='a'", "f Nom='a'"}) {
        EXPECT_EQ(errorNumberOf([&] { core::parseFormula(QString::fromUtf8(text)); }), 5) << text;
    }
}

TEST(QuotedConstant, DoublesApostrophesSoTheValueReadsBack) {
    for (const QString& value : {QStringLiteral("D'ANGELO"), QStringLiteral("''"),
                                 QStringLiteral("sin comillas"), QString()}) {
        const QString text = QStringLiteral("fNom='") + core::quotedConstant(value) + "'";
        EXPECT_EQ(core::parseFormula(text).value, value) << text.toStdString();
    }
    EXPECT_EQ(core::quotedConstant(QStringLiteral("D'ANGELO")), QStringLiteral("D''ANGELO"));
}

}  // namespace
}  // namespace ley5127::coupon::core
