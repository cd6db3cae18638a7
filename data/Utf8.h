#pragma once

#include <cstddef>
#include <string_view>

namespace ley5127::data {

// Decodes the code point at text[pos] and advances pos; a malformed byte reads as itself
// (as Latin-1) so that comparison and matching never stop on bad input.
inline char32_t nextCodePoint(std::string_view text, std::size_t& pos) {
    const auto byte = static_cast<unsigned char>(text[pos]);
    if (byte < 0x80) {
        ++pos;
        return byte;
    }
    int length = byte >= 0xF0 ? 4 : byte >= 0xE0 ? 3 : byte >= 0xC0 ? 2 : 0;
    if (length == 0 || pos + static_cast<std::size_t>(length) > text.size()) {
        ++pos;
        return byte;
    }
    char32_t cp = byte & (0x7F >> length);
    for (int i = 1; i < length; ++i) {
        const auto next = static_cast<unsigned char>(text[pos + static_cast<std::size_t>(i)]);
        if ((next & 0xC0) != 0x80) {
            ++pos;
            return byte;
        }
        cp = (cp << 6) | (next & 0x3F);
    }
    pos += static_cast<std::size_t>(length);
    return cp;
}

// Upper case of a code point, for matching that ignores letter case (á/Á, ñ/Ñ included).
char32_t foldCase(char32_t cp);

}  // namespace ley5127::data
