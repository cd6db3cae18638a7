// The pure reader on bytes: numbers, dates, logicals, code pages, the 850/1252 detection and the
// index, without SQLite.

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "DbfTestUtil.h"
#include "data/dbf/CodePage.h"
#include "data/dbf/DbfIndex.h"
#include "data/dbf/DbfReader.h"

namespace ley5127::data::dbf::testing {
namespace {

// Passes pointer and length instead of a C string, so NUL bytes inside the text reach the decoder.
NumberValue number(const std::string& text, unsigned decimals) {
    return decodeNumber(reinterpret_cast<const std::uint8_t*>(text.data()), text.size(), decimals);
}

// Turns kind and value into one string, so a single comparison covers both. An integer 12 shows as
// "i:12" and a real 12 as "r:12", which keeps the two apart.
std::string show(const NumberValue& v) {
    switch (v.kind) {
        case NumberValue::Null:
            return "null";
        case NumberValue::Integer:
            return i(v.integer);
        case NumberValue::Real:
            return r(v.real);
        case NumberValue::Error:
            return std::string("error: ") + v.problem;
    }
    // Reached for a kind outside the four enumerators. The switch has no default, so a compiler
    // can warn when a new kind is not handled.
    return "?";
}

// The second column is the number of decimals the field declares. With 0, "12.00" becomes the
// integer 12, while "12" in a field with 2 becomes the real 12. A comma counts as the decimal
// point when exactly that many digits follow it, so with 2 decimals "1234,50" is read and "1234,5"
// is an error. One above the largest 64-bit integer falls back to a real, and "-0.00" loses its
// sign.
TEST(DbfReaderNumbers, ParsesWithoutTheCLibrary) {
    struct {
        const char* text;
        unsigned decimals;
        std::string expected;
    } const cases[] = {
        {"   123", 0, i(123)},
        {"  -123", 0, i(-123)},
        {"+12", 0, i(12)},
        {"12    ", 0, i(12)},
        {"      ", 0, "null"},
        {"000042", 0, i(42)},
        {"  12.00", 0, i(12)},
        {"  12.50", 0, r(12.5)},
        {"  1234.50", 2, r(1234.5)},
        {"  1234,50", 2, r(1234.5)},
        {"     0.01", 2, r(0.01)},
        {"    -0.00", 2, r(0.0)},
        {"    12", 2, r(12.0)},
        {"   .5", 1, r(0.5)},
        {"  5.", 0, i(5)},
        {"1.234E+02", 4, r(123.4)},
        {"1.5e-3", 4, r(0.0015)},
        {"9223372036854775807", 0, i(9223372036854775807LL)},
        {"-9223372036854775808", 0, i(-9223372036854775807LL - 1)},
        {"9223372036854775808", 0, r(9223372036854775808.0)},
        {"0.1234567890123456789", 19, r(0.1234567890123456789)},
        {"  1234,50", 0, "error: a decimal comma where the field has no decimal position"},
        {"  1234,5", 2, "error: a decimal comma where the field has no decimal position"},
        {" 1.234,50", 2, "error: not a number"},
        {"  ******", 2, "error: number overflow (asterisks)"},
        {"  12a", 0, "error: not a number"},
        {"  1 2", 0, "error: not a number"},
        {"   -", 0, "error: not a number"},
        {"   .", 0, "error: not a number"},
        {"  1e", 0, "error: not a number"},
        {"  e5", 0, "error: not a number"},
        {"1e999", 0, "error: number out of range"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(show(number(c.text, c.decimals)), c.expected) << "'" << c.text << "'";
    }
    // The length is given because the literal would otherwise end at the NUL.
    const std::string nul("  1\0 2", 6);
    EXPECT_EQ(show(number(nul, 0)), "error: a NUL byte inside a number");
    // NUL bytes alone, or mixed with blanks, mean an empty field. Once a digit is present they are
    // an error, even at the end, where blanks would be accepted: "12" followed by four blanks is
    // 12, followed by four NULs it is refused.
    EXPECT_EQ(show(number(std::string(6, '\0'), 0)), "null");
    EXPECT_EQ(show(number(std::string("  \0 \0 ", 6), 0)), "null");
    const std::string trailingNul("12\0\0\0\0", 6);
    EXPECT_EQ(show(number(trailingNul, 0)), "error: a NUL byte inside a number");
}

TEST(DbfReaderNumbers, RealsAreCorrectlyRounded) {
    // Each decimal text must give the double nearest to it, like a correct strtod in "C".
    for (const char* text : {"0.1", "0.3", "1234567.89", "-98765.43", "123456789012.34", "0.000001",
                             "99999999999.99", "4503599627370495.5", "12345678901234567.89"}) {
        // The 2 does not round or limit the fraction: "0.000001" must come back whole. The texts
        // include one with 19 digits, more than a double can hold, and 4503599627370495.5, which
        // lies where neighbouring doubles are 0.5 apart.
        const NumberValue v = number(text, 2);
        ASSERT_EQ(v.kind, NumberValue::Real) << text;
        double expected = 0;
        std::sscanf(text, "%lf", &expected);  // the test runs under the C locale
        // Compared exactly, without a tolerance, so a result off by a single last bit fails.
        EXPECT_EQ(v.real, expected) << text;
    }
}

TEST(DbfReaderDates, ValidatesTheCalendar) {
    // Holds the ten characters YYYY-MM-DD without an end byte, which is why the string below is
    // built with a length.
    char iso[10];
    auto date = [&](const std::string& s) {
        const DateStatus d =
            decodeDate(reinterpret_cast<const std::uint8_t*>(s.data()), s.size(), iso);
        // The buffer is read for a valid date alone. In the other two cases it may still hold the
        // previous date.
        return d == DateStatus::Valid  ? std::string(iso, 10)
               : d == DateStatus::Null ? "null"
                                       : "invalid";
    };
    EXPECT_EQ(date("20010503"), "2001-05-03");
    // 2000 is divisible by 400 and so a leap year, while 1900 is divisible by 100 but not by 400
    // and has no 29th of February.
    EXPECT_EQ(date("20000229"), "2000-02-29");
    EXPECT_EQ(date("19000229"), "invalid");
    EXPECT_EQ(date("20011332"), "invalid");
    EXPECT_EQ(date("20010431"), "invalid");
    EXPECT_EQ(date("20010500"), "invalid");
    // A year of zero is invalid when month and day are given. Zeros throughout stand for an empty
    // date, as the checks below show.
    EXPECT_EQ(date("00000101"), "invalid");
    // One blank among the digits is invalid, and it is not read as a leading zero of the month.
    // Blanks mean an empty date when they fill the whole field.
    EXPECT_EQ(date("2001 503"), "invalid");
    EXPECT_EQ(date("        "), "null");
    EXPECT_EQ(date("00000000"), "null");
    EXPECT_EQ(date(std::string(8, '\0')), "null");
}

TEST(DbfReaderLogicals, Values) {
    for (char c : std::string("TtYy")) {
        EXPECT_EQ(decodeLogical(static_cast<std::uint8_t>(c)), 1);
    }
    for (char c : std::string("FfNn")) {
        EXPECT_EQ(decodeLogical(static_cast<std::uint8_t>(c)), 0);
    }
    // The result has four values: 1 and 0 for true and false, -1 for no value and -2 for a byte
    // that is not a logical. A caller must keep the last two apart, since the first is served as
    // NULL and the second is an error.
    EXPECT_EQ(decodeLogical('?'), -1);
    EXPECT_EQ(decodeLogical(' '), -1);
    EXPECT_EQ(decodeLogical('X'), -2);
}

TEST(DbfCodePages, LanguageDriversAndCpgTexts) {
    EXPECT_EQ(codePageOfLanguageDriver(0x01), 437);
    EXPECT_EQ(codePageOfLanguageDriver(0x02), 850);
    EXPECT_EQ(codePageOfLanguageDriver(0x14), 850);
    EXPECT_EQ(codePageOfLanguageDriver(0x18), 437);
    for (int b : {0x03, 0x57, 0x58, 0x59}) {
        EXPECT_EQ(codePageOfLanguageDriver(static_cast<std::uint8_t>(b)), 1252);
    }
    EXPECT_EQ(codePageOfLanguageDriver(0xC8), 1250);
    // 0 means that the byte names no code page, so a caller has to find the page in another way.
    EXPECT_EQ(codePageOfLanguageDriver(0x00), 0);
    EXPECT_EQ(parseCpgText("850"), 850);
    // The text may carry a line end, a prefix such as CP, ANSI or OEM, and either letter case. An
    // empty or unknown text gives nullopt, not a default page.
    EXPECT_EQ(parseCpgText("1252\r\n"), 1252);
    EXPECT_EQ(parseCpgText("UTF-8"), kUtf8CodePage);
    EXPECT_EQ(parseCpgText("utf8"), kUtf8CodePage);
    EXPECT_EQ(parseCpgText("CP1252"), 1252);
    EXPECT_EQ(parseCpgText("ANSI 1252"), 1252);
    EXPECT_EQ(parseCpgText("OEM 850"), 850);
    // Both spellings of ISO 8859-1 lead to 28591, its Windows code page number.
    EXPECT_EQ(parseCpgText("88591"), 28591);
    EXPECT_EQ(parseCpgText("ISO-8859-1"), 28591);
    EXPECT_EQ(parseCpgText("windows-1251"), 1251);
    EXPECT_EQ(parseCpgText(""), std::nullopt);
    EXPECT_EQ(parseCpgText("KLINGON"), std::nullopt);
    for (int page : {437, 850, 852, 857, 860, 861, 863, 865, 866, 1250, 1251, 1252, 1253, 1254}) {
        EXPECT_NE(CodePage::byNumber(page), nullptr) << page;
    }
    // 932 is a multi-byte page and has no table here. byNumber answers a null pointer for it, so a
    // caller must check the result.
    EXPECT_EQ(CodePage::byNumber(932), nullptr);
}

// The page must be one for which byNumber returns a table, since the pointer is used directly.
std::string utf8Of(int page, const std::string& raw) {
    std::string out;
    CodePage::byNumber(page)->appendUtf8(reinterpret_cast<const std::uint8_t*>(raw.data()),
                                         raw.size(), out);
    return out;
}

TEST(DbfCodePages, ConvertsAndRoundTripsEveryByte) {
    // The literals are split because a hexadecimal escape takes in all hex digits that follow: in
    // "\xA5and" the letter a would become part of the escape.
    EXPECT_EQ(utf8Of(850,
                     "\xA5"
                     "and\xA3 G\x81"
                     "emes \xA4"),
              "Ñandú Güemes ñ");
    EXPECT_EQ(utf8Of(1252,
                     "\xD1"
                     "and\xFA G\xFC"
                     "emes \xF1"),
              "Ñandú Güemes ñ");
    EXPECT_EQ(utf8Of(437, "\xA5\xA4"), "Ññ");
    // The expected letter is the Cyrillic capital, not the Latin A it looks like.
    EXPECT_EQ(utf8Of(866, "\x80"), "А");
    for (int page : {437, 850, 852, 857, 860, 861, 863, 865, 866, 1250, 1251, 1252, 1253, 1254}) {
        std::string all;
        // Takes the 255 non-zero bytes. The round trip can succeed only if each byte maps to a
        // character of its own, including bytes to which a page assigns no character, such as 0x81
        // in 1252.
        for (int b = 1; b < 256; ++b) {
            all.push_back(static_cast<char>(b));
        }
        std::string back;
        ASSERT_TRUE(CodePage::byNumber(page)->fromUtf8(utf8Of(page, all), back)) << page;
        EXPECT_EQ(back, all) << page;
    }
    std::string back;
    // A character the page lacks and a lead byte without its continuation both make the conversion
    // fail. No substitute character is accepted.
    EXPECT_FALSE(CodePage::byNumber(850)->fromUtf8("Ω", back));
    EXPECT_FALSE(CodePage::byNumber(850)->fromUtf8("\xC3", back));
}

// Uses a fresh detector each time, because it gathers evidence over all texts added before result
// is asked for.
int detect(const std::string& text) {
    CodePageDetector d;
    d.add(reinterpret_cast<const std::uint8_t*>(text.data()), text.size());
    return d.result();
}

// The same byte is a plausible letter in one page and an odd sign in the other: 0xA5 is Ñ in 850
// but the yen sign in 1252, and 0xD1 is Ñ in 1252 but Ð in 850.
TEST(DbfCodePages, Detects850Or1252FromSpanishText) {
    EXPECT_EQ(detect("Jos\xE9 P\xE9rez"), 1252);
    EXPECT_EQ(detect("Jos\x82 P\x82rez"), 850);
    EXPECT_EQ(detect("MU\xD1OZ"), 1252);
    EXPECT_EQ(detect("MU\xA5OZ"), 850);
    EXPECT_EQ(detect("Pe\xF1"
                     "a"),
              1252);
    EXPECT_EQ(detect("Pe\xA4"
                     "a"),
              850);
    EXPECT_EQ(detect("GARC\xCD"
                     "A"),
              1252);
    EXPECT_EQ(detect("G\x9A"
                     "EMES"),
              850);
    // Text without bytes above 0x7F fits both pages, so it decides nothing and the result is 850.
    // The same holds for no text at all.
    EXPECT_EQ(detect("PLAIN"), 850);
    EXPECT_EQ(detect(""), 850);
}

TEST(DbfIndexKeys, EqualValuesGiveEqualKeys) {
    EXPECT_EQ(numberKey(5), numberKey(5.0));
    // The two zeros differ in their bits but are equal as numbers, so a key made from the raw bits
    // would miss rows.
    EXPECT_EQ(numberKey(0.0), numberKey(-0.0));
    EXPECT_NE(numberKey(5), numberKey(5.5));
    // The key covers trailing blanks too, so padding has to be removed before the key is made. The
    // index does so: the field "A" padded to three bytes is found below by bytesKey("A").
    EXPECT_NE(bytesKey("ABC"), bytesKey("ABC "));
    std::uint64_t key = 0;
    ASSERT_TRUE(dateKeyFromIso("2001-05-03", key));
    // The ISO text gets the key of the eight digits as the file stores them. Other spellings are
    // refused, and no key can be looked up for them.
    EXPECT_EQ(key, bytesKey("20010503"));
    EXPECT_FALSE(dateKeyFromIso("20010503", key));
    EXPECT_FALSE(dateKeyFromIso("2001-5-3", key));
}

TEST(DbfIndexBuild, GroupsRecordsByKeyInFileOrder) {
    HandTable hand;
    // The six records below have the numbers 0 to 5. In the first column record 3 ("2.0") belongs
    // to the key 2, and record 4 is blank.
    hand.fields = {{"NPRESEN", 'N', 4}, {"CCOD", 'C', 3}};
    hand.add({"2", "A"});
    hand.add({"1", "B"});
    hand.add({"2", "A"}, '*');
    hand.add({"2.0", ""});
    hand.add({"", "A"});
    hand.add({"1", "A"});
    const QByteArray bytes = hand.bytes();
    const auto* data = reinterpret_cast<const std::uint8_t*>(bytes.constData());
    Header header;
    std::string error;
    ASSERT_TRUE(parseHeader(data, static_cast<std::size_t>(bytes.size()),
                            static_cast<std::uint64_t>(bytes.size()), header, error))
        << error;
    MemoryByteSource source(data, static_cast<std::size_t>(bytes.size()));
    const IndexBuildResult byNumber = buildEqualityIndex(header, source, 0);
    ASSERT_NE(byNumber.index, nullptr) << byNumber.error;
    // Copies the span into a vector, because a span has no comparison operator.
    auto list = [](std::span<const std::uint32_t> s) {
        return std::vector<std::uint32_t>(s.begin(), s.end());
    };
    // The deleted record 2 is indexed: a lookup checks its flag, so a record recalled in place
    // is found.
    EXPECT_EQ(list(byNumber.index->find(numberKey(2))), (std::vector<std::uint32_t>{0, 2, 3}));
    EXPECT_EQ(list(byNumber.index->find(numberKey(1))), (std::vector<std::uint32_t>{1, 5}));
    EXPECT_TRUE(byNumber.index->find(numberKey(3)).empty());
    EXPECT_EQ(byNumber.index->keyCount(), 2u);
    // Five of the six records: the blank number in record 4 is not indexed, while the deleted
    // record 2 is.
    EXPECT_EQ(byNumber.index->rowCount(), 5u);
    const IndexBuildResult byText = buildEqualityIndex(header, source, 1);
    ASSERT_NE(byText.index, nullptr);
    EXPECT_EQ(list(byText.index->find(bytesKey("A"))), (std::vector<std::uint32_t>{0, 2, 4, 5}));

    // Both columns in one pass, extending indexes of the first three records: the same arrays
    // as building them whole.
    Header firstThree = header;
    // The copied header makes the builder stop after records 0 to 2, though the source still holds
    // all six.
    firstThree.recordCount = 3;
    for (std::size_t column : {0u, 1u}) {
        const IndexBuildResult start = buildEqualityIndex(firstThree, source, column);
        ASSERT_NE(start.index, nullptr);
        // The first task continues the index of the first three records from record 3, and the
        // second starts from nothing. The results come back in the order of the tasks.
        const IndexTask tasks[] = {{column, start.index, 3}, {1 - column, nullptr, 0}};
        const auto results = buildEqualityIndexes(header, source, tasks);
        for (std::size_t t = 0; t < 2; ++t) {
            const auto whole = buildEqualityIndex(header, source, tasks[t].column).index->parts();
            ASSERT_NE(results[t].index, nullptr);
            EXPECT_EQ(results[t].index->parts().keys, whole.keys);
            EXPECT_EQ(results[t].index->parts().starts, whole.starts);
            EXPECT_EQ(results[t].index->parts().rows, whole.rows);
        }
    }
    // Parts that do not form an index are refused.
    const IndexParts good = byNumber.index->parts();
    // The second argument is the number of records. The highest row is 5, which fits six records
    // but not five.
    EXPECT_NE(EqualityIndex::fromParts(good, 6), nullptr);
    EXPECT_EQ(EqualityIndex::fromParts(good, 5), nullptr);  // a record beyond the count
    IndexParts twice = good;
    // Keys must be distinct, or the rows of one value would be split between two entries.
    twice.keys[1] = twice.keys[0];
    EXPECT_EQ(EqualityIndex::fromParts(twice, 6), nullptr);
    IndexParts unordered = good;
    // Each key here has at least two rows, so the first two entries belong to the same key and the
    // swap breaks their ascending order.
    std::swap(unordered.rows[0], unordered.rows[1]);
    EXPECT_EQ(EqualityIndex::fromParts(unordered, 6), nullptr);
}

TEST(DbfIndexBuild, ManyKeysGrowTheTable) {
    HandTable hand;
    hand.fields = {{"N", 'N', 6}};
    for (int k = 0; k < 5000; ++k) {
        // 5000 records over 3000 values: the keys 0 to 1999 occur twice, at k and k + 3000, and
        // 2000 to 2999 once. This is what the loop below expects.
        hand.add({std::to_string(k % 3000)});
    }
    const QByteArray bytes = hand.bytes();
    const auto* data = reinterpret_cast<const std::uint8_t*>(bytes.constData());
    Header header;
    std::string error;
    ASSERT_TRUE(parseHeader(data, static_cast<std::size_t>(bytes.size()),
                            static_cast<std::uint64_t>(bytes.size()), header, error));
    MemoryByteSource source(data, static_cast<std::size_t>(bytes.size()));
    const IndexBuildResult built = buildEqualityIndex(header, source, 0);
    ASSERT_NE(built.index, nullptr);
    EXPECT_EQ(built.index->keyCount(), 3000u);
    for (int k = 0; k < 3000; ++k) {
        ASSERT_EQ(built.index->find(numberKey(k)).size(), k < 2000 ? 2u : 1u) << k;
    }
    EXPECT_EQ(built.index->maxRowsPerKey(), 2u);
}

}  // namespace
}  // namespace ley5127::data::dbf::testing
