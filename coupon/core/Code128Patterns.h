#pragma once

#include <QString>
#include <cstdint>
#include <string_view>
#include <vector>

namespace ley5127::coupon::core {

// The standard Code 128 bar and space widths, in modules, of symbol value 0..106: "212222" is a
// bar of 2, a space of 1, a bar of 2 and so on. The stop (106) has seven elements.
std::string_view code128Pattern(int value);

// The bars of a Code 128 symbol as the coupon draws them.
struct Code128Bars {
    static constexpr int kQuietZoneModules = 10;  // white on each side, part of the symbol

    // Bar, space, bar, ... widths in modules, first and last a bar; empty for no barcode.
    std::vector<std::uint8_t> widths;

    bool empty() const { return widths.empty(); }
    int barModules() const;    // from the first bar to the last
    int totalModules() const;  // with both quiet zones
};

// The bars of a sequence of symbol values (start, data, check character, stop).
Code128Bars code128Bars(const std::vector<int>& values);

// The bars of the coupon's barcode-font text (column c1): its values are read and checked by
// symbolValues(), which throws BarcodeTextError for a malformed text.
Code128Bars barsOfBarcodeText(const QString& barra);

}  // namespace ley5127::coupon::core
