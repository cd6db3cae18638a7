#pragma once

// Code pages of dBASE text: the single-byte tables the reader supports (generated from Python's
// codecs into CodePageTables.cpp), the language-driver byte, `.cpg` files and the 850/1252
// detection used when a table names no code page. Plain C++, no Qt, no SQLite.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace ley5127::data::dbf {

namespace detail {
struct CodePageTable {
    int number;
    const char* name;
    const char16_t* high;  // code points of bytes 0x80..0xFF (0x00..0x7F are ASCII)
};
extern const CodePageTable kCodePageTables[];
extern const int kCodePageTableCount;
}  // namespace detail

inline constexpr int kUtf8CodePage = 65001;

// One supported code page. Every byte maps to exactly one character and back (bytes a page leaves
// undefined get private code points, see tools/gen_codepages.py), so equal texts are equal bytes.
class CodePage {
  public:
    // nullptr when the number is not a supported code page (multi-byte pages are not supported).
    static const CodePage* byNumber(int number);

    int number() const { return number_; }
    const char* name() const { return name_; }
    bool isUtf8() const { return number_ == kUtf8CodePage; }

    // Appends the UTF-8 form of the raw bytes. UTF-8 tables pass their bytes through unchanged.
    void appendUtf8(const std::uint8_t* bytes, std::size_t size, std::string& out) const;
    // The raw bytes of a UTF-8 text; false when a character has no byte in this code page (or the
    // text is not valid UTF-8), in which case no field of this code page can hold the text.
    bool fromUtf8(std::string_view utf8, std::string& out) const;

  private:
    struct Utf8Bytes {
        std::uint8_t size;
        char bytes[3];
    };
    CodePage(int number, const char* name, const char16_t* high);

    int number_;
    const char* name_;
    const char16_t* high_;
    Utf8Bytes utf8_[128];
};

// The code page a dBASE language-driver byte (header offset 29) names: 0 when the byte is 0 or
// unknown (the reader then detects 850 or 1252); a number that byNumber() may not support
// (e.g. 932) for the multi-byte drivers.
int codePageOfLanguageDriver(std::uint8_t driver);

// The code page a `.cpg` file names ("850", "1252", "UTF-8", "CP1252", "ANSI 1252", "OEM",
// "88591", "ISO-8859-1", "windows-1252" ...); nullopt when the text names none.
std::optional<int> parseCpgText(std::string_view text);

// Tells code page 850 from 1252 by the high bytes of text values: each high byte scores for a
// page when that page reads it as a Spanish letter (á é í ó ú ü ñ and capitals), more when its
// letter case agrees with the neighbouring letters. 850 wins ties, including "nothing tells".
class CodePageDetector {
  public:
    void add(const std::uint8_t* text, std::size_t size);
    int result() const { return score1252_ > score850_ ? 1252 : 850; }
    long score850() const { return score850_; }
    long score1252() const { return score1252_; }

  private:
    long score850_ = 0;
    long score1252_ = 0;
};

}  // namespace ley5127::data::dbf
