#include "common/NumberFormat.h"

#include <gtest/gtest.h>

#include "common/Patterns.h"

namespace ley5127::common {
namespace {

const QLocale kArgentina(QLocale::Spanish, QLocale::Argentina);
const QLocale kUnitedStates(QLocale::English, QLocale::UnitedStates);

struct PatternCase {
    double value;
    const char* pattern;
    const char* argentina;
    const char* unitedStates;
};

void expectFormats(const PatternCase& c) {
    EXPECT_EQ(formatNumber(c.value, c.pattern, kArgentina), QString::fromUtf8(c.argentina))
        << c.value << " with " << c.pattern;
    EXPECT_EQ(formatNumber(c.value, c.pattern, kUnitedStates), QString::fromUtf8(c.unitedStates))
        << c.value << " with " << c.pattern;
}

TEST(FormatNumber, GroupsAndRoundsAmounts) {
    const PatternCase cases[] = {
        {1234567.891, patterns::kAmount, "1.234.567,89", "1,234,567.89"},
        {1234567.891, patterns::kAmountWide, "1.234.567,89", "1,234,567.89"},
        {0, patterns::kAmount, "0,00", "0.00"},
        {-1234.5, patterns::kAmount, "-1.234,50", "-1,234.50"},
        {999.995, patterns::kAmount, "1.000,00", "1,000.00"},  // carry into a new group
        {123.4, patterns::kAmount, "123,40", "123.40"},
        {1234567, patterns::kGroupedWhole, "1.234.567", "1,234,567"},
        {0, patterns::kGroupedWhole, "0", "0"},
        {1234.5, patterns::kCoefficient, "1.234,500000", "1,234.500000"},
        {21, patterns::kRate, "21,00", "21.00"},
        {1234567, "#,##0,", "1.235", "1,235"},  // a comma before the point divides by 1000
    };
    for (const PatternCase& c : cases) {
        expectFormats(c);
    }
}

// Shown digits come from the value's 15 significant digits, and a dropped half goes away from
// zero (unlike the money rounding), so 2.675 shows 2.68 although its double is just below.
TEST(FormatNumber, ShownDigitsRoundHalfAwayFromZero) {
    const PatternCase cases[] = {
        {2.675, patterns::kRate, "2,68", "2.68"},
        {1.005, patterns::kRate, "1,01", "1.01"},
        {0.125, patterns::kRate, "0,13", "0.13"},
        {2.5, patterns::kGroupedWhole, "3", "3"},
        {-2.5, patterns::kGroupedWhole, "-3", "-3"},
        {1.2345675, patterns::kCoefficient, "1,234568", "1.234568"},
        {-0.001, patterns::kRate, "0,00", "0.00"},  // no minus before a value shown as zero
    };
    for (const PatternCase& c : cases) {
        expectFormats(c);
    }
}

TEST(FormatNumber, PercentMultipliesByHundred) {
    const PatternCase cases[] = {
        {0.125, patterns::kPercentage, "12,50%", "12.50%"},
        {1, patterns::kPercentage, "100,00%", "100.00%"},
        {0.0005, patterns::kPercentage, "0,05%", "0.05%"},
        {0, patterns::kPercentage, "0,00%", "0.00%"},
    };
    for (const PatternCase& c : cases) {
        expectFormats(c);
    }
}

// Digits fill the placeholders from the right; literals stand where they are written; a '#'
// with no digit left shows nothing; digits beyond the placeholders go before the leftmost one.
TEST(FormatNumber, LaysDigitsAroundLiterals) {
    const PatternCase cases[] = {
        {20123456789, patterns::kTaxNumber, "20-12345678-9", "20-12345678-9"},
        {123, patterns::kTaxNumber, "-12-3", "-12-3"},
        {20123456789, patterns::kTaxNumberPadded, "20-12345678-9", "20-12345678-9"},
        {123, patterns::kTaxNumberPadded, "00-00000012-3", "00-00000012-3"},
        {123, patterns::kTaxNumberDigits, "00000000123", "00000000123"},
        {1234567, patterns::kAccountNumber, "123456/7", "123456/7"},
        {12345678, patterns::kAccountNumber, "1234567/8", "1234567/8"},
        {0, patterns::kAccountNumber, "/0", "/0"},
        {5, patterns::kTwoDigits, "05", "05"},
        {0, patterns::kTwoDigits, "00", "00"},
        {123, patterns::kTwoDigits, "123", "123"},
        {5, patterns::kOfficeSuffix, "/05", "/05"},
        {200501, patterns::kFiscalPeriod, "2005/01", "2005/01"},
        {4.6, patterns::kWhole, "5", "5"},
        {-5, "$0", "-$5", "-$5"},  // the minus leads everything
    };
    for (const PatternCase& c : cases) {
        expectFormats(c);
    }
}

TEST(FormatNumber, FollowsTheLanguageRulesForOptionalPlacesSectionsAndLiterals) {
    const PatternCase cases[] = {
        {1, "#.##", "1,", "1."},  // the point stays with no decimals to show
        {1.5, "0.##", "1,5", "1.5"},
        {0.5, "#.00", ",50", ".50"},
        {12.5, ".00", "12,50", "12.50"},
        {-1234.5, patterns::kAmountBracketedNegative, "(1.234,50)", "(1,234.50)"},
        {1234.5, patterns::kAmountBracketedNegative, "1.234,50", "1,234.50"},
        {0, "0.00;(0.00);\"cero\"", "cero", "cero"},
        {7, "\"N° \"0", "N° 7", "N° 7"},
        {7, "\\#0", "#7", "#7"},
        {1234.5, "", "1234,5", "1234.5"},  // no pattern: general number
    };
    for (const PatternCase& c : cases) {
        expectFormats(c);
    }
}

}  // namespace
}  // namespace ley5127::common
