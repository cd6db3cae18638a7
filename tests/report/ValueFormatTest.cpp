/*
 * Runs formatValue over a table of values and format strings and compares the resulting text
 * exactly, once under an English locale and once under a Spanish one. Each row holds the value,
 * the format and both expected texts, so a further rule needs a row and no new test body. Rows
 * with an empty format pin what is shown by default.
 */
#include <gtest/gtest.h>

#include <QDate>
#include <ostream>

#include "report/ValueFormat_p.h"
#include "support/QtPrinters.h"

namespace ley5127::report {
namespace {

struct FormatCase {
    const char* what;
    QVariant value;
    const char* format;
    const char* unitedStates;  // en_US
    const char* argentina;     // es_AR
};

// Names each case by what it shows instead of the bytes of its value.
void PrintTo(const FormatCase& c, std::ostream* out) {
    *out << c.what;
}

class ValueFormatTest : public ::testing::TestWithParam<FormatCase> {};

TEST_P(ValueFormatTest, UnderBothRegionalSettings) {
    const FormatCase& c = GetParam();
    const QString format = QString::fromUtf8(c.format);
    // The locale goes in as an argument, so the test leaves the default QLocale alone. EXPECT
    // rather than ASSERT lets the second locale be compared even when the first fails.
    EXPECT_EQ(formatValue(c.value, format, QLocale(QLocale::English, QLocale::UnitedStates)),
              QString::fromUtf8(c.unitedStates));
    EXPECT_EQ(formatValue(c.value, format, QLocale(QLocale::Spanish, QLocale::Argentina)),
              QString::fromUtf8(c.argentina));
}

// Formats are written with a comma for groups and a point for decimals under both locales; only
// the output follows the locale. The percentage row scales the value first, 0.125 to 12.5, then
// fills two decimals; the tax number splits its eleven digits as 2, 8 and 1.
INSTANTIATE_TEST_SUITE_P(
    Values, ValueFormatTest,
    ::testing::Values(
        FormatCase{"null shows nothing", QVariant(), "#,##0.00", "", ""},
        FormatCase{"amount", 1234567.5, "#,##0.00", "1,234,567.50", "1.234.567,50"},
        FormatCase{"amount from whole number", qlonglong(20), "#,##0.00", "20.00", "20,00"},
        FormatCase{"numeric text takes a number format", QStringLiteral("1234.5"), "#,##0.00",
                   "1,234.50", "1.234,50"},
        FormatCase{"text that is no number stays", QStringLiteral("123/2001"), "0", "123/2001",
                   "123/2001"},
        FormatCase{"ISO date text", QStringLiteral("2001-05-31"), "dd/mm/yyyy", "31/05/2001",
                   "31/05/2001"},
        FormatCase{"date value", QDate(2001, 5, 31), "dd/mm/yyyy", "31/05/2001", "31/05/2001"},
        FormatCase{"date format on text that is no date", QStringLiteral("sin fecha"), "dd/mm/yyyy",
                   "sin fecha", "sin fecha"},
        FormatCase{"no format: number in full, ungrouped", 1234567.125, "", "1234567.125",
                   "1234567,125"},
        FormatCase{"no format: whole number", qlonglong(200105), "", "200105", "200105"},
        FormatCase{"no format: text as it stands", QStringLiteral(" a-b "), "", " a-b ", " a-b "},
        FormatCase{"percentage", 0.125, "##0.00%", "12.50%", "12,50%"},
        FormatCase{"tax number", 20123456789.0, "##-########-#", "20-12345678-9",
                   "20-12345678-9"}));

}  // namespace
}  // namespace ley5127::report
