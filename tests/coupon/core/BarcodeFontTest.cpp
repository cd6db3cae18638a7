/*
 * Checks the text form of a Code 128 symbol in both directions: ArmoCodigoBarra turns digits into
 * barcode-font characters, symbolValues reads them back as symbol values, and barsOfBarcodeText
 * turns them into bar widths. Short texts are compared with results worked out by hand, the long
 * one by its round trip. The pattern table is held against the structural rules of the symbology,
 * not against a second copy of itself.
 */
#include "coupon/core/BarcodeFont.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "coupon/core/Code128Patterns.h"
#include "support/ErrorNumber.h"

namespace ley5127::coupon::core {
namespace {

using ley5127::testing::errorNumberOf;

// The codes are those of the finished characters, offset included: value 95 is given as 95 + 71 =
// 166.
QString fontText(std::initializer_list<int> codes) {
    QString text;
    for (const int code : codes) {
        text.append(QChar(code));
    }
    return text;
}

TEST(DesplazoCaracter, OffsetsAtTheEdgesOfEachRange) {
    // Value plus offset is the character code: 89 gives 122 ("z"), 90 jumps to 161, 100 to 176,
    // and 103 drops back to 123. Values outside the symbol range, such as -1 and 107, get 20 like
    // the starts and the stop.
    const std::pair<std::int16_t, int> cases[] = {{0, 33},   {89, 33},  {90, 71},  {99, 71},
                                                  {100, 76}, {102, 76}, {103, 20}, {106, 20},
                                                  {-1, 20},  {107, 20}};
    for (const auto& [value, offset] : cases) {
        EXPECT_EQ(core::DesplazoCaracter(value), offset) << value;
    }
}

TEST(ArmoCodigoBarra, SetCTextsWithTheirCheckCharacter) {
    // 105 + 1*12 + 2*34 = 185, 185 mod 103 = 82: "s".
    EXPECT_EQ(core::ArmoCodigoBarra("1234"), QStringLiteral("}-Cs~"));
    // An odd count gets a "0": 12 34 50, check 26 (";").
    EXPECT_EQ(core::ArmoCodigoBarra("12345"), QStringLiteral("}-CS;~"));
    // 95 and 99 are drawn by 166 and 170; (105 + 95 + 198) mod 103 = 89 by "z".
    EXPECT_EQ(core::ArmoCodigoBarra("9599"), fontText({'}', 166, 170, 'z', '~'}));
    // Values 100..102 only occur as check characters: (105 + 98) mod 103 = 100, drawn at 176.
    EXPECT_EQ(core::ArmoCodigoBarra("98"), fontText({'}', 169, 176, '~'}));
}

TEST(ArmoCodigoBarra, NoTextForAnythingButDigits) {
    // The last text is two full-width digits, which QChar::isDigit accepts, so a plain Unicode
    // digit test would let them through.
    for (const char* text : {"", "12a4", "-123", " 12", "1.5", "１２"}) {
        EXPECT_EQ(core::ArmoCodigoBarra(QString::fromUtf8(text)), QString()) << text;
    }
}

TEST(SymbolValues, ReadsBackWhatArmoCodigoBarraWrites) {
    const QString digits = QStringLiteral("404201234567892002030000011550200201150012345");
    const std::vector<int> values = core::symbolValues(core::ArmoCodigoBarra(digits));
    // The 45 digits are padded to 46, which makes 23 pairs; start, check character and stop bring
    // that to 26.
    ASSERT_EQ(values.size(), 26u);
    EXPECT_EQ(values.front(), core::kStartC);
    EXPECT_EQ(values.back(), core::kStop);
    // Element 0 is the start, so pair n is found at n + 1; the check character at 24 is not
    // compared here.
    for (std::size_t pair = 0; pair < 23; ++pair) {
        EXPECT_EQ(values[pair + 1], (digits + "0").mid(2 * pair, 2).toInt()) << pair;
    }
    EXPECT_TRUE(core::symbolValues(QString()).empty());
}

TEST(SymbolValues, RejectsTextsThatAreNotOneWholeSymbol) {
    const QString good = core::ArmoCodigoBarra("1234");  // "}-Cs~"
    const QString bad[] = {
        QStringLiteral("-Cs~"),                       // no start
        QStringLiteral("}-Cs"),                       // no stop
        QStringLiteral("}-Ct~"),                      // wrong check character
        QStringLiteral("}-~s~"),                      // a stop among the data
        QStringLiteral("}~"),                         // nothing between start and stop
        fontText({'}', '-', 'C', 's', '~', 0x2603}),  // a character of no symbol
        fontText({'}', '-', 171, 's', '~'}),          // 171 lies between the two upper ranges
    };
    EXPECT_EQ(core::symbolValues(good).size(), 5u);
    for (const QString& text : bad) {
        EXPECT_EQ(errorNumberOf([&] { core::symbolValues(text); }), 5) << text.toStdString();
    }
}

TEST(Code128Patterns, EveryPatternIsAValidCode128Character) {
    std::set<std::string_view> seen;
    for (int value = 0; value <= core::kStop; ++value) {
        const std::string_view pattern = core::code128Pattern(value);
        int modules = 0;
        int barModules = 0;
        // Widths alternate bar and space and begin with a bar, so the even positions are bars.
        for (std::size_t i = 0; i < pattern.size(); ++i) {
            const int width = pattern[i] - '0';
            EXPECT_TRUE(width >= 1 && width <= 4) << value;
            modules += width;
            barModules += i % 2 == 0 ? width : 0;
        }
        EXPECT_EQ(pattern.size(), value == core::kStop ? 7u : 6u) << value;
        EXPECT_EQ(modules, value == core::kStop ? 13 : 11) << value;
        EXPECT_EQ(barModules % 2, 0) << value;  // Code 128's parity: bars add up to even
        // insert reports false for a pattern already in the set, so two values sharing one would
        // fail.
        EXPECT_TRUE(seen.insert(pattern).second) << value;
    }
}

TEST(Code128Bars, CouponTextHasQuietZonesAroundItsBars) {
    const core::Code128Bars bars = core::barsOfBarcodeText(core::ArmoCodigoBarra("1234"));
    // Start, two data symbols and the check character of 11 modules, the stop of 13.
    EXPECT_EQ(bars.barModules(), 4 * 11 + 13);
    // The 20 are the quiet zones of both sides together, which barModules leaves out.
    EXPECT_EQ(bars.totalModules(), 4 * 11 + 13 + 20);
    EXPECT_EQ(bars.widths.size(), 4u * 6 + 7);
    EXPECT_TRUE(core::barsOfBarcodeText(QString()).empty());
    // Without a symbol there are no quiet zones either, so the total is 0 and not 20.
    EXPECT_EQ(core::barsOfBarcodeText(QString()).totalModules(), 0);
}

}  // namespace
}  // namespace ley5127::coupon::core
