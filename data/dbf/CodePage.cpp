#include "data/dbf/CodePage.h"

#include <array>
#include <memory>
#include <vector>

namespace ley5127::data::dbf {

CodePage::CodePage(int number, const char* name, const char16_t* high)
    : number_(number), name_(name), high_(high), utf8_{} {
    if (high_ == nullptr) {
        return;
    }
    for (int i = 0; i < 128; ++i) {
        const char32_t c = high_[i];
        Utf8Bytes& u = utf8_[i];
        if (c < 0x80) {
            u.size = 1;
            u.bytes[0] = static_cast<char>(c);
        } else if (c < 0x800) {
            u.size = 2;
            u.bytes[0] = static_cast<char>(0xC0 | (c >> 6));
            u.bytes[1] = static_cast<char>(0x80 | (c & 0x3F));
        } else {
            u.size = 3;
            u.bytes[0] = static_cast<char>(0xE0 | (c >> 12));
            u.bytes[1] = static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            u.bytes[2] = static_cast<char>(0x80 | (c & 0x3F));
        }
    }
}

const CodePage* CodePage::byNumber(int number) {
    // Built once, thread-safe (function-local static); never destroyed before exit.
    static const std::vector<std::unique_ptr<CodePage>>* const pages = [] {
        auto* all = new std::vector<std::unique_ptr<CodePage>>();
        all->push_back(std::unique_ptr<CodePage>(new CodePage(kUtf8CodePage, "utf-8", nullptr)));
        for (int i = 0; i < detail::kCodePageTableCount; ++i) {
            const detail::CodePageTable& t = detail::kCodePageTables[i];
            all->push_back(std::unique_ptr<CodePage>(new CodePage(t.number, t.name, t.high)));
        }
        return all;
    }();
    for (const auto& page : *pages) {
        if (page->number_ == number) {
            return page.get();
        }
    }
    return nullptr;
}

void CodePage::appendUtf8(const std::uint8_t* bytes, std::size_t size, std::string& out) const {
    if (high_ == nullptr) {
        out.append(reinterpret_cast<const char*>(bytes), size);
        return;
    }
    std::size_t i = 0;
    while (i < size) {
        std::size_t run = i;
        while (run < size && bytes[run] < 0x80) {
            ++run;
        }
        if (run > i) {
            out.append(reinterpret_cast<const char*>(bytes + i), run - i);
            i = run;
            continue;
        }
        const Utf8Bytes& u = utf8_[bytes[i] - 0x80];
        out.append(u.bytes, u.size);
        ++i;
    }
}

namespace {

// Decodes one UTF-8 character strictly; false on a malformed sequence.
bool nextUtf8(std::string_view s, std::size_t& i, char32_t& c) {
    const auto b0 = static_cast<unsigned char>(s[i]);
    if (b0 < 0x80) {
        c = b0;
        ++i;
        return true;
    }
    int extra = 0;
    char32_t min = 0;
    if ((b0 & 0xE0) == 0xC0) {
        extra = 1;
        c = b0 & 0x1F;
        min = 0x80;
    } else if ((b0 & 0xF0) == 0xE0) {
        extra = 2;
        c = b0 & 0x0F;
        min = 0x800;
    } else if ((b0 & 0xF8) == 0xF0) {
        extra = 3;
        c = b0 & 0x07;
        min = 0x10000;
    } else {
        return false;
    }
    if (s.size() - i <= static_cast<std::size_t>(extra)) {
        return false;
    }
    for (int k = 1; k <= extra; ++k) {
        const auto b = static_cast<unsigned char>(s[i + static_cast<std::size_t>(k)]);
        if ((b & 0xC0) != 0x80) {
            return false;
        }
        c = (c << 6) | (b & 0x3F);
    }
    if (c < min || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) {
        return false;
    }
    i += static_cast<std::size_t>(extra) + 1;
    return true;
}

}  // namespace

bool CodePage::fromUtf8(std::string_view utf8, std::string& out) const {
    out.clear();
    if (high_ == nullptr) {
        out.assign(utf8);
        return true;
    }
    std::size_t i = 0;
    while (i < utf8.size()) {
        char32_t c = 0;
        if (!nextUtf8(utf8, i, c)) {
            return false;
        }
        if (c < 0x80) {
            out.push_back(static_cast<char>(c));
            continue;
        }
        int found = -1;
        for (int k = 0; k < 128; ++k) {
            if (high_[k] == c) {
                found = k;
                break;
            }
        }
        if (found < 0) {
            return false;
        }
        out.push_back(static_cast<char>(0x80 + found));
    }
    return true;
}

int codePageOfLanguageDriver(std::uint8_t driver) {
    switch (driver) {
        case 0x01:
        case 0x09:
        case 0x0B:
        case 0x0D:
        case 0x0F:
        case 0x11:
        case 0x15:
        case 0x18:
        case 0x19:
        case 0x1B:
            return 437;
        case 0x02:
        case 0x0A:
        case 0x0E:
        case 0x10:
        case 0x12:
        case 0x14:
        case 0x16:
        case 0x1A:
        case 0x1D:
        case 0x25:
        case 0x37:
            return 850;
        case 0x03:
        case 0x57:
        case 0x58:
        case 0x59:
            return 1252;
        case 0x04:
            return 10000;
        case 0x08:
        case 0x17:
        case 0x66:
            return 865;
        case 0x13:
        case 0x7B:
            return 932;
        case 0x1C:
        case 0x6C:
            return 863;
        case 0x1F:
        case 0x22:
        case 0x23:
        case 0x40:
        case 0x64:
        case 0x87:
            return 852;
        case 0x24:
            return 860;
        case 0x26:
        case 0x65:
            return 866;
        case 0x4D:
        case 0x7A:
            return 936;
        case 0x4E:
        case 0x79:
            return 949;
        case 0x4F:
        case 0x78:
            return 950;
        case 0x50:
        case 0x7C:
            return 874;
        case 0x67:
            return 861;
        case 0x68:
            return 895;  // Kamenicky: not supported
        case 0x69:
            return 620;  // Mazovia: not supported
        case 0x6A:
        case 0x86:
            return 737;
        case 0x6B:
        case 0x88:
            return 857;
        case 0x7D:
            return 1255;
        case 0x7E:
            return 1256;
        case 0x96:
            return 10007;
        case 0x97:
            return 10029;
        case 0x98:
            return 10006;
        case 0xC8:
            return 1250;
        case 0xC9:
            return 1251;
        case 0xCA:
            return 1254;
        case 0xCB:
            return 1253;
        case 0xCC:
            return 1257;
        case 0xF0:
            return kUtf8CodePage;  // python3-dbf's mark for UTF-8
        default:
            return 0;
    }
}

std::optional<int> parseCpgText(std::string_view text) {
    // Upper case, without blanks, '-', '_', '.', NUL and a UTF-8 byte-order mark.
    std::string s;
    std::size_t start = 0;
    if (text.size() >= 3 && text.substr(0, 3) == "\xEF\xBB\xBF") {
        start = 3;
    }
    for (std::size_t i = start; i < text.size(); ++i) {
        const char c = text[i];
        if (c == ' ' || c == '-' || c == '_' || c == '.' || c == '\t' || c == '\r' || c == '\n' ||
            c == '\0') {
            continue;
        }
        if (c >= 'a' && c <= 'z') {
            s.push_back(static_cast<char>(c - 'a' + 'A'));
        } else {
            s.push_back(c);
        }
        if (s.size() > 32) {
            return std::nullopt;
        }
    }
    if (s.empty()) {
        return std::nullopt;
    }
    if (s == "UTF8") {
        return kUtf8CodePage;
    }
    if (s == "OEM") {
        return 850;
    }
    if (s == "ANSI") {
        return 1252;
    }
    if (s == "ISO88591" || s == "88591" || s == "LATIN1") {
        return 28591;
    }
    if (s == "ISO885915" || s == "885915" || s == "LATIN9") {
        return 28605;
    }
    if (s == "MACROMAN" || s == "MACINTOSH") {
        return 10000;
    }
    std::string_view rest(s);
    for (std::string_view prefix : {"WINDOWS", "ANSI", "OEM", "IBM", "DOS", "CP", "MS"}) {
        if (rest.substr(0, prefix.size()) == prefix) {
            rest.remove_prefix(prefix.size());
            break;
        }
    }
    if (rest.empty() || rest.size() > 5) {
        return std::nullopt;
    }
    int number = 0;
    for (char c : rest) {
        if (c < '0' || c > '9') {
            return std::nullopt;
        }
        number = number * 10 + (c - '0');
    }
    if (number == 88591) {
        return 28591;
    }
    return number;
}

namespace {

// 1 lower-case Spanish letter, 2 upper-case, 0 anything else, for bytes 0x80..0xFF.
constexpr std::array<std::uint8_t, 128> spanishLetters(std::initializer_list<int> lower,
                                                       std::initializer_list<int> upper) {
    std::array<std::uint8_t, 128> t{};
    for (int b : lower) {
        t[static_cast<std::size_t>(b - 0x80)] = 1;
    }
    for (int b : upper) {
        t[static_cast<std::size_t>(b - 0x80)] = 2;
    }
    return t;
}

//                                  á     é     í     ó     ú     ü     ñ
constexpr auto kLetters850 = spanishLetters({0xA0, 0x82, 0xA1, 0xA2, 0xA3, 0x81, 0xA4},
                                            {0xB5, 0x90, 0xD6, 0xE0, 0xE9, 0x9A, 0xA5});
constexpr auto kLetters1252 = spanishLetters({0xE1, 0xE9, 0xED, 0xF3, 0xFA, 0xFC, 0xF1},
                                             {0xC1, 0xC9, 0xCD, 0xD3, 0xDA, 0xDC, 0xD1});

int asciiCase(std::uint8_t b) {
    if (b >= 'a' && b <= 'z') {
        return 1;
    }
    if (b >= 'A' && b <= 'Z') {
        return 2;
    }
    return 0;
}

int letterScore(int letterCase, int before, int after) {
    if (letterCase == 0) {
        return 0;
    }
    if (before == 0 && after == 0) {
        return 2;
    }
    return (before == letterCase || after == letterCase) ? 2 : 1;
}

}  // namespace

void CodePageDetector::add(const std::uint8_t* text, std::size_t size) {
    for (std::size_t i = 0; i < size; ++i) {
        const std::uint8_t b = text[i];
        if (b < 0x80) {
            continue;
        }
        const int before = i > 0 ? asciiCase(text[i - 1]) : 0;
        const int after = i + 1 < size ? asciiCase(text[i + 1]) : 0;
        score850_ += letterScore(kLetters850[b - 0x80], before, after);
        score1252_ += letterScore(kLetters1252[b - 0x80], before, after);
    }
}

}  // namespace ley5127::data::dbf
