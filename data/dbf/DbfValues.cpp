// Field values decoded from record bytes: numbers, dates, logicals, and those that do not read.

#include <algorithm>
#include <charconv>
#include <cstring>
#include <limits>
#include <optional>
#include <string>

#include "data/dbf/DbfReader.h"

namespace ley5127::data::dbf {

namespace {

constexpr double kPow10[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
                             1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};

inline bool isDigit(std::uint8_t b) {
    return b >= '0' && b <= '9';
}

NumberValue numberError(const char* problem) {
    NumberValue v;
    v.kind = NumberValue::Error;
    v.problem = problem;
    return v;
}

NumberValue junk(const std::uint8_t* p, std::size_t width) {
    bool onlyBlank = true;
    bool nul = false;
    bool star = false;
    for (std::size_t i = 0; i < width; ++i) {
        nul = nul || p[i] == 0;
        star = star || p[i] == '*';
        onlyBlank = onlyBlank && (p[i] == 0 || p[i] == ' ');
    }
    if (onlyBlank) {
        return NumberValue{};
    }
    if (star) {
        return numberError("number overflow (asterisks)");
    }
    if (nul) {
        return numberError("a NUL byte inside a number");
    }
    return numberError("not a number");
}

// The parts of a number's text, found in one pass: a sign, integer digits, a separator and
// fraction digits, an exponent. Places are offsets in the field.
struct NumberText {
    bool negative = false;
    std::size_t intStart = 0;
    std::size_t intEnd = 0;
    std::uint8_t separator = 0;  // '.' or ',' (0: none)
    std::size_t fracStart = 0;
    std::size_t fracEnd = 0;
    bool hasExponent = false;
    std::size_t expStart = 0;  // the exponent's sign or first digit
    std::size_t end = 0;       // of the text, trailing blanks left out
    // Every digit before the exponent, one mantissa, exact while there are at most 19.
    std::uint64_t mantissa = 0;
    std::uint64_t integerPart = 0;  // the mantissa of the integer digits alone
    unsigned fractionDigitsOr = 0;  // non-zero when a fractional digit is not 0

    std::size_t intDigits() const { return intEnd - intStart; }
    std::size_t fracDigits() const { return fracEnd - fracStart; }
};

// Reads the digits from i on into the mantissa; returns where they end. digitsOr: the digits
// or-ed together, non-zero when one is not 0.
std::size_t scanDigits(const std::uint8_t* p, std::size_t i, std::size_t e, std::uint64_t& mantissa,
                       unsigned& digitsOr) {
    while (i < e && isDigit(p[i])) {
        const unsigned d = p[i] - '0';
        mantissa = mantissa * 10 + d;
        digitsOr |= d;
        ++i;
    }
    return i;
}

// An exponent after the digits: 'e' or 'E', a sign, at least one digit. Returns where it ends,
// or nothing when it has no digits.
std::optional<std::size_t> scanExponent(const std::uint8_t* p, std::size_t i, std::size_t e,
                                        NumberText& t) {
    t.hasExponent = true;
    ++i;
    t.expStart = i;
    if (i < e && (p[i] == '-' || p[i] == '+')) {
        ++i;
    }
    const std::size_t digits = i;
    while (i < e && isDigit(p[i])) {
        ++i;
    }
    if (i == digits) {
        return std::nullopt;
    }
    return i;
}

// Splits the text p[b, e), without blanks around it, into its parts; false when it is not a
// number.
bool scanNumber(const std::uint8_t* p, std::size_t b, std::size_t e, NumberText& t) {
    std::size_t i = b;
    if (p[i] == '-' || p[i] == '+') {
        t.negative = p[i] == '-';
        ++i;
    }
    t.intStart = i;
    unsigned integerDigitsOr = 0;
    i = scanDigits(p, i, e, t.mantissa, integerDigitsOr);
    t.intEnd = i;
    t.integerPart = t.mantissa;
    t.fracStart = i;
    t.fracEnd = i;
    if (i < e && (p[i] == '.' || p[i] == ',')) {
        t.separator = p[i];
        ++i;
        t.fracStart = i;
        i = scanDigits(p, i, e, t.mantissa, t.fractionDigitsOr);
        t.fracEnd = i;
    }
    t.expStart = i;
    if (i < e && (p[i] == 'e' || p[i] == 'E') && t.intDigits() + t.fracDigits() > 0) {
        const std::optional<std::size_t> after = scanExponent(p, i, e, t);
        if (!after) {
            return false;
        }
        i = *after;
    }
    t.end = e;
    return i == e && t.intDigits() + t.fracDigits() > 0;
}

NumberValue realValue(double d, bool negative) {
    NumberValue v;
    v.kind = NumberValue::Real;
    v.real = negative && d != 0.0 ? -d : d;
    return v;
}

// A whole number as a 64-bit integer; nothing when it does not fit. Leading zeros do not count
// towards the 19 digits that fit.
std::optional<NumberValue> wholeNumber(const std::uint8_t* p, const NumberText& t) {
    std::size_t k = t.intStart;
    while (k < t.intEnd && p[k] == '0') {
        ++k;
    }
    if (t.intEnd - k > 19) {
        return std::nullopt;
    }
    std::uint64_t magnitude = t.integerPart;
    if (t.intDigits() > 19) {
        magnitude = 0;
        for (; k < t.intEnd; ++k) {
            magnitude = magnitude * 10 + (p[k] - '0');
        }
    }
    constexpr auto kMax = static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max());
    NumberValue v;
    v.kind = NumberValue::Integer;
    if (magnitude <= kMax) {
        v.integer = t.negative ? -static_cast<std::int64_t>(magnitude)
                               : static_cast<std::int64_t>(magnitude);
        return v;
    }
    if (t.negative && magnitude == kMax + 1) {
        v.integer = std::numeric_limits<std::int64_t>::min();
        return v;
    }
    return std::nullopt;
}

// Clinger's fast path: an exact mantissa below 2^53 divided by an exact power of ten is
// correctly rounded. Nothing for a text it does not serve.
std::optional<NumberValue> exactReal(const NumberText& t) {
    if (t.hasExponent || t.intDigits() + t.fracDigits() > 19 || t.fracDigits() > 22 ||
        t.mantissa > (std::uint64_t{1} << 53)) {
        return std::nullopt;
    }
    return realValue(static_cast<double>(t.mantissa) / kPow10[t.fracDigits()], t.negative);
}

// Rare: long or exponent forms. Rebuilds a plain "digits.digitsEexp" text for from_chars.
NumberValue parsedReal(const std::uint8_t* p, const NumberText& t) {
    char text[300];
    std::size_t n = 0;
    if (t.intDigits() == 0) {
        text[n++] = '0';
    }
    for (std::size_t k = t.intStart; k < t.intEnd; ++k) {
        text[n++] = static_cast<char>(p[k]);
    }
    if (t.fracDigits() > 0) {
        text[n++] = '.';
        for (std::size_t k = t.fracStart; k < t.fracEnd; ++k) {
            text[n++] = static_cast<char>(p[k]);
        }
    }
    if (t.hasExponent) {
        text[n++] = 'e';
        for (std::size_t k = t.expStart; k < t.end; ++k) {
            text[n++] = static_cast<char>(p[k]);
        }
    }
    double d = 0.0;
    const auto result = std::from_chars(text, text + n, d, std::chars_format::general);
    if (result.ec != std::errc() || result.ptr != text + n) {
        return numberError("number out of range");
    }
    return realValue(d, t.negative);
}

}  // namespace

NumberValue decodeNumber(const std::uint8_t* p, std::size_t width, unsigned decimals) {
    std::size_t b = 0;
    std::size_t e = width;
    while (b < e && p[b] == ' ') {
        ++b;
    }
    while (e > b && p[e - 1] == ' ') {
        --e;
    }
    if (b == e) {
        return NumberValue{};
    }
    NumberText t;
    if (!scanNumber(p, b, e, t)) {
        return junk(p, width);
    }
    if (t.separator == ',' && (decimals == 0 || t.hasExponent || t.fracDigits() != decimals)) {
        return numberError("a decimal comma where the field has no decimal position");
    }
    if (decimals == 0 && !t.hasExponent && t.fractionDigitsOr == 0) {
        if (const std::optional<NumberValue> whole = wholeNumber(p, t)) {
            return *whole;
        }
        // Beyond 64 bits: a real, as SQLite does with such literals.
    }
    if (const std::optional<NumberValue> exact = exactReal(t)) {
        return *exact;
    }
    return parsedReal(p, t);
}

DateStatus decodeDate(const std::uint8_t* p, std::size_t width, char iso[10]) {
    bool blank = true;
    bool zeros = true;
    for (std::size_t i = 0; i < width; ++i) {
        blank = blank && (p[i] == ' ' || p[i] == 0);
        zeros = zeros && p[i] == '0';
    }
    if (blank || zeros) {
        return DateStatus::Null;
    }
    if (width != 8) {
        return DateStatus::Invalid;
    }
    for (std::size_t i = 0; i < 8; ++i) {
        if (!isDigit(p[i])) {
            return DateStatus::Invalid;
        }
    }
    const int year = (p[0] - '0') * 1000 + (p[1] - '0') * 100 + (p[2] - '0') * 10 + (p[3] - '0');
    const int month = (p[4] - '0') * 10 + (p[5] - '0');
    const int day = (p[6] - '0') * 10 + (p[7] - '0');
    static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (year < 1 || month < 1 || month > 12 || day < 1) {
        return DateStatus::Invalid;
    }
    const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    const int daysInMonth = kDays[month - 1] + (month == 2 && leap ? 1 : 0);
    if (day > daysInMonth) {
        return DateStatus::Invalid;
    }
    std::memcpy(iso, p, 4);
    iso[4] = '-';
    std::memcpy(iso + 5, p + 4, 2);
    iso[7] = '-';
    std::memcpy(iso + 8, p + 6, 2);
    return DateStatus::Valid;
}

int decodeLogical(std::uint8_t b) {
    switch (b) {
        case 'T':
        case 't':
        case 'Y':
        case 'y':
            return 1;
        case 'F':
        case 'f':
        case 'N':
        case 'n':
            return 0;
        case '?':
        case ' ':
        case 0:
            return -1;
        default:
            return -2;
    }
}

std::string valueError(std::uint64_t record, const Field& field, const std::uint8_t* fieldBytes,
                       const char* problem) {
    return "record " + std::to_string(record + 1) + ", field " +
           printable(reinterpret_cast<const std::uint8_t*>(field.name.data()), field.name.size()) +
           ": " + problem + " '" + printable(fieldBytes, field.width) + "'";
}

std::string printable(const std::uint8_t* p, std::size_t size) {
    std::string s;
    const std::size_t shown = std::min<std::size_t>(size, 64);
    for (std::size_t i = 0; i < shown; ++i) {
        const std::uint8_t b = p[i];
        if (b >= 0x20 && b < 0x7F && b != '\\' && b != '\'') {
            s.push_back(static_cast<char>(b));
        } else {
            static const char digits[] = "0123456789ABCDEF";
            s += "\\x";
            s.push_back(digits[b >> 4]);
            s.push_back(digits[b & 0xF]);
        }
    }
    if (shown < size) {
        s += "...";
    }
    return s;
}

}  // namespace ley5127::data::dbf
