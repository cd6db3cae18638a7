#include "Windows1252.h"

#include <QList>
#include <array>

namespace ley5127::coupon::core {

namespace {

constexpr char16_t kUnassigned = 0xFFFD;

// Bytes 0x80..0x9F; the rest of the code page is ISO 8859-1.
constexpr std::array<char16_t, 32> kHighControls = {
    0x20AC,      kUnassigned, 0x201A, 0x0192, 0x201E, 0x2026,      0x2020, 0x2021,
    0x02C6,      0x2030,      0x0160, 0x2039, 0x0152, kUnassigned, 0x017D, kUnassigned,
    kUnassigned, 0x2018,      0x2019, 0x201C, 0x201D, 0x2022,      0x2013, 0x2014,
    0x02DC,      0x2122,      0x0161, 0x203A, 0x0153, kUnassigned, 0x017E, 0x0178};

// The byte of a code point, or -1 when the code page has none.
int byteOf(char32_t codePoint) {
    if (codePoint < 0x80 || (codePoint >= 0xA0 && codePoint <= 0xFF)) {
        return static_cast<int>(codePoint);
    }
    for (std::size_t i = 0; i < kHighControls.size(); ++i) {
        if (kHighControls[i] != kUnassigned && kHighControls[i] == codePoint) {
            return static_cast<int>(0x80 + i);
        }
    }
    return -1;
}

// The byte standing for a code point outside the code page.
int replacementByte(char32_t codePoint) {
    const QString decomposed =
        QString::fromUcs4(&codePoint, 1).normalized(QString::NormalizationForm_D);
    if (!decomposed.isEmpty() && decomposed.at(0).unicode() != codePoint) {
        const int base = byteOf(decomposed.at(0).unicode());
        if (base >= 0) {
            return base;
        }
    }
    return '?';
}

}  // namespace

QByteArray toWindows1252(const QString& text) {
    QByteArray bytes;
    bytes.reserve(text.size());
    for (const char32_t codePoint : text.toUcs4()) {
        const int byte = byteOf(codePoint);
        bytes.append(static_cast<char>(byte >= 0 ? byte : replacementByte(codePoint)));
    }
    return bytes;
}

QString toWindows1252Repertoire(const QString& text) {
    QString carried;
    for (const char byte : toWindows1252(text)) {
        carried.append(fromWindows1252(byte));
    }
    return carried;
}

QChar fromWindows1252(char byte) {
    const auto value = static_cast<unsigned char>(byte);
    if (value >= 0x80 && value < 0xA0) {
        return QChar(kHighControls[value - 0x80]);
    }
    return QChar(value);
}

}  // namespace ley5127::coupon::core
